// Python's int() and float() on outside text. Integers stay digit strings: nothing here
// overflows, whatever the length of the input.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace text {

// An integer of any size in canonical decimal form.
struct BigInt {
  bool negative = false;  // never set for zero
  std::string digits = "0";  // ASCII digits without leading zeros; "0" for zero

  std::string to_string() const { return negative ? "-" + digits : digits; }
  bool is_zero() const { return digits == "0"; }
  friend bool operator==(const BigInt&, const BigInt&) = default;
};

// BigInt from an ASCII digit string with an optional leading "-" (leading zeros allowed).
// Throws ValueError for anything else.
BigInt big_int_from_ascii(std::string_view s);
BigInt big_int(long long value);

// Orders integers by value: negative, zero or positive, like a <=> b.
int compare(const BigInt& a, const BigInt& b);

// int(s) in Python: white space around, an optional sign, digits of any script (Unicode Nd)
// with single underscores between digits. Throws ValueError with Python's message
// ("invalid literal for int() with base 10: '1__0'").
BigInt parse_int(std::string_view s);
std::optional<BigInt> try_parse_int(std::string_view s);

// float(s) in Python: decimal and exponent forms, "inf"/"infinity"/"nan" in any case, white
// space around, underscores between digits. Out-of-range values give inf or 0 as Python does.
// Throws ValueError ("could not convert string to float: 'km'").
double parse_float(std::string_view s);
std::optional<double> try_parse_float(std::string_view s);

}  // namespace text
