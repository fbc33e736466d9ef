// The pieces every reading of the TIME verbaliser is built from: the cut of a token into
// segments (runs of ASCII digits, runs of ASCII letters and dots), the segment kinds, and the
// shared spoken forms. Tested by tests/verbalist/time/time_test.cc.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "text/numbers/parse.h"

namespace verbalist::time_readings {

using Segments = std::vector<std::string>;

// The runs of ASCII digits and the runs of ASCII letters and dots of `token`, left to right;
// every other character only separates them: «12:00-est» -> «12», «00», «est».
Segments cut_segments(std::string_view token);

bool is_digit_segment(std::string_view segment);   // begins with an ASCII digit
bool is_letter_segment(std::string_view segment);  // begins with an ASCII letter
bool is_dot(std::string_view segment);             // exactly "."

// int() of a segment: its whole value, leading zeros ignored; a ValueError unless the
// segment is a run of digits (letters, ".pm").
text::BigInt value_of(std::string_view segment);
// low <= n <= high, on a value of any size.
bool between(const text::BigInt& n, int low, int high);

// The cardinal words as the number-words library writes them («one hundred and fifteen»,
// «twenty-one»), of a segment (a ValueError without digits) or of a computed value; an
// OverflowError from 10^306 on.
std::string number_words(std::string_view segment);
std::string number_words(const text::BigInt& n);

// Removes the dots of a letter segment, in place, and spells what is left:
// «p.m» -> «p m».
std::string spelled_letters(std::string& segment);
// "o" and the words of the last digit: «05» -> «o five», «012» -> «o two».
std::string o_minutes(std::string_view minutes);
// Exactly "1" or "01" takes the singular unit word; "001" and "0" do not.
bool singular_segment(std::string_view segment);
// Every hyphen of a finished reading becomes one blank; commas and "and" stay.
std::string hyphens_to_blanks(std::string_view reading);

}  // namespace verbalist::time_readings
