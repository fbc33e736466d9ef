// Tested by tests/verbalist/pipeline/tokenize_test.cc.
#include "verbalist/tokenize_text_english/tokenize.h"

#include <algorithm>
#include <optional>
#include <unordered_set>

#include "text/numbers/parse.h"
#include "text/unicode/pystr.h"
#include "text/unicode/utf8.h"
#include "verbalist/en_normalize_funcs/currency_dicts.h"
#include "verbalist/en_normalize_funcs/units_dict.h"
#include "verbalist/tokenize_text_english/english_words.h"
#include "verbalist/tokenize_text_english/text_rewrites.h"
#include "verbalist/tokenize_text_english/unit_rewrite.h"
#include "verbalist/tokenize_text_english/web_addresses.h"
#include "verbalist/tokens/ascii_chars.h"
#include "verbalist/tokens/token_tests.h"
#include "verbalist/tokens/version_numbers.h"
#include "verbalist/tools_english/abbrev_list.h"
#include "verbalist/tools_english/greek_letter_dict.h"
#include "verbalist/tools_english/month_tables.h"
#include "verbalist/tools_english/roman_numerals.h"

namespace verbalist {
namespace {

using WordSet = std::unordered_set<std::string_view>;

WordSet as_set(const std::vector<std::string_view>& list) {
  return WordSet(list.begin(), list.end());
}

bool is_currency_code(std::string_view t) {
  static const WordSet set = as_set(currency_codes());
  return set.count(t) != 0;
}
bool is_country_code(std::string_view t) {
  static const WordSet set = as_set(country_codes());
  return set.count(t) != 0;
}
bool is_currency_word(std::string_view t) {
  static const WordSet set = as_set(currencies());
  return set.count(t) != 0;
}

// «1 cup», «5 all told»: a code that is also an English word is that word unless it is written
// in capitals.
bool is_code_written_as_word(std::string_view piece) {
  const std::string letters = extract_letter_only(piece, false);
  return is_english_word_code(text::lower(letters)) && !text::is_upper(letters);
}

// Whether the letters of `piece` name a currency by its code or its name.
bool names_currency(std::string_view piece) {
  return is_country_code(extract_letter_only(piece)) && !is_code_written_as_word(piece);
}

// A piece that may stand beside a currency in an amount of money: a whole number («5», «$5»,
// «1,000», «5m»), a currency or magnitude word, or a currency sign.
bool is_money_neighbour(std::string_view piece) {
  const std::string number = extract_number_only(piece);
  if (text::is_decimal(number)) return true;  // false for ""
  return (is_currency_word(extract_letter_only(piece)) && !is_code_written_as_word(piece)) ||
         is_currency_code(piece);
}

// A magnitude word, letter or abbreviation: «million», «m», «K», «bn».
bool is_magnitude(std::string_view letters) {
  const std::string word = text::lower(letters);
  return magnitude_abbrev_dict().contains(word) ||
         std::find(currency_units().begin(), currency_units().end(), word) !=
             currency_units().end();
}

// A piece that is a magnitude and nothing more but the marks after it: «million», «bn.».
bool is_magnitude_piece(std::string_view piece) {
  const std::string_view word = without_trailing_marks(piece);
  return !word.empty() && std::all_of(word.begin(), word.end(), is_ascii_letter) &&
         is_magnitude(word);
}

// An amount written with its currency sign first: «$10», «€5m», «£2.5bn,». The number may
// carry a magnitude; it is nothing when anything else follows the number.
enum class SignedAmount { kNone, kBare, kWithMagnitude };

SignedAmount signed_amount(std::string_view piece) {
  std::string_view rest = without_trailing_marks(piece);
  const auto sign = std::find_if(currency_codes().begin(), currency_codes().end(),
                                 [rest](std::string_view s) { return rest.starts_with(s); });
  if (sign == currency_codes().end()) return SignedAmount::kNone;
  rest.remove_prefix(sign->size());
  if (rest.empty() || !is_ascii_digit(rest.front())) return SignedAmount::kNone;
  std::size_t number_end = 0;
  while (number_end < rest.size() &&
         (is_ascii_digit(rest[number_end]) || rest[number_end] == '.' || rest[number_end] == ','))
    ++number_end;
  const std::string_view magnitude = rest.substr(number_end);
  if (magnitude.empty()) return SignedAmount::kBare;
  return is_magnitude_piece(magnitude) ? SignedAmount::kWithMagnitude : SignedAmount::kNone;
}

// A number with an ordinal ending or a plural "s", with any marks the driver may cut behind it:
// «21st», «3RD», «1990s», «1990's.». Such a token stays whole, so that it is read as one
// ordinal or decade rather than as a number and a stray word.
bool is_number_with_ending(std::string_view token) {
  std::size_t pos = 0;
  std::size_t digits_end = 0;
  while (pos < token.size() && text::is_decimal(text::next_code_point(token, pos)))
    digits_end = pos;
  if (digits_end == 0) return false;
  const std::string_view rest = without_trailing_marks(token.substr(digits_end));
  const std::string ending = text::lower(rest);
  if (ending == "st" || ending == "nd" || ending == "rd" || ending == "th") return true;
  return rest == "s" || rest == "'s";
}

// A version with its revision, with any marks the driver may cut behind it: «5.3.3-1ubuntu2,».
// It stays whole, so that it is read in its order as one number.
bool is_version(std::string_view token) {
  return split_version(without_trailing_marks(token)).has_value();
}

// «mid-1990s», «pre-1960s,»: a prefix joined by a hyphen to a decade. Gives the length of the
// prefix, or 0.
std::size_t prefix_of_decade(std::string_view token) {
  std::size_t prefix = 0;
  while (prefix < token.size() && is_ascii_letter(token[prefix])) ++prefix;
  if (prefix == 0 || prefix + 1 >= token.size() || token[prefix] != '-') return 0;
  const std::string_view decade = without_trailing_marks(token.substr(prefix + 1));
  const bool plural = decade.ends_with("'s") || decade.ends_with('s');
  return plural && is_number_with_ending(decade) ? prefix : 0;
}

// `token` cut around its runs of decimal digits, the runs kept with the points inside them,
// empty pieces dropped: «21st» -> «21», «st»; «2.2lbs» -> «2.2», «lbs».
std::vector<std::string> split_at_digit_runs(std::string_view token) {
  std::vector<std::string> pieces;
  std::string current;
  bool in_digits = false;
  for (std::size_t pos = 0; pos < token.size();) {
    const std::size_t start = pos;
    const bool digit =
        text::is_decimal(text::next_code_point(token, pos)) || is_point_inside_number(token, start);
    if (digit != in_digits && !current.empty()) pieces.push_back(std::move(current));
    if (digit != in_digits) current.clear();
    in_digits = digit;
    current.append(token.substr(start, pos - start));
  }
  if (!current.empty()) pieces.push_back(std::move(current));
  return pieces;
}

// The state of one pass of the grouping loop. Each output token remembers the piece that
// produced it alone, so that a group reaching back takes exactly that piece's tokens; a piece
// already joined into a group with other pieces is never taken a second time.
class Grouper {
 public:
  Grouper(const std::vector<std::string>& pieces, const EnglishWordTest& is_english_word)
      : pieces_(pieces),
        is_english_word_(is_english_word),
        in_group_(pieces.size(), false),
        date_candidate_used_(pieces.size(), false) {
    for (const auto& piece : pieces) is_address_.push_back(holds_address(piece));
  }

  TokenList run() {
    while (i_ < pieces_.size()) step();
    return std::move(tokens_);
  }

 private:
  static constexpr std::size_t kGroup = static_cast<std::size_t>(-1);

  void step() {
    if (is_address_[i_]) {  // one token, as written, in no group
      for (auto& part : cut_angle_brackets(pieces_[i_])) emit(std::move(part), i_);
      ++i_;
      return;
    }
    std::string token = lower_if_english_capitals(pieces_[i_]);
    if (is_elided_year(token)) {
      // The apostrophe stands for the century, which no reading says: «'80s» is the eighties.
      token.erase(0, 1);
    } else if (is_quoted_number(token) || is_bracketed_number(token)) {
      // The opening mark is a mark of its own, so that the number is read as written bare.
      emit(token.substr(0, 1), i_);
      token.erase(0, 1);
    }
    if (is_currency_code(token) || names_currency(pieces_[i_])) {
      money_group();
    } else if (is_month_word(extract_letter_only(token))) {
      date_group(token);
    } else if (const SignedAmount amount = signed_amount(token); amount != SignedAmount::kNone) {
      amount_group(std::move(token), amount);
    } else if (const std::size_t prefix = prefix_of_decade(token); prefix > 0) {
      // The hyphen goes: «the mid-1990s» is read «the mid nineteen nineties».
      emit(token.substr(0, prefix), i_);
      emit(token.substr(prefix + 1), i_);
      ++i_;
    } else if (!extract_letter_only(token).empty() && !extract_number_only(token).empty() &&
               !is_number_with_ending(token) && !is_version(token)) {
      for (auto& piece : split_at_digit_runs(token)) emit(std::move(piece), i_);
      ++i_;
    } else {
      emit(std::move(token), i_);
      ++i_;
    }
  }

  // «HELLO,» -> «hello,» when "hello" is an English word; «US» and «U.S.» stay.
  std::string lower_if_english_capitals(const std::string& token) const {
    const std::string letters = extract_letter_only(token, false);
    if (letters.empty() || !text::is_upper(letters)) return token;
    const std::string lowered = extract_letter_only(token, true);
    if (lowered == "us" || !is_english_word_(lowered)) return token;
    return text::lower(token);
  }

  void emit(std::string token, std::size_t piece) {
    tokens_.push_back(std::move(token));
    producer_.push_back(piece);
  }

  void emit_group(std::string token, std::size_t first, std::size_t last) {
    for (std::size_t p = first; p <= last; ++p) in_group_[p] = true;
    // A group opened by a single quote («'Nov. 9, 1769.'») gives the quote a token of its
    // own, so that the date or amount is read as it is written bare.
    if (token.size() > 1 && token[0] == '\'' && is_ascii_letter(token[1])) {
      tokens_.emplace_back("'");
      producer_.push_back(kGroup);
      token.erase(0, 1);
    }
    tokens_.push_back(std::move(token));
    producer_.push_back(kGroup);
  }

  // Takes back the tokens that piece `p` produced alone (it is the last piece emitted);
  // false when the piece belongs to a group and must stay where it is.
  bool take_back(std::size_t p) {
    if (in_group_[p]) return false;
    while (!producer_.empty() && producer_.back() == p) {
      tokens_.pop_back();
      producer_.pop_back();
    }
    return true;
  }

  bool money_neighbour(std::size_t p) const {
    return !is_address_[p] && is_money_neighbour(pieces_[p]);
  }

  void money_group() {
    std::size_t plus = i_ + 1;
    while (plus < pieces_.size() && money_neighbour(plus)) ++plus;
    std::size_t first = i_;
    while (first > 0 && money_neighbour(first - 1) && take_back(first - 1)) --first;
    std::string money = pieces_[first];
    for (std::size_t p = first + 1; p < plus; ++p) {
      money += ' ';
      money += pieces_[p];
    }
    if (first == i_ && plus == i_ + 1) {
      emit(std::move(money), i_);
    } else {
      emit_group(std::move(money), first, plus - 1);
    }
    i_ = plus;
  }

  // An amount with its sign is one token with the magnitude after it: «$10 million», «$5 k»;
  // «€5m» stays whole.
  void amount_group(std::string token, SignedAmount amount) {
    const std::size_t next = i_ + 1;
    if (amount == SignedAmount::kBare && next < pieces_.size() && !is_address_[next] &&
        is_magnitude_piece(pieces_[next])) {
      emit_group(token + ' ' + pieces_[next], i_, next);
      i_ += 2;
      return;
    }
    emit(std::move(token), i_);
    ++i_;
  }

  // The day or year candidate at position j, without its punctuation, if there is one.
  std::optional<std::string> date_candidate(std::ptrdiff_t j) {
    if (j < 0 || static_cast<std::size_t>(j) >= pieces_.size()) return std::nullopt;
    const auto p = static_cast<std::size_t>(j);
    if (date_candidate_used_[p] || in_group_[p] || is_address_[p]) return std::nullopt;
    // «05/01 May Day»: a month and day of their own, or a fraction, is no day or year of the
    // month word beside it (its digits alone read as the year 501).
    if (pieces_[p].find('/') != std::string::npos) return std::nullopt;
    auto candidate = return_None_if_not_date(remove_punc(pieces_[p]));
    if (candidate) date_candidate_used_[p] = true;
    return candidate;
  }

  static bool at_most_31(const std::string& candidate) {
    static const text::BigInt kLastDay = text::big_int(31);
    return text::compare(text::parse_int(extract_number_only(candidate)), kLastDay) <= 0;
  }
  static std::size_t length(const std::string& s) { return text::code_point_count(s); }

  void date_group(const std::string& token) {
    const auto i = static_cast<std::ptrdiff_t>(i_);
    const auto nxt = date_candidate(i + 1);
    const auto nxtnxt = date_candidate(i + 2);
    const auto prev = date_candidate(i - 1);
    auto next_piece = [&] { return pieces_[i_ + 1]; };
    auto short_year_next = [&] { return next_piece().starts_with('\'') && length(*nxt) == 2; };

    if (nxt) {
      if (prev) {
        if (short_year_next() || (at_most_31(*nxt) && length(*prev) == 4) ||
            (at_most_31(*prev) && length(*nxt) == 4)) {
          take_back(i_ - 1);
          emit_group(*prev + ' ' + token + ' ' + next_piece(), i_ - 1, i_ + 1);
          i_ += 2;
          return;
        }
      } else if (nxtnxt) {
        if (length(*nxtnxt) == 4) {
          emit_group(token + ' ' + next_piece() + ' ' + pieces_[i_ + 2], i_, i_ + 2);
          i_ += 3;
          return;
        }
      } else if (short_year_next() || at_most_31(*nxt) || length(*nxt) == 4) {
        emit_group(token + ' ' + next_piece(), i_, i_ + 1);
        i_ += 2;
        return;
      }
    } else if (prev) {
      if (at_most_31(*prev)) {
        const std::string previous_piece = pieces_[i_ - 1];
        take_back(i_ - 1);
        emit_group(previous_piece + ' ' + token, i_ - 1, i_);
        ++i_;
        return;
      }
      if (length(*prev) == 4) {
        const std::string previous_piece = pieces_[i_ - 1];
        take_back(i_ - 1);
        emit_group(token + ' ' + previous_piece, i_ - 1, i_);  // the year moves behind the month
        ++i_;
        return;
      }
    }
    emit(token, i_);
    ++i_;
  }

  const std::vector<std::string>& pieces_;
  const EnglishWordTest& is_english_word_;
  std::size_t i_ = 0;
  TokenList tokens_;
  std::vector<std::size_t> producer_;  // per token: the piece that produced it alone, or kGroup
  std::vector<bool> in_group_;         // per piece: joined into a token with other pieces
  std::vector<bool> date_candidate_used_;
  std::vector<bool> is_address_;  // per piece: holds a web or e-mail address
};

std::string run_rewrite_chain(std::string_view line) {
  std::string s = text::replace_all(line, "–", "-");
  s = text::replace_all(s, ";", ",");
  s = replace_colons(s);
  s = _normalize_with_dictionary(s, units_dict_special());
  s = _normalize_with_dictionary(s, units_dict_case_sensitive(), /*case_sensitive=*/true);
  s = _normalize_with_dictionary(s, units_dict());
  s = fix_slashes(s);
  s = fix_x(s);
  s = fix_products(s);
  s = fix_quotations(s);
  s = fix_AM_PM(s);
  s = fix_foreign_chars(s);
  s = replace_special_chars(s);
  s = replace_brackets(s);
  s = fix_dash_and_tilde_btwn_two_nums(s);
  s = delete_citations(s);
  s = fix_2_d_3_d(s);
  s = fix_k_thousand(s);
  s = roman_to_words(s);
  s = fix_greek_letters(s);
  s = fix_hashtag(s);
  s = remove_repeated_symbols_and_spaces(s);
  s = fix_comma_and_another_punc(s);
  s = fix_comma_and_letters(s);
  s = expand_abbreviations(s);
  return s;
}

}  // namespace

std::string rewrite_line(std::string_view line) {
  const AddressesSetAside set_aside(line);
  return set_aside.put_back(run_rewrite_chain(set_aside.line()));
}

TokenList group_tokens(const std::vector<std::string>& pieces,
                       const EnglishWordTest& is_english_word) {
  TokenList tokens = Grouper(pieces, is_english_word).run();
  std::erase(tokens, std::string());
  return tokens;
}

TokenList tokenize(std::string_view text) {
  static const EnglishWordTest kEnglishWord = [](std::string_view word) {
    return english_words().contains(word);
  };
  return group_tokens(text::split(rewrite_line(text)), kEnglishWord);
}

}  // namespace verbalist
