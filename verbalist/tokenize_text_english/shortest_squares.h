// The shortest square at every position of a text: the least L such that the L characters
// from there are followed at once by the same L characters. The rewrite that reduces repeated
// runs of marks asks it at every position of a stretch of marks.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace verbalist {

// For each position i of `s`, the least L >= 1 with s[i, i+L) == s[i+L, i+2L); 0 where there
// is none. O(n log n) in time, O(n log n) in memory words.
std::vector<std::uint32_t> shortest_squares(std::u32string_view s);

}  // namespace verbalist
