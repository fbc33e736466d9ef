// English number words of integers of any size given as digit strings, in the raw format of
// the classic number-to-words converter: "one thousand, two hundred and thirty-four".
// Callers clean the words in their own ways (fix_number_words and subsets of it).
#pragma once

#include <string>
#include <string_view>

#include "text/numbers/parse.h"

namespace text {

// Cardinal words: "minus " for negatives, "zero" for 0. Throws OverflowError when |n| >= 10^306.
std::string cardinal_words(const BigInt& n);
// Ordinal words ("twenty-first", "zeroth"). Throws TypeError for a negative number (checked
// first), then OverflowError when n >= 10^306.
std::string ordinal_words(const BigInt& n);

// Convenience forms for an ASCII digit string with optional "-" (ValueError otherwise).
std::string cardinal_words(std::string_view ascii_integer);
std::string ordinal_words(std::string_view ascii_integer);
std::string cardinal_words(long long n);
std::string ordinal_words(long long n);

// Removes the commas, removes each " and" and turns each hyphen into a blank.
std::string fix_number_words(std::string_view words);

// "105" -> "one o five": one word per ASCII digit ("o" for 0), joined by single blanks.
// Characters that are not ASCII digits are skipped.
std::string digits_to_words(std::string_view digits);

}  // namespace text
