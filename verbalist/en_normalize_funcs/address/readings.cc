/*
 * Turns the segments of an address token into spoken words and tidies the joined entry afterwards.
 * The rule chain takes its prefix, number and direction words from here, joins them with blanks
 * and passes the result through the clean-ups it needs. Nothing is kept between calls except
 * constant tables and the two regexes, which are built on first use.
 */
#include "verbalist/en_normalize_funcs/address/readings.h"

#include <array>
#include <utility>

#include "text/numbers/number_words.h"
#include "text/regex/regex.h"
#include "text/unicode/pystr.h"

namespace verbalist::address {
namespace {

// A third segment found here makes the rule chain read a number of three or more digits as a year,
// so the "us" row has an effect even though it maps to itself.
constexpr std::array<std::pair<std::string_view, std::string_view>, 9> kOrientation = {{
    {"e", "east"},
    {"w", "west"},
    {"n", "north"},
    {"s", "south"},
    {"ne", "northeast"},
    {"se", "southeast"},
    {"nw", "northwest"},
    {"sw", "southwest"},
    {"us", "us"},
}};

constexpr std::array<std::string_view, 10> kDigitWords = {"o",    "one", "two",   "three", "four",
                                                          "five", "six", "seven", "eight", "nine"};

}  // namespace

std::string prefix_reading(std::string_view first_segment) {
  const std::string lowered = text::lower(first_segment);
  return lowered.size() < 4 ? text::join_code_points(lowered) : lowered;
}

std::string number_words(std::string_view digits) {
  return text::cardinal_words(digits);
}

std::string digit_reading(std::string_view segment) {
  std::string out;
  for (const char c : segment) {
    if (!out.empty()) out += ' ';
    if (c >= '0' && c <= '9') {
      out += kDigitWords[c - '0'];
    } else {
      out += c;
    }
  }
  return out;
}

std::optional<std::string_view> orientation_word(std::string_view key) {
  for (const auto& [abbreviation, word] : kOrientation)
    if (abbreviation == key) return word;
  return std::nullopt;
}

std::string hyphens_to_blanks(std::string_view entry) {
  return text::replace_all(entry, "-", " ");
}

std::string zero_to_o(std::string_view entry) {
  static const text::Regex kZero(R"(\bzero\b)");
  return kZero.sub(entry, "o");
}

std::string and_removal(std::string_view entry) {
  static const text::Regex kAnd(R"( and\b)");
  // The blank before "and" is part of the match, so «one hundred and five» becomes «one hundred
  // five» with a single blank.
  return kAnd.sub(entry, "");
}

std::string without_commas(std::string_view entry) {
  return text::replace_all(entry, ",", "");
}

}  // namespace verbalist::address
