// The date verbaliser's year readers: «1984» -> «nineteen eighty four», «1990» as a decade
// -> «nineteen nineties». They live in the date module's own namespace: the address
// verbaliser has another `dateyear` that reads differently.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace verbalist::dates {

// A year reading: words, the argument unchanged when it is no integer, or no result
// (nullopt) for an integer of a form no rule covers. Joining no result into a text is a
// TypeError (year_text).
using YearReading = std::optional<std::string>;

// int() would accept the text: optional sign, digits, white space around them.
bool isinteger(std::string_view text);

// A year: «1905» -> «nineteen o five», «2100» -> «twenty-one hundred», «45» -> «nineteen
// forty five». Leading zeros are dropped before the length counts ("0905" reads as 905).
YearReading dateyear(std::string_view text);

// The decade word of 10, 20, ... 90 ("nineties"); a text that is no integer comes back
// unchanged, any other integer as its decimal form (the year readers never ask for one).
std::string ties(std::string_view text);

// A plural year or a decade: «1990» -> «nineteen nineties», «1985» -> «nineteen eighty
// fives». Leading zeros stay and count ("05" -> «o fives»).
YearReading yearpluss(std::string_view text);

// The text of a reading; no result is the TypeError Python gives for joining None.
const std::string& year_text(const YearReading& reading);

}  // namespace verbalist::dates
