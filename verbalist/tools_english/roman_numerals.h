// Roman numerals: the one conversion to integers, and the tokenizer's rewrite that reads the
// capital numerals of a line as ordinals («Louis XIV» -> «Louis the fourteenth»).
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace verbalist {

struct RomanNumeral {
  char letter;
  int value;
};

// numerals: the seven letters with their values, largest first.
inline constexpr std::array<RomanNumeral, 7> numerals{{
    {'M', 1000},
    {'D', 500},
    {'C', 100},
    {'L', 50},
    {'X', 10},
    {'V', 5},
    {'I', 1},
}};

// «XIV» -> 14, «IIX» -> 10, "" -> 0. Each letter is upper-cased first unless `as_written`,
// in which case a small letter is unknown. An unknown letter is a KeyError.
long long roman_to_arabic(std::string_view number, bool as_written = false);

// The line's capital numerals of two or more letters, each filling its blank-separated piece,
// read as "the" and the ordinal; the pieces joined by single blanks.
std::string roman_to_words(std::string_view line);

}  // namespace verbalist
