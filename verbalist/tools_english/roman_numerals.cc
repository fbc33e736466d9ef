// Roman numerals read as ordinals. Tested by tests/verbalist/rewrites/roman_numerals_test.cc.
#include "verbalist/tools_english/roman_numerals.h"

#include <optional>
#include <vector>

#include "text/errors.h"
#include "text/numbers/number_words.h"
#include "text/regex/regex.h"
#include "text/unicode/pystr.h"
#include "text/unicode/utf8.h"
#include "verbalist/tokens/token_tests.h"

namespace verbalist {
namespace {

std::optional<int> numeral_value(std::string_view letter) {
  if (letter.size() != 1) return std::nullopt;
  for (const RomanNumeral& numeral : numerals) {
    if (numeral.letter == letter[0]) return numeral.value;
  }
  return std::nullopt;
}

// Python's KeyError message: the repr of the missing key.
std::string key_repr(std::string_view key) {
  return "'" + std::string(key) + "'";
}

}  // namespace

long long roman_to_arabic(std::string_view number, bool as_written) {
  std::vector<int> values;
  std::size_t pos = 0;
  while (pos < number.size()) {
    const std::size_t start = pos;
    text::next_code_point(number, pos);
    const std::string_view letter = number.substr(start, pos - start);
    const std::string key = as_written ? std::string(letter) : text::upper(letter);
    const std::optional<int> value = numeral_value(key);
    if (!value) throw text::KeyError(key_repr(key));
    values.push_back(*value);
  }
  // From the right: a letter worth less than the letter to its right is subtracted. The form
  // of the numeral is not checked («IIII» is 4, «VX» 5).
  long long result = 0;
  std::optional<int> previous;
  for (auto it = values.rbegin(); it != values.rend(); ++it) {
    if (!previous || *previous <= *it) {
      result += *it;
    } else {
      result -= *it;
    }
    previous = *it;
  }
  return result;
}

// A numeral is a whole word of the seven capitals that is well formed, up to "MMMM". Each
// piece is paired with the numerals found inside it, so that one that is no piece of its own
// (the «I» of «I'm», the «D» of «A.D.», the «II» of «World-War-II») is passed over and does
// not hold back the later numerals of the line.
std::string roman_to_words(std::string_view line) {
  static const text::Regex kNumeral{
      R"(\b(?=[MDCLXVI]+\b)M{0,4}(CM|CD|D?C{0,3})(XC|XL|L?X{0,3})(IX|IV|V?I{0,3})\b)"};
  const auto is_numeral_piece = [](const std::string& piece, const std::string& letters) {
    if (letters.empty() || letters.find_first_not_of("MDCLXVI") != std::string::npos) {
      return false;
    }
    for (const text::Match& m : kNumeral.finditer(piece)) {
      if (m.group() == letters) return true;
    }
    return false;
  };

  std::vector<std::string> pieces = text::split(line);
  for (std::size_t t_i = 0; t_i < pieces.size(); ++t_i) {
    const std::string token_no_punc = remove_punc(pieces[t_i]);
    // One-letter numerals ("I", "V", "X", "C") are far more often words or letters: they stay.
    if (token_no_punc.size() < 2 || !is_numeral_piece(pieces[t_i], token_no_punc)) continue;
    const std::string ordinal = text::ordinal_words(roman_to_arabic(token_no_punc));
    pieces[t_i] = t_i == 0 ? ordinal + "," : "the " + ordinal;
  }
  return text::join(pieces, " ");
}

}  // namespace verbalist
