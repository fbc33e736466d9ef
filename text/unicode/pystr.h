// Python 3.11 str semantics on UTF-8 strings: character predicates, strip/split, case mapping.
// All functions take and return valid UTF-8; code-point predicates take one code point.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace text {

// --- Character predicates, as Python's str methods answer for a one-character string.
bool is_space(char32_t c);       // str.isspace: exactly Python's 29 white-space code points
bool is_alpha(char32_t c);       // str.isalpha: categories Lu Ll Lt Lm Lo
bool is_decimal(char32_t c);     // str.isdecimal and regex \d: category Nd
bool is_digit(char32_t c);       // str.isdigit: Numeric_Type Decimal or Digit (², ①, ...)
bool is_numeric(char32_t c);     // str.isnumeric: any Numeric_Type
bool is_alnum(char32_t c);       // str.isalnum: alpha or numeric
bool is_word(char32_t c);        // regex \w: alnum or "_"
bool is_upper_char(char32_t c);  // cased and upper case (Lu, Lt counts as not upper)
bool is_lower_char(char32_t c);  // cased and lower case
int decimal_value(char32_t c);   // 0..9 for an Nd character, -1 otherwise

// --- Whole-string predicates, as Python's (false for the empty string).
bool is_digit(std::string_view s);
bool is_decimal(std::string_view s);
bool is_alpha(std::string_view s);
bool is_alnum(std::string_view s);
bool is_upper(std::string_view s);  // has a cased character and no lower-case one
bool is_lower(std::string_view s);
bool is_space(std::string_view s);

// --- strip / split. The default character set is Python's white space.
std::string_view strip(std::string_view s);
std::string_view lstrip(std::string_view s);
std::string_view rstrip(std::string_view s);
// str.strip(chars): `chars` is a set of code points given as UTF-8.
std::string_view strip(std::string_view s, std::string_view chars);
std::string_view lstrip(std::string_view s, std::string_view chars);
std::string_view rstrip(std::string_view s, std::string_view chars);

// str.split(): runs of white space, no empty pieces.
std::vector<std::string> split(std::string_view s);
// str.split(sep): every occurrence of the non-empty `sep`, empty pieces kept.
std::vector<std::string> split(std::string_view s, std::string_view sep);
// str.splitlines() is not used; line cutting is done by each program where it says.

std::string join(const std::vector<std::string>& pieces, std::string_view sep);
// " ".join(s) over a string: its code points joined by single blanks.
std::string join_code_points(std::string_view s, std::string_view sep = " ");
// str.replace(old, new): every non-overlapping occurrence, left to right. `old` is non-empty.
std::string replace_all(std::string_view s, std::string_view old_text, std::string_view new_text);
// str.count(sub) for a non-empty `sub`.
std::size_t count(std::string_view s, std::string_view sub);

// --- Case mapping: full Unicode mappings with SpecialCasing and Final_Sigma (root locale),
// as str.lower() / str.upper(): "İ" -> "i̇", word-final "Σ" -> "ς", KELVIN SIGN -> "k".
std::string lower(std::string_view s);
std::string upper(std::string_view s);

// --- Diagnostics.
// repr(s) as Python writes it: quoted, with escapes for unprintable characters ('a\tb', "it's").
// Bytes that are not valid UTF-8 show as U+FFFD.
std::string repr(std::string_view s);
// repr() of a string of code points (a surrogate such as U+DCFF shows as '\udcff').
std::string repr(std::u32string_view chars);
bool is_printable(char32_t c);  // str.isprintable() of one character

}  // namespace text
