// The VERBATIM verbaliser: a token said as written. A symbol or Greek letter alone is read by
// its name («$» -> «dollar», «π» -> «pi»), a token that begins with "." character by
// character with "dot" («.com» -> «dot c o m»), any other longer token character by
// character with digit words («R2D2» -> «r two d two»); "#" is read "hash". The dispatch
// outputs VERBATIM tokens as written and does not call it. Tested by
// tests/verbalist/words/verbatim_test.cc.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "text/errors.h"
#include "text/tsv_table.h"
#include "text/unicode/pystr.h"
#include "text/unicode/utf8.h"
#include "verbalist/en_normalize_funcs/reading_guard.h"
#include "verbalist/en_normalize_funcs/verbalisers.h"
#include "verbalist/en_normalize_funcs/verbatim_greek_tsv.h"

namespace verbalist::verbalisers {
namespace {

using Names = std::pair<std::string_view, std::string_view>;

constexpr std::array<Names, 14> kSpecial = {{
    {"#", "number"},
    {"&", "and"},
    {"$", "dollar"},
    {"€", "euro"},
    {"_", "underscore"},
    {"%", "percent"},
    {"~", "tilde"},
    {"²", "squared"},
    {"³", "cubed"},
    {">", "greater than"},
    {"<", "less than"},
    {"=", "equals"},
    {"*", "asterisk"},
    {"florida", "florida"},
}};

// Kept as data in verbatim_greek.tsv.
constexpr auto kGreek = text::tsv_rows<kVerbatimGreekTsv, 2>();

// Digit names, "0" first: spelled out in a dotted token, as words elsewhere.
constexpr std::array<std::string_view, 10> kSpelledDigits = {
    "o",       "o n e", "t w o",     "t h r e e", "f o u r",
    "f i v e", "s i x", "s e v e n", "e i g h t", "n i n e"};
constexpr std::array<std::string_view, 10> kDigitWords = {"o",    "one", "two",   "three", "four",
                                                          "five", "six", "seven", "eight", "nine"};

template <typename Row, std::size_t N>
std::optional<std::string_view> name_in(const std::array<Row, N>& table, std::string_view s) {
  for (const auto& [key, name] : table)
    if (key == s) return name;
  return std::nullopt;
}

std::string with_digit_names(std::string s, const std::array<std::string_view, 10>& names) {
  for (char digit = '0'; digit <= '9'; ++digit)
    s = text::replace_all(s, std::string_view(&digit, 1), names[digit - '0']);
  return s;
}

std::string read_verbatim(const std::string& s) {
  if (s.empty()) throw text::IndexError("string index out of range");
  std::string entry;
  if (s.front() == '.') {
    entry = text::replace_all(text::join_code_points(s), ".", "dot");
    entry = text::replace_all(entry, "-", "d a s h");
    entry = text::lower(with_digit_names(std::move(entry), kSpelledDigits));
  } else if (const auto special = name_in(kSpecial, s)) {
    entry = *special;
  } else if (const auto greek = name_in(kGreek, s)) {
    entry = *greek;
  } else if (text::code_point_count(s) >= 2) {
    entry = text::lower(with_digit_names(text::join_code_points(s), kDigitWords));
  } else {
    entry = s;
  }
  return text::replace_all(entry, "#", "hash");
}

}  // namespace

Entries verbatim(TokenList tokens) {
  return read_each(tokens, Entry::Failure(),
                   [](const std::string& token) { return Entry::Text(read_verbatim(token)); });
}

}  // namespace verbalist::verbalisers
