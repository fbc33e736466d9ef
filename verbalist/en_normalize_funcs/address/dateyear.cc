// Multiples of 100 and 1000 are found as Python finds them, by a double-precision division
// whose quotient is tested for a fractional part. The quotient is formed exactly as a decimal
// text and rounded to a double once, as Python's integer division rounds it, so the test
// holds for numbers of any length without an integer type that could overflow: above 2^53
// the rounded quotient may be whole where the exact one is not.
#include "verbalist/en_normalize_funcs/address/dateyear.h"

#include <charconv>
#include <cmath>
#include <system_error>

#include "text/errors.h"
#include "text/numbers/parse.h"
#include "text/unicode/pystr.h"
#include "verbalist/en_normalize_funcs/address/readings.h"

namespace verbalist::address {
namespace {

// Whether N / 10^k, rounded to a double, has no fractional part; `digits` is N in decimal.
bool whole_quotient(const std::string& digits, std::size_t k) {
  const std::string padded =
      std::string(k + 1 > digits.size() ? k + 1 - digits.size() : 0, '0').append(digits);
  const std::string exact =
      padded.substr(0, padded.size() - k) + "." + padded.substr(padded.size() - k);
  double quotient = 0;
  const auto [end, error] = std::from_chars(exact.data(), exact.data() + exact.size(), quotient);
  if (error == std::errc::result_out_of_range)
    throw text::OverflowError("integer division result too large for a float");
  return std::floor(quotient) == quotient;
}

std::string without_and(std::string_view words) {
  return text::replace_all(words, " and", "");
}

std::string without_and_or_hyphens(std::string_view words) {
  return text::replace_all(without_and(words), "-", " ");
}

}  // namespace

std::optional<std::string> dateyear(std::string_view a) {
  const std::optional<text::BigInt> n = text::try_parse_int(a);
  if (!n) return std::string(a);
  const std::string t = n->to_string();  // the sign stays in the text, as str(N) keeps it
  const bool at_least_100 = !n->negative && t.size() >= 3;
  const bool hundreds = whole_quotient(n->digits, 2);
  const bool thousands = whole_quotient(n->digits, 3);
  const std::string_view v = t;

  if (at_least_100 && hundreds && thousands)
    return without_and(number_words(v.substr(0, v.size() - 3)) + " thousand");
  if (at_least_100 && hundreds)
    return without_and(number_words(v.substr(0, v.size() - 2)) + " hundred");
  if (!n->negative && t.size() == 4 && t >= "2000" && t <= "2009")
    return without_and(number_words(t));
  if (t.size() == 4 && t[2] == '0')
    return without_and_or_hyphens(number_words(v.substr(0, 2)) + " o " + number_words(v.substr(3)));
  if (t.size() == 4)
    return without_and_or_hyphens(number_words(v.substr(0, 2)) + " " + number_words(v.substr(2)));
  if (t.size() == 3 && t[1] == '0')
    return without_and_or_hyphens(number_words(v.substr(0, 1)) + " o " + number_words(v.substr(2)));
  if (t.size() == 3)
    return without_and_or_hyphens(number_words(v.substr(0, 1)) + " " + number_words(v.substr(1)));
  if (t.size() <= 2) return without_and_or_hyphens(number_words(t));
  return std::nullopt;
}

const std::string& joinable(const std::optional<std::string>& reading) {
  if (!reading) throw text::TypeError("can only concatenate str (not \"NoneType\") to str");
  return *reading;
}

}  // namespace verbalist::address
