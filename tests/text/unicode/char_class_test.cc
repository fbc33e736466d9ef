// Character predicates and per-character case mapping, checked against Python for every code
// point (char_oracle.py). Python 3.11 knows Unicode 14 and ICU a later version: code points
// unassigned in Unicode 14 are left out, and kNewerUnicode lists the few assigned ones whose
// properties changed since.
#include <unicode/uchar.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>

#include "tests/text/unicode/python_oracle.h"
#include "text/unicode/pystr.h"
#include "text/unicode/utf8.h"

namespace {

struct CharCase {
  char32_t c;
  bool space, alpha, decimal, digit, numeric, word, upper;
};

constexpr CharCase kChars[] = {
    // c        space  alpha  decimal digit  numeric word   upper
    {U'\x1c', true, false, false, false, false, false, false},  // Python space, not Unicode's
    {U'\u180e', false, false, false, false, false, false, false},
    {U'\u200b', false, false, false, false, false, false, false},
    {U'\u3000', true, false, false, false, false, false, false},
    {U'٣', false, false, true, true, true, true, false},
    {U'²', false, false, false, true, true, true, false},
    {U'½', false, false, false, false, true, true, false},
    {U'五', false, true, false, false, true, true, false},         // Lo, and a Han numeral
    {U'Ⅻ', false, false, false, false, true, true, true},          // Nl, Other_Uppercase
    {U'\u0301', false, false, false, false, false, false, false},  // marks are not \w
    {U'_', false, false, false, false, false, true, false},
    {U'ǅ', false, true, false, false, false, true, false},  // titlecase is not upper
    {U'ª', false, true, false, false, false, true, false},
};

TEST(CharClass, AnswersAsPythonForTellingCharacters) {
  for (const auto& c : kChars) {
    const std::string s = text::encode_utf8(std::u32string(1, c.c));
    EXPECT_EQ(text::is_space(c.c), c.space) << s;
    EXPECT_EQ(text::is_alpha(c.c), c.alpha) << s;
    EXPECT_EQ(text::is_decimal(c.c), c.decimal) << s;
    EXPECT_EQ(text::is_digit(c.c), c.digit) << s;
    EXPECT_EQ(text::is_numeric(c.c), c.numeric) << s;
    EXPECT_EQ(text::is_word(c.c), c.word) << s;
    EXPECT_EQ(text::is_upper_char(c.c), c.upper) << s;
  }
  EXPECT_EQ(text::decimal_value(U'٣'), 3);
  EXPECT_EQ(text::decimal_value(U'\U0001D7DC'), 4);  // MATHEMATICAL DOUBLE-STRUCK DIGIT FOUR
  EXPECT_EQ(text::decimal_value(U'²'), -1);
}

TEST(StringPredicates, NeedACasedCharacterAndAreFalseWhenEmpty) {
  EXPECT_TRUE(text::is_upper("ABC-1"));
  EXPECT_FALSE(text::is_upper("A1ǅ"));
  EXPECT_FALSE(text::is_upper("123"));
  EXPECT_TRUE(text::is_lower("ab ²"));
  EXPECT_TRUE(text::is_digit("1²٣"));
  EXPECT_FALSE(text::is_decimal("1²"));
  EXPECT_TRUE(text::is_alnum("a½五"));
  EXPECT_FALSE(text::is_alnum("e\u0301"));  // e + U+0301: the mark is neither alpha nor numeric
  for (auto predicate : {text::is_upper, text::is_lower, text::is_alpha, text::is_digit,
                         text::is_decimal, text::is_alnum, text::is_space}) {
    EXPECT_FALSE(predicate(""));
  }
}

// Code points whose properties changed between Unicode 14 and ICU's version: these modifier
// letters became Other_Lowercase in Unicode 15, so is_lower() holds for them here.
constexpr char32_t kNewerUnicode[] = {0x10FC, 0xA7F2, 0xA7F3, 0xA7F4, 0xAB69};

bool left_out(char32_t c, std::string_view python_category) {
  return (python_category == "Cn" && u_charType(static_cast<UChar32>(c)) != U_UNASSIGNED) ||
         std::find(std::begin(kNewerUnicode), std::end(kNewerUnicode), c) !=
             std::end(kNewerUnicode);
}

std::string row_of(char32_t c) {
  const bool surrogate = c >= 0xD800 && c <= 0xDFFF;  // no UTF-8 form: strings can't hold them
  const std::string s = surrogate ? "" : text::encode_utf8(std::u32string(1, c));
  const bool flags[] = {
      text::is_space(c),    text::is_alpha(c),      text::is_decimal(c),
      text::is_digit(c),    text::is_numeric(c),    text::is_alnum(c),
      text::is_word(c),     text::is_upper_char(c), !surrogate && text::is_lower(s),
      text::is_printable(c)};
  std::string row;
  for (bool f : flags) row += f ? '1' : '0';
  const int value = text::decimal_value(c);
  row += ' ';
  row += value < 0 ? std::string("-") : std::to_string(value);
  if (!surrogate && text::is_upper(s) != text::is_upper_char(c)) row += " is_upper(string) differs";
  if (!surrogate && text::is_lower(s) != text::is_lower_char(c)) row += " is_lower(string) differs";
  return row;
}

// Python's rows by code point, from the run-length lines of char_oracle.py.
struct PythonRows {
  std::map<char32_t, std::pair<std::string, std::string>> runs;  // last -> (category, row)
  const std::pair<std::string, std::string>& at(char32_t c) const {
    return runs.lower_bound(c)->second;
  }
};

std::optional<PythonRows> python_rows() {
  const auto lines = text_test::run_python(ORACLE_SCRIPT_DIR "/char_oracle.py", {"properties"});
  if (!lines) return std::nullopt;
  PythonRows rows;
  for (const auto& line : *lines) {
    std::istringstream in(line);
    unsigned long first, last;
    std::string category, flags, value;
    in >> first >> last >> category >> flags >> value;
    rows.runs[static_cast<char32_t>(last)] = {category, flags + " " + value};
  }
  return rows;
}

TEST(CharClass, AgreesWithPythonOnEveryCodePoint) {
  const auto rows = python_rows();
  if (!rows) GTEST_SKIP() << "no Python to compare with";
  ASSERT_EQ(rows->runs.rbegin()->first, 0x10FFFFu);
  int failures = 0;
  for (char32_t c = 0; c <= 0x10FFFF && failures < 20; ++c) {
    const auto& [category, expected] = rows->at(c);
    if (left_out(c, category)) continue;
    const std::string mine = row_of(c);
    if (mine != expected) ++failures;
    EXPECT_EQ(mine, expected) << "U+" << std::hex << static_cast<unsigned long>(c);
  }
}

TEST(CaseMapping, AgreesWithPythonOnEveryCodePoint) {
  const auto rows = python_rows();
  const auto lines = text_test::run_python(ORACLE_SCRIPT_DIR "/char_oracle.py", {"case"});
  if (!rows || !lines) GTEST_SKIP() << "no Python to compare with";
  std::map<char32_t, std::pair<std::string, std::string>> changed;
  for (const auto& line : *lines) {
    std::istringstream in(line);
    unsigned long c;
    std::string lower, upper;
    in >> c >> lower >> upper;
    changed[static_cast<char32_t>(c)] = {text_test::from_hex(lower), text_test::from_hex(upper)};
  }
  int failures = 0;
  for (char32_t c = 0; c <= 0x10FFFF && failures < 20; ++c) {
    if (c >= 0xD800 && c <= 0xDFFF) continue;
    if (left_out(c, rows->at(c).first)) continue;
    const std::string s = text::encode_utf8(std::u32string(1, c));
    const auto it = changed.find(c);
    const std::string& lower = it == changed.end() ? s : it->second.first;
    const std::string& upper = it == changed.end() ? s : it->second.second;
    const bool same = text::lower(s) == lower && text::upper(s) == upper;
    if (!same) ++failures;
    EXPECT_EQ(text::lower(s), lower) << "U+" << std::hex << static_cast<unsigned long>(c);
    EXPECT_EQ(text::upper(s), upper) << "U+" << std::hex << static_cast<unsigned long>(c);
  }
}

}  // namespace
