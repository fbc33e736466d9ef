// The CARDINAL verbaliser: whole numbers with thousands commas and signs («-1,000»), Roman
// numerals in capitals («XIV»), a number with one further run of letters or digits read with
// "'s" («1990s» -> «one thousand nine hundred ninety's»), and numbers whose digit groups are
// split by blanks («5 000»). A token holding a point is read by the decimal verbaliser.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "text/numbers/number_words.h"
#include "text/numbers/parse.h"
#include "verbalist/en_normalize_funcs/reading_guard.h"
#include "verbalist/en_normalize_funcs/verbalisers.h"
#include "verbalist/tokens/ascii_chars.h"
#include "verbalist/tools_english/roman_numerals.h"

namespace verbalist::verbalisers {
namespace {

constexpr std::string_view kRomans = "MDCLXVI";
constexpr std::string_view kNumbers = "-0123456789";

// Words that say the size of the number before them: «5 million» keeps its "million".
constexpr std::array<std::string_view, 6> kMagnitudes = {"hundred", "thousand", "million",
                                                         "billion", "trillion", "quadrillion"};

bool in(std::string_view set, char c) {
  return set.find(c) != std::string_view::npos;
}

// The segment classes: number characters, Roman capitals, small ASCII letters; 0 for none.
int segment_class(char c) {
  if (c == '-' || c == ',' || is_ascii_digit(c)) return 1;
  if (in(kRomans, c)) return 2;
  if (is_ascii_lower(c)) return 3;
  return 0;
}

// The longest runs of one class, left to right.
std::vector<std::string> segments(std::string_view t) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < t.size();) {
    const int cls = segment_class(t[i]);
    if (cls == 0) {
      ++i;
      continue;
    }
    std::size_t end = i + 1;
    while (end < t.size() && segment_class(t[end]) == cls) ++end;
    out.emplace_back(t.substr(i, end - i));
    i = end;
  }
  return out;
}

template <class Drop>
std::string without(std::string_view s, Drop drop) {
  std::string out;
  for (const char c : s)
    if (!drop(c)) out += c;
  return out;
}

// The words of int(s), with "'s" appended before the clean-up when `plural`.
std::string words_of(std::string_view s, bool plural = false) {
  std::string words = text::cardinal_words(text::parse_int(s));
  if (plural) words += "'s";
  return text::fix_number_words(words);
}

std::string roman_words(std::string_view s, bool plural = false) {
  std::string words = text::cardinal_words(roman_to_arabic(s, /*as_written=*/true));
  if (plural) words += "'s";
  return text::fix_number_words(words);
}

Entry read_cardinal(const std::string& t) {
  const auto blanks = std::count(t.begin(), t.end(), ' ');
  if (t.find('.') != std::string::npos) return Entry::Text(text_of(decimal({t}).at(0)));

  const std::vector<std::string> seg = segments(t);
  if (seg.empty()) return Entry::Zero();
  const std::string& s = seg[0];
  const bool number = in(kNumbers, s[0]);
  const bool roman = in(kRomans, s[0]);

  if (seg.size() == 1) {
    if (number) {
      std::string digits = without(s, [](char c) { return c == ','; });
      if (!is_ascii_digit(digits.back())) digits.pop_back();  // one trailing hyphen
      return Entry::Text(words_of(digits));
    }
    if (roman) return Entry::Text(roman_words(s));
    return Entry::Zero();
  }
  if (seg.size() == 2) {
    if (number && blanks >= 1) {
      std::string words =
          words_of(without(t, [](char c) { return c == ' ' || is_ascii_letter(c); }));
      for (const auto magnitude : kMagnitudes) {
        if (seg[1] == magnitude) return Entry::Text(words + " " + seg[1]);
      }
      return Entry::Text(std::move(words));
    }
    if (number) return Entry::Text(words_of(without(s, [](char c) { return c == ','; }), true));
    if (roman) return Entry::Text(roman_words(s, true));
    return Entry::Zero();
  }
  if (blanks >= 2) return Entry::Text(words_of(without(t, [](char c) { return c == ' '; })));
  return Entry::Text(
      words_of(without(t, [](char c) { return c == ',' || c == ' ' || is_ascii_letter(c); })));
}

}  // namespace

Entries cardinal(TokenList tokens) {
  return read_each(tokens, Entry::Zero(), read_cardinal);
}

}  // namespace verbalist::verbalisers
