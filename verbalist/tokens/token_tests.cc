// Tested by tests/verbalist/pipeline/token_tests_test.cc.
#include "verbalist/tokens/token_tests.h"

#include "text/numbers/parse.h"
#include "text/unicode/pystr.h"
#include "text/unicode/utf8.h"
#include "verbalist/tokens/ascii_chars.h"

namespace verbalist {

// Works byte by byte: the bytes of a multi-byte character are no ASCII letters, so they end a run
// just as a blank or a digit does.
std::string extract_letter_only(std::string_view string, bool lower) {
  std::string out;
  bool in_run = false;
  for (char c : string) {
    if (!is_ascii_letter(c)) {
      in_run = false;
      continue;
    }
    // The blank is written when a later run begins, not when one ends, so the result has no blank
    // at either end and a text without letters gives "".
    if (!in_run && !out.empty()) out += ' ';
    in_run = true;
    out += (lower && is_ascii_upper(c)) ? static_cast<char>(c - 'A' + 'a') : c;
  }
  return out;
}

// Dropped characters leave no gap, so digits on both sides of one join up; a minus sign is lost
// too.
std::string extract_number_only(std::string_view string) {
  std::string out;
  for (std::size_t pos = 0; pos < string.size();) {
    const std::size_t start = pos;
    const char32_t c = text::next_code_point(string, pos);
    const bool kept =
        text::is_decimal(c) || c == U'(' || c == U')' || c == U'+' || c == U'.' || c == U'*';
    if (kept) out.append(string.substr(start, pos - start));
  }
  return out;
}

std::string remove_punc(std::string_view string) {
  std::string out;
  for (std::size_t pos = 0; pos < string.size();) {
    const std::size_t start = pos;
    const char32_t c = text::next_code_point(string, pos);
    if (text::is_word(c) || text::is_space(c)) out.append(string.substr(start, pos - start));
  }
  return out;
}

std::optional<std::string> return_None_if_not_date(std::string_view token) {
  const std::string number = extract_number_only(token);
  if (number.empty()) return std::nullopt;
  // A big integer lets a digit run of any length be compared without overflow.
  static const text::BigInt kLastDay = text::big_int(31);
  // The value is tested before the length: «5th» passes as 5 and «0005» as 5 too, while «1999»
  // needs the four-character test below and «45» fails both. The token comes back whole, not just
  // its number.
  if (text::compare(text::parse_int(number), kLastDay) <= 0) return std::string(token);
  // Code points are counted, not bytes, since a digit of another script takes more than one byte.
  if (text::code_point_count(number) == 4) return std::string(token);
  return std::nullopt;
}

namespace {

// Fewer marks than the dispatch cuts: a closing quote stays, so that «'59'» is a quoted
// number and no elided year.
constexpr std::string_view kSentenceMarks = ".,!?";

// A text made up of these marks alone gives an empty view.
std::string_view without_sentence_marks(std::string_view s) {
  const std::size_t end = s.find_last_not_of(kSentenceMarks);
  return end == std::string_view::npos ? std::string_view() : s.substr(0, end + 1);
}

}  // namespace

bool is_elided_year(std::string_view token) {
  if (token.size() < 3 || token[0] != '\'' || !is_ascii_digit(token[1]) ||
      !is_ascii_digit(token[2])) {
    return false;
  }
  // Whatever follows the two digits must be empty or a decade ending: «'1990» leaves "90" and
  // fails.
  std::string_view ending = without_sentence_marks(token.substr(3));
  return ending.empty() || ending == "s" || ending == "'s";
}

bool is_quoted_number(std::string_view token) {
  if (token.size() < 3 || token[0] != '\'' || !is_ascii_digit(token[1])) return false;
  // Cutting stops at the closing quote, so in «'1769.'» the full stop inside stays and the last
  // character is still the quote; «'90's» ends in "s" and fails.
  const std::string_view quoted = without_sentence_marks(token.substr(1));
  return quoted.size() >= 2 && quoted.back() == '\'';
}

// Looks at the first two bytes only, so «[1720» passes without a closing bracket.
bool is_bracketed_number(std::string_view token) {
  return token.size() >= 2 && token[0] == '[' && is_ascii_digit(token[1]);
}

}  // namespace verbalist
