// The DECIMAL verbaliser: «3.14» -> «three point one four», «-.5» -> «minus point five»,
// «3.5km» -> «three point five km», «1.5.2» -> «one point five point two». Only ASCII digits
// and the point make up the number; any hyphen makes it negative, and the first run of ASCII
// letters follows the number. A version with an epoch or a revision is read in its order:
// «2:1.8.4-2» -> «two colon one point eight point four dash two».
#include <string>
#include <string_view>

#include "text/numbers/number_words.h"
#include "text/numbers/parse.h"
#include "verbalist/en_normalize_funcs/reading_guard.h"
#include "verbalist/en_normalize_funcs/verbalisers.h"
#include "verbalist/tokens/ascii_chars.h"
#include "verbalist/tokens/version_numbers.h"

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

// " one", " two", ... for the digits after the first point, and " point" for each later run
// of points: every point is heard, so that «1.5.2» is not taken for 1.52. `zero` is the word
// for 0.
void append_digit_words(std::string& out, std::string_view digits, std::string_view zero) {
  for (std::size_t i = 0; i < digits.size(); ++i) {
    const char c = digits[i];
    if (c == '.') {
      if (i > 0 && digits[i - 1] != '.') out += " point";
    } else if (c == '0') {
      out += zero;
    } else {
      out += ' ';
      out += text::digits_to_words(std::string_view(&c, 1));
    }
  }
}

// The number text: ASCII digits and points only, read with its first point as the decimal
// point.
std::string number_words(std::string_view number, bool letters_follow) {
  const std::size_t point = number.find('.');
  const std::string_view whole = number.substr(0, point);
  if (point == std::string_view::npos) return whole.empty() ? "" : integer_words(whole);
  std::size_t first_digit = point;
  while (first_digit < number.size() && number[first_digit] == '.') ++first_digit;
  const std::string_view fraction = number.substr(first_digit);
  std::string out;
  if (whole.empty()) {
    out = "point";
    append_digit_words(out, fraction, " o");
    return out;
  }
  out = integer_words(whole) + " point";
  std::size_t digit_count = 0;
  for (const char c : fraction) digit_count += is_ascii_digit(c) ? 1 : 0;
  // A lone 0 after the point is "zero", unless letters follow the number.
  append_digit_words(out, fraction, digit_count == 1 && !letters_follow ? " zero" : " o");
  return out;
}

// A revision's digits are numbers, its points points and its letters as written:
// «1ubuntu2» -> «one ubuntu two».
std::string revision_words(std::string_view revision) {
  std::string out;
  for (std::size_t start = 0; start < revision.size();) {
    std::size_t end = start;
    if (is_ascii_letter(revision[start])) {
      while (end < revision.size() && is_ascii_letter(revision[end])) ++end;
      out += std::string(revision.substr(start, end - start));
    } else {
      while (end < revision.size() && !is_ascii_letter(revision[end])) ++end;
      out += number_words(revision.substr(start, end - start), false);
    }
    if (end < revision.size()) out += ' ';
    start = end;
  }
  return out;
}

std::string version_words(const VersionParts& version) {
  std::string out;
  if (!version.epoch.empty()) out = integer_words(version.epoch) + " colon ";
  out += number_words(version.number, false);
  if (!version.revision.empty()) out += " dash " + revision_words(version.revision);
  return out;
}

Entry read_decimal(const std::string& token) {
  if (const auto version = split_version(token)) return Entry::Text(version_words(*version));
  std::string out = token.find('-') != std::string::npos ? "minus " : "";
  const std::string_view suffix = first_letter_run(token);

  std::string number;  // the ASCII digits and points of the token, in order
  for (const char c : token)
    if (is_ascii_digit(c) || c == '.') number += c;
  out += number_words(number, !suffix.empty());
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
