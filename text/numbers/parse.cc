// int() and float() of a Python str. Python first rewrites the text to ASCII (characters below
// U+007F stay, other white space becomes a blank, other decimal digits their ASCII digit, and
// anything else makes the text invalid) and then applies ASCII rules, where only " \t\n\v\f\r"
// count as white space. So "1\x1c" is refused although str.isspace() holds for "\x1c".
// Tested by tests/text/numbers/parse_test.cc.
#include "text/numbers/parse.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include "text/errors.h"
#include "text/unicode/pystr.h"
#include "text/unicode/utf8.h"

namespace text {
namespace {

std::optional<std::string> to_ascii_form(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (std::size_t pos = 0; pos < s.size();) {
    const char32_t c = next_code_point(s, pos);
    if (c < 0x7F) {
      out.push_back(static_cast<char>(c));
    } else if (is_space(c)) {
      out.push_back(' ');
    } else if (const int digit = decimal_value(c); digit >= 0) {
      out.push_back(static_cast<char>('0' + digit));
    } else {
      return std::nullopt;
    }
  }
  return out;
}

bool is_ascii_space(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}
bool is_ascii_digit(char c) {
  return c >= '0' && c <= '9';
}

std::string_view trim_ascii_space(std::string_view s) {
  while (!s.empty() && is_ascii_space(s.front())) s.remove_prefix(1);
  while (!s.empty() && is_ascii_space(s.back())) s.remove_suffix(1);
  return s;
}

// Underscores may only stand between two digits ("1_000", "1.0_5e1_0"); they are then dropped.
std::optional<std::string> remove_underscores(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '_') {
      out.push_back(s[i]);
      continue;
    }
    const bool between_digits =
        i > 0 && is_ascii_digit(s[i - 1]) && i + 1 < s.size() && is_ascii_digit(s[i + 1]);
    if (!between_digits) return std::nullopt;
  }
  return out;
}

std::string_view without_leading_zeros(std::string_view digits) {
  while (digits.size() > 1 && digits.front() == '0') digits.remove_prefix(1);
  return digits;
}

BigInt make_big_int(bool negative, std::string_view digits) {
  BigInt n;
  n.digits = std::string(without_leading_zeros(digits));
  n.negative = negative && n.digits != "0";
  return n;
}

// Python's "%.200R": the repr cut after 200 characters.
std::string repr_cut(std::string_view s, std::size_t max_code_points) {
  const std::string full = repr(s);
  std::size_t pos = 0;
  for (std::size_t n = 0; n < max_code_points && pos < full.size(); ++n) {
    next_code_point(full, pos);
  }
  return full.substr(0, pos);
}

bool equals_ignoring_case(std::string_view s, std::string_view lower_word) {
  if (s.size() != lower_word.size()) return false;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const char c = s[i] >= 'A' && s[i] <= 'Z' ? static_cast<char>(s[i] + ('a' - 'A')) : s[i];
    if (c != lower_word[i]) return false;
  }
  return true;
}

// A decimal number split into its parts: sign, integer digits, fraction digits, exponent.
struct DecimalParts {
  bool negative = false;
  std::string_view integer, fraction;
  long long exponent = 0;  // saturated far beyond any double's range
};

std::optional<DecimalParts> split_decimal(std::string_view s) {
  DecimalParts parts;
  if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
    parts.negative = s.front() == '-';
    s.remove_prefix(1);
  }
  std::size_t i = 0;
  while (i < s.size() && is_ascii_digit(s[i])) ++i;
  parts.integer = s.substr(0, i);
  if (i < s.size() && s[i] == '.') {
    const std::size_t start = ++i;
    while (i < s.size() && is_ascii_digit(s[i])) ++i;
    parts.fraction = s.substr(start, i - start);
  }
  if (parts.integer.empty() && parts.fraction.empty()) return std::nullopt;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    bool negative_exponent = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative_exponent = s[i++] == '-';
    const std::size_t start = i;
    constexpr long long kSaturated = 1'000'000'000'000LL;
    for (; i < s.size() && is_ascii_digit(s[i]); ++i) {
      if (parts.exponent < kSaturated) parts.exponent = parts.exponent * 10 + (s[i] - '0');
    }
    if (i == start) return std::nullopt;
    if (negative_exponent) parts.exponent = -parts.exponent;
  }
  if (i != s.size()) return std::nullopt;
  return parts;
}

// The value of a decimal number, correctly rounded; overflow gives inf and underflow 0, as in
// Python, where std::from_chars only reports them as out of range.
std::optional<double> decimal_value_of(const DecimalParts& parts) {
  std::string normal;
  normal.reserve(parts.integer.size() + parts.fraction.size() + 24);
  normal += parts.integer.empty() ? std::string_view("0") : parts.integer;
  if (!parts.fraction.empty()) (normal += '.') += parts.fraction;
  (normal += 'e') += std::to_string(parts.exponent);
  double value = 0.0;
  const auto [end, error] = std::from_chars(normal.data(), normal.data() + normal.size(), value);
  if (error == std::errc::result_out_of_range) {
    // The decimal order of magnitude tells overflow from underflow.
    const std::string_view integer = without_leading_zeros(parts.integer);
    const std::size_t zeros = parts.fraction.find_first_not_of('0');
    long long order = 0;  // the value lies in [10^(order-1), 10^order)
    if (!integer.empty() && integer != "0") {
      order = static_cast<long long>(integer.size()) + parts.exponent;
    } else if (zeros != std::string_view::npos) {
      order = parts.exponent - static_cast<long long>(zeros);
    }
    value = order > 0 ? std::numeric_limits<double>::infinity() : 0.0;
  } else if (error != std::errc() || end != normal.data() + normal.size()) {
    return std::nullopt;  // not reached: the parts were checked digit by digit
  }
  return parts.negative ? -value : value;
}

std::optional<double> special_value(std::string_view s) {
  bool negative = false;
  if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
    negative = s.front() == '-';
    s.remove_prefix(1);
  }
  double value;
  if (equals_ignoring_case(s, "inf") || equals_ignoring_case(s, "infinity")) {
    value = std::numeric_limits<double>::infinity();
  } else if (equals_ignoring_case(s, "nan")) {
    value = std::numeric_limits<double>::quiet_NaN();
  } else {
    return std::nullopt;
  }
  return negative ? -value : value;
}

}  // namespace

BigInt big_int_from_ascii(std::string_view s) {
  const bool negative = !s.empty() && s.front() == '-';
  const std::string_view digits = negative ? s.substr(1) : s;
  bool all_digits = !digits.empty();
  for (char c : digits) all_digits = all_digits && is_ascii_digit(c);
  if (!all_digits) throw ValueError("invalid literal for int() with base 10: " + repr_cut(s, 200));
  return make_big_int(negative, digits);
}

BigInt big_int(long long value) {
  // Through unsigned arithmetic, so that the most negative value has a magnitude too.
  const bool negative = value < 0;
  unsigned long long magnitude = static_cast<unsigned long long>(value);
  if (negative) magnitude = 0 - magnitude;
  return make_big_int(negative, std::to_string(magnitude));
}

int compare(const BigInt& a, const BigInt& b) {
  if (a.negative != b.negative) return a.negative ? -1 : 1;
  int by_magnitude = 0;
  if (a.digits.size() != b.digits.size()) {
    by_magnitude = a.digits.size() < b.digits.size() ? -1 : 1;
  } else if (const int c = a.digits.compare(b.digits); c != 0) {
    by_magnitude = c < 0 ? -1 : 1;
  }
  return a.negative ? -by_magnitude : by_magnitude;
}

std::optional<BigInt> try_parse_int(std::string_view s) {
  const std::optional<std::string> ascii = to_ascii_form(s);
  if (!ascii) return std::nullopt;
  std::string_view t = trim_ascii_space(*ascii);
  bool negative = false;
  if (!t.empty() && (t.front() == '+' || t.front() == '-')) {
    negative = t.front() == '-';
    t.remove_prefix(1);
  }
  if (t.empty()) return std::nullopt;
  for (char c : t) {
    if (!is_ascii_digit(c) && c != '_') return std::nullopt;
  }
  const std::optional<std::string> digits = remove_underscores(t);
  if (!digits) return std::nullopt;
  return make_big_int(negative, *digits);
}

BigInt parse_int(std::string_view s) {
  if (std::optional<BigInt> n = try_parse_int(s)) return *std::move(n);
  throw ValueError("invalid literal for int() with base 10: " + repr_cut(s, 200));
}

std::optional<double> try_parse_float(std::string_view s) {
  std::optional<std::string> ascii = to_ascii_form(s);
  if (!ascii) return std::nullopt;
  if (ascii->find('_') != std::string::npos) {
    ascii = remove_underscores(*ascii);
    if (!ascii) return std::nullopt;
  }
  const std::string_view t = trim_ascii_space(*ascii);
  if (const std::optional<double> special = special_value(t)) return special;
  const std::optional<DecimalParts> parts = split_decimal(t);
  if (!parts) return std::nullopt;
  return decimal_value_of(*parts);
}

double parse_float(std::string_view s) {
  if (const std::optional<double> value = try_parse_float(s)) return *value;
  throw ValueError("could not convert string to float: " + repr(s));
}

}  // namespace text
