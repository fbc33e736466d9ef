// Python's str predicates (isspace, isalpha, isdigit, ...) over Unicode character properties.
// Python 3.11 answers from Unicode 14 data and ICU 72 from Unicode 15, so the characters added
// in 15 count here (Kawi and Nag Mundari digits are decimal, for instance) and five modifier
// letters that became lower case (U+10FC, U+A7F2..A7F4, U+AB69) are is_lower; nothing else
// differs.
// Tested by tests/text/unicode/char_class_test.cc.
#include <unicode/uchar.h>

#include <cstdint>

#include "text/unicode/pystr.h"
#include "text/unicode/utf8.h"

namespace text {
namespace {

constexpr std::uint32_t kLetterMask =
    U_GC_LU_MASK | U_GC_LL_MASK | U_GC_LT_MASK | U_GC_LM_MASK | U_GC_LO_MASK;

int numeric_type(char32_t c) {
  return u_getIntPropertyValue(static_cast<UChar32>(c), UCHAR_NUMERIC_TYPE);
}

// Python's isupper/islower use the derived Uppercase/Lowercase properties and treat titlecase
// letters (Lt) as neither.
bool is_uppercase_property(char32_t c) {
  return u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_UPPERCASE);
}
bool is_lowercase_property(char32_t c) {
  return u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_LOWERCASE);
}
bool is_titlecase(char32_t c) {
  return u_charType(static_cast<UChar32>(c)) == U_TITLECASE_LETTER;
}

template <typename Predicate>
bool all_of_code_points(std::string_view s, Predicate predicate) {
  if (s.empty()) return false;
  for (std::size_t pos = 0; pos < s.size();) {
    if (!predicate(next_code_point(s, pos))) return false;
  }
  return true;
}

}  // namespace

// Python's white space is the characters of category Zs or bidirectional class WS, B or S; that
// gives these 29, which include U+001C..001F (not White_Space in Unicode) and exclude U+180E
// and U+200B.
bool is_space(char32_t c) {
  if (c <= 0x20) return (c >= 0x09 && c <= 0x0D) || (c >= 0x1C && c <= 0x20);
  if (c < 0x85) return false;
  return c == 0x85 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 ||
         c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

bool is_alpha(char32_t c) {
  if (c < 0x80) return (c | 0x20) >= 'a' && (c | 0x20) <= 'z';
  return (U_GET_GC_MASK(static_cast<UChar32>(c)) & kLetterMask) != 0;
}

bool is_decimal(char32_t c) {
  if (c < 0x80) return c >= '0' && c <= '9';
  return u_charType(static_cast<UChar32>(c)) == U_DECIMAL_DIGIT_NUMBER;
}

bool is_digit(char32_t c) {
  if (c < 0x80) return c >= '0' && c <= '9';
  const int type = numeric_type(c);
  return type == U_NT_DECIMAL || type == U_NT_DIGIT;
}

bool is_numeric(char32_t c) {
  if (c < 0x80) return c >= '0' && c <= '9';
  return numeric_type(c) != U_NT_NONE;
}

bool is_alnum(char32_t c) {
  return is_alpha(c) || is_numeric(c);
}

bool is_word(char32_t c) {
  return c == '_' || is_alnum(c);
}

bool is_upper_char(char32_t c) {
  if (c < 0x80) return c >= 'A' && c <= 'Z';
  return is_uppercase_property(c) && !is_lowercase_property(c) && !is_titlecase(c);
}

bool is_lower_char(char32_t c) {
  if (c < 0x80) return c >= 'a' && c <= 'z';
  return is_lowercase_property(c) && !is_uppercase_property(c) && !is_titlecase(c);
}

int decimal_value(char32_t c) {
  if (c < 0x80) return c >= '0' && c <= '9' ? static_cast<int>(c - '0') : -1;
  if (!is_decimal(c)) return -1;
  return u_charDigitValue(static_cast<UChar32>(c));
}

bool is_digit(std::string_view s) {
  return all_of_code_points(s, [](char32_t c) { return is_digit(c); });
}
bool is_decimal(std::string_view s) {
  return all_of_code_points(s, [](char32_t c) { return is_decimal(c); });
}
bool is_alpha(std::string_view s) {
  return all_of_code_points(s, [](char32_t c) { return is_alpha(c); });
}
bool is_alnum(std::string_view s) {
  return all_of_code_points(s, [](char32_t c) { return is_alnum(c); });
}
bool is_space(std::string_view s) {
  return all_of_code_points(s, [](char32_t c) { return is_space(c); });
}

// str.isupper(): at least one upper-case character and no lower-case or titlecase one;
// uncased characters (digits, punctuation) don't matter.
bool is_upper(std::string_view s) {
  bool cased = false;
  for (std::size_t pos = 0; pos < s.size();) {
    const char32_t c = next_code_point(s, pos);
    if (is_lowercase_property(c) || is_titlecase(c)) return false;
    cased = cased || is_uppercase_property(c);
  }
  return cased;
}

bool is_lower(std::string_view s) {
  bool cased = false;
  for (std::size_t pos = 0; pos < s.size();) {
    const char32_t c = next_code_point(s, pos);
    if (is_uppercase_property(c) || is_titlecase(c)) return false;
    cased = cased || is_lowercase_property(c);
  }
  return cased;
}

}  // namespace text
