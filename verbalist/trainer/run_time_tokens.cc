// Tested by trainer_test.cc. The run-time tokens are matched with the written line character by
// character: a longest common subsequence of the two, letters compared without regard to ASCII
// case (the tokenizer lower-cases English words in capitals), tells where each character of a
// run-time token comes from. What the rewrites spell out («kilometers» for «km», «and» for «&»)
// matches little or nothing and takes its place from the characters around it.
#include "verbalist/trainer/run_time_tokens.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <string_view>

#include "text/unicode/pystr.h"
#include "text/unicode/utf8.h"
#include "verbalist/tokens/ascii_chars.h"

namespace verbalist::trainer {
namespace {

// Longer lines than this (in code points, both sides multiplied) are skipped: the table of the
// matching would not be worth its memory for the very few sentences that long.
constexpr std::size_t kMaxTableCells = 16'000'000;

bool is_only(std::string_view token, std::string_view marks) {
  return !token.empty() && token.find_first_not_of(marks) == std::string_view::npos;
}

bool is_quote(std::string_view token) {
  return token == "\"" || token == "'";
}

char32_t fold(char32_t c) {
  return c >= U'A' && c <= U'Z' ? c + (U'a' - U'A') : c;
}

// The labeled token that a run-time token takes its class from, given how many of its
// characters come from each labeled token: the one with the most, a word before a mark.
int chosen_owner(const std::map<int, int>& counts, const LabeledSentence& sentence) {
  static const int kPunct = class_number_of("PUNCT");
  int best = -1;
  auto better = [&](int candidate, int count) {
    if (best < 0) return true;
    const bool candidate_word = sentence.classes[candidate] != kPunct;
    const bool best_word = sentence.classes[best] != kPunct;
    if (candidate_word != best_word) return candidate_word;
    return count > counts.at(best);
  };
  for (const auto& [owner, count] : counts) {
    if (better(owner, count)) best = owner;
  }
  return best;
}

// `token` without the marks the driver cuts off behind a word.
std::string_view without_cut_marks(std::string_view token) {
  while (!token.empty() && std::string_view(".,!?'").find(token.back()) != std::string_view::npos)
    token.remove_suffix(1);
  return token;
}

// A word the rewrites wrote out («hundredth» for a Roman numeral, «kilometers» for «km», «and»
// for «&»): letters only (marks after them aside), most of which match nothing written. The
// program reads such a word as an ordinary word.
bool is_spelled_out(std::string_view token, const std::map<int, int>& matched) {
  token = without_cut_marks(token);
  if (token.empty() || !std::ranges::all_of(token, is_ascii_letter)) return false;
  int matching = 0;
  for (const auto& [owner, count] : matched) matching += count;
  return 2 * matching < static_cast<int>(token.size());
}

bool mixes_letters_and_digits(std::string_view token) {
  return std::ranges::any_of(token, is_ascii_letter) && std::ranges::any_of(token, is_ascii_digit);
}

// Digits only, but for the marks the driver cuts off behind them.
bool is_cut_number(std::string_view token) {
  token = without_cut_marks(token);
  return !token.empty() && std::ranges::all_of(token, is_ascii_digit);
}

// One to three ASCII letters, with nothing but full stops and dashes between and after them.
bool is_short_letter_run(std::string_view token) {
  const auto letters = std::ranges::count_if(token, is_ascii_letter);
  return letters >= 1 && letters <= 3 && std::ranges::all_of(token, [](char c) {
           return is_ascii_letter(c) || c == '.' || c == '-';
         });
}

}  // namespace

WrittenLine write_line(const LabeledSentence& sentence) {
  WrittenLine written;
  bool blank_allowed = false;  // false at the start and after an opening mark
  bool open_quote[2] = {false, false};
  for (std::size_t k = 0; k < sentence.tokens.size(); ++k) {
    const std::string& token = sentence.tokens[k];
    if (text::strip(token).empty()) continue;
    bool opens = is_only(token, "([$«¿¡") && !is_only(token, "»");
    bool closes = is_only(token, ",.;:!?%)]") || token == "»";
    if (is_quote(token)) {
      bool& open = open_quote[token == "'" ? 1 : 0];
      opens = !open;
      closes = open;
      open = !open;
    }
    const bool joined = k < sentence.joined.size() && sentence.joined[k];
    if (blank_allowed && !closes && !joined) {
      written.line += ' ';
      written.owner.push_back(-1);
    }
    written.line += token;
    written.owner.insert(written.owner.end(), text::code_point_count(token), static_cast<int>(k));
    blank_allowed = !opens;
  }
  return written;
}

std::optional<LabeledSentence> as_run_time_tokens(const LabeledSentence& sentence,
                                                  const Tokenizer& tokenize) {
  const WrittenLine written = write_line(sentence);
  const TokenList tokens = tokenize(written.line);
  if (tokens.empty()) return std::nullopt;

  // The run-time side: the tokens joined by blanks, each code point with its token.
  std::u32string run_time;
  std::vector<int> token_of;
  for (std::size_t t = 0; t < tokens.size(); ++t) {
    if (t > 0) {
      run_time += U' ';
      token_of.push_back(-1);
    }
    const std::u32string points = text::decode_utf8(tokens[t]);
    run_time += points;
    token_of.insert(token_of.end(), points.size(), static_cast<int>(t));
  }
  const std::u32string line = text::decode_utf8(written.line);
  const std::size_t n = line.size();
  const std::size_t m = run_time.size();
  if ((n + 1) * (m + 1) > kMaxTableCells) return std::nullopt;

  // common[i][j]: the longest common subsequence of line[i..] and run_time[j..].
  std::vector<std::uint16_t> common((n + 1) * (m + 1), 0);
  auto at = [&](std::size_t i, std::size_t j) -> std::uint16_t& { return common[i * (m + 1) + j]; };
  for (std::size_t i = n; i-- > 0;) {
    for (std::size_t j = m; j-- > 0;) {
      at(i, j) = fold(line[i]) == fold(run_time[j])
                     ? static_cast<std::uint16_t>(at(i + 1, j + 1) + 1)
                     : std::max(at(i + 1, j), at(i, j + 1));
    }
  }

  // Walk the matching from the front. A run-time character that matches counts fully for its
  // labeled token; one that matches nothing counts for the labeled token it is set against.
  std::vector<std::map<int, int>> matched(tokens.size());
  std::vector<std::map<int, int>> placed(tokens.size());
  auto nearest_owner = [&](std::size_t i) {
    for (std::size_t k = std::min(i, n); k-- > 0;) {
      if (written.owner[k] >= 0) return written.owner[k];
    }
    for (std::size_t k = i; k < n; ++k) {
      if (written.owner[k] >= 0) return written.owner[k];
    }
    return -1;
  };
  std::size_t i = 0;
  std::size_t j = 0;
  while (j < m) {
    if (i < n && fold(line[i]) == fold(run_time[j]) && at(i, j) == at(i + 1, j + 1) + 1) {
      if (token_of[j] >= 0 && written.owner[i] >= 0) ++matched[token_of[j]][written.owner[i]];
      ++i;
      ++j;
    } else if (i < n && at(i + 1, j) >= at(i, j + 1)) {
      ++i;
    } else {
      if (token_of[j] >= 0) {
        const int owner = nearest_owner(i);
        if (owner >= 0) ++placed[token_of[j]][owner];
      }
      ++j;
    }
  }

  static const int kPlain = class_number_of("PLAIN");
  static const int kCardinal = class_number_of("CARDINAL");
  LabeledSentence result;
  std::vector<int> owners(tokens.size(), -1);
  std::vector<int> pieces_of(sentence.tokens.size(), 0);
  for (std::size_t t = 0; t < tokens.size(); ++t) {
    result.tokens.push_back(tokens[t]);
    if (is_spelled_out(tokens[t], matched[t])) {
      result.classes.push_back(kPlain);
      continue;
    }
    const int owner = chosen_owner(matched[t].empty() ? placed[t] : matched[t], sentence);
    if (owner < 0) return std::nullopt;
    owners[t] = owner;
    ++pieces_of[owner];
    result.classes.push_back(sentence.classes[owner]);
  }
  // A piece the tokenizer cut out of a word of letters and digits («I-95», «M25», «10am»)
  // reaches its verbaliser alone: a number can only be said as a cardinal, a short run of
  // letters («I-», «A.M.») only letter by letter.
  static const int kLetters = class_number_of("LETTERS");
  for (std::size_t t = 0; t < tokens.size(); ++t) {
    const int owner = owners[t];
    if (owner < 0 || pieces_of[owner] < 2 || !mixes_letters_and_digits(sentence.tokens[owner]) ||
        sentence.classes[owner] == kPlain) {
      continue;
    }
    if (is_cut_number(tokens[t])) result.classes[t] = kCardinal;
    if (is_short_letter_run(tokens[t])) result.classes[t] = kLetters;
  }
  return result;
}

RunTimeSentences as_run_time_tokens(std::span<const LabeledSentence> sentences,
                                    const Tokenizer& tokenize) {
  RunTimeSentences out;
  for (const LabeledSentence& sentence : sentences) {
    if (auto run_time = as_run_time_tokens(sentence, tokenize)) {
      out.sentences.push_back(std::move(*run_time));
    } else {
      ++out.unaligned;
    }
  }
  return out;
}

}  // namespace verbalist::trainer
