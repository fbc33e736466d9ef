// The readings of the TIME verbaliser, one entry point per number of segments. Each reads the
// segments of one lower-cased token (and may clean its letter segments in place) and returns
// the reading before its hyphens become blanks, or nothing when no rule reads the token.
// A segment read as a number that holds no digits is a ValueError.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "verbalist/en_normalize_funcs/time/segments.h"

namespace verbalist::time_readings {

using Reading = std::optional<std::string>;

Reading read_two_segments(Segments& seg);
Reading read_three_segments(Segments& seg, std::size_t colons);
Reading read_four_segments(Segments& seg, std::size_t colons);
Reading read_five_segments(Segments& seg);

// The four-segment reading of a dotted clock time with one run of letters («10.30pm»).
Reading dotted_reading(Segments& seg);
// «1:30:15» -> «one hour thirty minutes and fifteen seconds»: the first three segments with
// their unit words, each singular for exactly "1" or "01".
std::string hours_minutes_seconds(const Segments& seg);

}  // namespace verbalist::time_readings
