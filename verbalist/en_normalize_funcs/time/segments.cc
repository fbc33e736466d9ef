// The segments of a time token and the spoken pieces the readings share.
#include "verbalist/en_normalize_funcs/time/segments.h"

#include <algorithm>

#include "text/numbers/number_words.h"
#include "text/unicode/pystr.h"
#include "verbalist/tokens/ascii_chars.h"

namespace verbalist::time_readings {
namespace {

bool is_letter_or_dot(char c) {
  return is_ascii_letter(c) || c == '.';
}

using CharTest = bool (*)(char);

// The test that keeps a segment going once it begins with `c`; none for a separator. Bytes of
// a multi-byte character are never ASCII letters or digits, so they separate.
CharTest run_starting_with(char c) {
  if (is_ascii_digit(c)) return is_ascii_digit;
  if (is_letter_or_dot(c)) return is_letter_or_dot;
  return nullptr;
}

}  // namespace

Segments cut_segments(std::string_view token) {
  Segments seg;
  std::size_t i = 0;
  while (i < token.size()) {
    const CharTest in_run = run_starting_with(token[i]);
    if (in_run == nullptr) {
      ++i;
      continue;
    }
    std::size_t end = i + 1;
    while (end < token.size() && in_run(token[end])) ++end;
    seg.emplace_back(token.substr(i, end - i));
    i = end;
  }
  return seg;
}

bool is_digit_segment(std::string_view segment) {
  return !segment.empty() && is_ascii_digit(segment.front());
}

bool is_letter_segment(std::string_view segment) {
  return !segment.empty() && is_ascii_letter(segment.front());
}

bool is_dot(std::string_view segment) {
  return segment == ".";
}

text::BigInt value_of(std::string_view segment) {
  return text::parse_int(segment);
}

bool between(const text::BigInt& n, int low, int high) {
  return text::compare(n, text::big_int(low)) >= 0 && text::compare(n, text::big_int(high)) <= 0;
}

std::string number_words(std::string_view segment) {
  return text::cardinal_words(value_of(segment));
}

std::string number_words(const text::BigInt& n) {
  return text::cardinal_words(n);
}

std::string spelled_letters(std::string& segment) {
  std::erase(segment, '.');
  return text::join_code_points(segment);
}

std::string o_minutes(std::string_view minutes) {
  return "o " + number_words(minutes.substr(minutes.size() - 1));
}

bool singular_segment(std::string_view segment) {
  return segment == "1" || segment == "01";
}

std::string hyphens_to_blanks(std::string_view reading) {
  std::string out(reading);
  std::replace(out.begin(), out.end(), '-', ' ');
  return out;
}

}  // namespace verbalist::time_readings
