// Roman numerals: the one conversion to integers, and the tokenizer's rewrite that reads the
// capital numerals of a line as ordinals («Louis XIV» -> «Louis the fourteenth»).
#pragma once

#include <string>
#include <string_view>

namespace verbalist {

// «XIV» -> 14, «IIX» -> 10, "" -> 0. Each letter is upper-cased first unless `as_written`,
// in which case a small letter is unknown. An unknown letter is a KeyError.
long long roman_to_arabic(std::string_view number, bool as_written = false);

std::string roman_to_words(std::string_view line);

}  // namespace verbalist
