// The DECIMAL verbaliser: «3.14» -> «three point one four», «-.5» -> «minus point five»,
// «3.5km» -> «three point five km». Only ASCII digits and the point make up the number; any
// hyphen makes it negative, and the first run of ASCII letters follows the number.
#include <string>
#include <string_view>

#include "text/numbers/number_words.h"
#include "text/numbers/parse.h"
#include "verbalist/en_normalize_funcs/reading_guard.h"
#include "verbalist/en_normalize_funcs/verbalisers.h"
#include "verbalist/tokens/ascii_chars.h"

namespace verbalist::verbalisers {
namespace {

std::string_view first_letter_run(std::string_view token) {
  std::size_t start = 0;
  while (start < token.size() && !is_ascii_letter(token[start])) ++start;
  std::size_t end = start;
  while (end < token.size() && is_ascii_letter(token[end])) ++end;
  return token.substr(start, end - start);
}

std::string integer_words(std::string_view digits) {
  return text::fix_number_words(text::cardinal_words(text::big_int_from_ascii(digits)));
}

// " one", " two", ... for the digits after the point; `zero` is the word for 0.
void append_digit_words(std::string& out, std::string_view digits, std::string_view zero) {
  for (const char c : digits) {
    if (c == '.') continue;
    if (c == '0') {
      out += zero;
    } else {
      out += ' ';
      out += text::digits_to_words(std::string_view(&c, 1));
    }
  }
}

Entry read_decimal(const std::string& token) {
  std::string out = token.find('-') != std::string::npos ? "minus " : "";
  const std::string_view suffix = first_letter_run(token);

  std::string number;  // the ASCII digits and points of the token, in order
  for (const char c : token)
    if (is_ascii_digit(c) || c == '.') number += c;

  const std::size_t point = number.find('.');
  const std::string_view whole = std::string_view(number).substr(0, point);
  const std::string_view fraction =
      point == std::string::npos ? std::string_view() : std::string_view(number).substr(point);
  if (!whole.empty() && point != std::string::npos) {
    out += integer_words(whole);
    out += " point";
    std::string digits;
    for (const char c : fraction)
      if (c != '.') digits += c;
    // A lone 0 after the point is "zero", unless letters follow the number.
    append_digit_words(out, digits, digits.size() == 1 && suffix.empty() ? " zero" : " o");
  } else if (point != std::string::npos) {
    out += "point";
    append_digit_words(out, fraction, " o");
  } else if (!whole.empty()) {
    out += integer_words(whole);
  }
  if (!suffix.empty()) {
    out += ' ';
    out += suffix;
  }
  return Entry::Text(std::move(out));
}

}  // namespace

Entries decimal(TokenList tokens) {
  return read_each(tokens, Entry::None(), read_decimal);
}

}  // namespace verbalist::verbalisers
