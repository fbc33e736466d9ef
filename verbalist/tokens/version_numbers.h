// Version numbers as software writes them: an optional epoch and colon («2:»), a number with
// points, and after a hyphen its revision («9.0.2-1», «2:1.8.4-2», «5.3.3-1ubuntu2»). The hyphen
// starts a revision only after a number with two or more points or after an epoch; after a
// number with one point it is a range or a sign, as anywhere else («1.5-2»).
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace verbalist {

struct VersionParts {
  std::string_view epoch;     // ASCII digits, or empty
  std::string_view number;    // ASCII digits joined by single points
  std::string_view revision;  // ASCII letters, digits and points, or empty
};

// `token` taken apart when the whole of it is a version with an epoch or a revision.
std::optional<VersionParts> split_version(std::string_view token);

// The byte positions of the hyphens in `line` that start the revision of a version.
std::vector<std::size_t> revision_hyphens(std::string_view line);

}  // namespace verbalist
