// The address verbaliser's year reading: a road or house number read the way a year is
// spoken (1905 «nineteen o five», 1200 «twelve hundred», 2009 «two thousand nine», 405 «four
// o five»). The date verbaliser has a year reading of its own with other rules.
// Tested by tests/verbalist/address/address_test.cc.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace verbalist::address {

// The words for the integer `a` is written as (leading zeros are dropped first); `a` itself,
// unchanged, when it does not read as an integer («abc»); no result for a number of five or
// more digits that is not a multiple of 100 («12345»). Throws OverflowError for a number too
// large for its quotient by 100 to be held in a double.
std::optional<std::string> dateyear(std::string_view a);

// The text of a year reading, to be joined to other words: no result cannot be joined
// (TypeError, as joining None is in Python).
const std::string& joinable(const std::optional<std::string>& reading);

}  // namespace verbalist::address
