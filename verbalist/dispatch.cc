// Tested by tests/verbalist/pipeline/dispatch_test.cc.
#include "verbalist/dispatch.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "text/errors.h"
#include "text/unicode/pystr.h"
#include "verbalist/en_normalize_funcs/currency_dicts.h"
#include "verbalist/en_normalize_funcs/verbalisers.h"
#include "verbalist/letter_fixes.h"
#include "verbalist/tokens/ascii_chars.h"
#include "verbalist/tokens/token_tests.h"

namespace verbalist {
namespace {

// The cut marks (acceptable_puncs) that end a sentence.
constexpr std::string_view acceptable_EOS_puncs = "!.?~";

struct Stem {
  std::string stem;
  std::string eos_punc;  // the cut marks, or empty
  bool word_eos = false;
};

// Whether the cut marks end a sentence: the last of them that closes nothing decides, since a
// closing bracket or quotation leaves the sentence end to the mark before it («7.]», «go.'»).
bool ends_sentence(std::string_view marks) {
  for (auto it = marks.rbegin(); it != marks.rend(); ++it) {
    if (*it == '\'' || closing_marks.find(*it) != std::string_view::npos) continue;
    return acceptable_EOS_puncs.find(*it) != std::string_view::npos;
  }
  return false;
}

// Cuts every trailing mark off a token that holds anything besides marks, so that none is lost
// and the verbaliser sees the bare word: «end?!» -> «end» and "?!", «7.]» -> «7» and ".]";
// «...» stays whole.
Stem cut_trailing_marks(const std::string& token) {
  const std::size_t stem_size = without_trailing_marks(token).size();
  if (stem_size == 0 || stem_size == token.size()) return {token, "", false};
  std::string marks = token.substr(stem_size);
  const bool word_eos = ends_sentence(marks);
  return {token.substr(0, stem_size), std::move(marks), word_eos};
}

const Verbaliser& verbaliser_named(std::span<const Verbaliser> table, std::string_view name) {
  for (const auto& verbaliser : table) {
    if (verbaliser.name == name) return verbaliser;
  }
  throw text::KeyError("'" + std::string(name) + "'");
}

// «1990s», «1990's»: a decade, whose lone letter is its plural ending, not a letter to name.
bool is_plural_number(std::string_view stem) {
  std::size_t digits = 0;
  while (digits < stem.size() && is_ascii_digit(stem[digits])) ++digits;
  const std::string_view ending = stem.substr(digits);
  return digits > 0 && (ending == "s" || ending == "'s");
}

// «$5m», «$3 k»: the lone letter of an amount of money is its magnitude, read with the amount.
bool is_money_magnitude(std::string_view label, std::string_view letter) {
  return label == "money" && number_abbrev_dict().contains(text::lower(letter));
}

std::string ascii_letters(std::string_view s) {
  std::string out;
  for (char c : s) {
    if (is_ascii_letter(c)) out += c;
  }
  return out;
}

// The reading of one token by its verbaliser and the letter fixes; empty when the verbaliser
// could not read it. Errors are left to the caller's guard.
std::optional<std::string> read_token(std::span<const Verbaliser> table, const std::string& label,
                                      const std::string& stem, bool prev_word_eos) {
  Entry pred;
  if (label == "verbatim") {
    pred = Entry::Text(stem);
  } else {
    const Entries result = verbaliser_named(table, label).call(TokenList{stem});
    if (result.empty()) throw text::IndexError("list index out of range");
    pred = result.front();
  }
  if (pred.is_unread()) return std::nullopt;

  const std::string word_no_punc = ascii_letters(stem);
  std::string reading;
  if (label == "telephone") {
    reading = fix_telephone(text_of(pred));
  } else if (label == "electronic") {
    reading = fix_electronic(text_of(pred));
  } else if (label == "letters") {
    reading = fix_letters(text_of(pred));
  } else if (word_no_punc.size() == 1 && word_no_punc != "a" && word_no_punc != "A" &&
             !is_plural_number(stem) && !is_money_magnitude(label, word_no_punc)) {
    // A lone letter is spoken by name, whatever the verbaliser made of the token: «B-52» ->
    // «bee-52».
    reading = text::replace_all(stem, word_no_punc, *letter_name(word_no_punc[0]));
  } else {
    reading = text_of(pred);
  }
  return fix_plural_alphabets(reading, prev_word_eos);
}

// One row a class, in the model's order, so that a class that is added, dropped or moved
// without its verbaliser stops the build.
constexpr std::array<Verbaliser, labels.size()> kVerbalisers = {{
    {"plain", verbalisers::plain},
    {"punct", punct},
    {"date", verbalisers::date},
    {"letters", verbalisers::letters},
    {"cardinal", verbalisers::cardinal},
    {"verbatim", verbalisers::verbatim},
    {"decimal", verbalisers::decimal},
    {"measure", verbalisers::measure},
    {"money", verbalisers::money},
    {"ordinal", verbalisers::ordinal},
    {"time", verbalisers::time},
    {"electronic", verbalisers::electronic},
    {"digit", verbalisers::digit},
    {"fraction", verbalisers::fraction},
    {"telephone", verbalisers::telephone},
    {"address", verbalisers::address},
}};

constexpr bool follows_the_labels(const std::array<Verbaliser, labels.size()>& table) {
  for (std::size_t i = 0; i < table.size(); ++i) {
    if (!is_lower_label(i, table[i].name)) return false;
  }
  return true;
}
static_assert(follows_the_labels(kVerbalisers), "a verbaliser row is out of the model's order");

}  // namespace

const std::array<Verbaliser, labels.size()>& functions() {
  return kVerbalisers;
}

Entries punct(TokenList tokens) {
  Entries out;
  out.reserve(tokens.size());
  for (auto& token : tokens) out.push_back(Entry::Text(std::move(token)));
  return out;
}

std::vector<std::string> predict(const std::vector<std::string>& labels, TokenList& tokens) {
  return predict_with(functions(), labels, tokens);
}

std::vector<std::string> predict_with(std::span<const Verbaliser> table,
                                      const std::vector<std::string>& labels, TokenList& tokens) {
  if (labels.size() != tokens.size()) {
    throw std::invalid_argument("the dispatch was given " + std::to_string(labels.size()) +
                                " class labels for " + std::to_string(tokens.size()) + " tokens");
  }
  std::vector<std::string> outputs;
  outputs.reserve(tokens.size());
  bool prev_word_eos = true;
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    // "No", "NO" and "no." are always plain words.
    const std::string label =
        extract_letter_only(tokens[i]) == "no" ? "plain" : text::lower(labels[i]);
    Stem cut = cut_trailing_marks(tokens[i]);
    tokens[i] = cut.stem;
    try {
      auto reading = read_token(table, label, cut.stem, prev_word_eos);
      if (!reading) {
        outputs.push_back(cut.stem + cut.eos_punc);  // not read: the flag stays as it was
        continue;
      }
      outputs.push_back(*reading + cut.eos_punc);
    } catch (...) {
      // No single token may end the run: it stays as written.
      outputs.push_back(cut.stem + cut.eos_punc);
    }
    prev_word_eos = cut.word_eos;
  }
  return outputs;
}

}  // namespace verbalist
