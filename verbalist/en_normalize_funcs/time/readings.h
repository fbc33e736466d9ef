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

}  // namespace verbalist::time_readings
