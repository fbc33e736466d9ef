// Main and Lorentz's divide and conquer: a square either lies within one half of a stretch, left
// to the halves, or crosses the middle. The crossing squares of one half-length start in one
// interval of positions, found from four Z arrays of the halves, so each level of the recursion
// costs linear time. The least half-length at each position is taken over all the intervals
// with a sparse table of range minima, filled in O(1) per interval and read out at the end.
// Tested by tests/verbalist/rewrites/char_rewrites_test.cc.
#include "verbalist/tokenize_text_english/shortest_squares.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <limits>
#include <string>

namespace verbalist {
namespace {

using Index = std::uint32_t;
constexpr Index kNone = std::numeric_limits<Index>::max();
// Joins two texts for one Z array; equal to no character, since the texts are decoded UTF-8.
constexpr char32_t kSeparator = 0xFFFFFFFF;

// z[k]: the length of the longest common prefix of s and s[k..]; z[0] = |s|.
void z_array(const std::u32string& s, std::vector<Index>& z) {
  const std::size_t n = s.size();
  z.assign(n, 0);
  if (n == 0) return;
  z[0] = static_cast<Index>(n);
  for (std::size_t k = 1, left = 0, right = 0; k < n; ++k) {
    std::size_t length = 0;
    if (k < right) length = std::min<std::size_t>(right - k, z[k - left]);
    while (k + length < n && s[length] == s[k + length]) ++length;
    z[k] = static_cast<Index>(length);
    if (k + length > right) {
      left = k;
      right = k + length;
    }
  }
}

class SquareFinder {
 public:
  explicit SquareFinder(std::u32string_view s)
      : s_(s), levels_(std::bit_width(std::max<std::size_t>(s.size(), 1))) {
    tags_.assign(levels_, std::vector<Index>(s.size(), kNone));
  }

  std::vector<Index> run() {
    find(0, s_.size());
    return spread_minima();
  }

 private:
  // The squares of s_[lo, hi).
  void find(std::size_t lo, std::size_t hi) {
    if (hi - lo < 2) return;
    const std::size_t m = lo + (hi - lo) / 2;
    crossing(lo, m, hi);
    find(lo, m);
    find(m, hi);
  }

  // The squares of s_[lo, hi) that hold both s_[m - 1] and s_[m]. For half-length l, the square
  // at p needs s_[j] == s_[j + l] for every j in [p, p + l).
  void crossing(std::size_t lo, std::size_t mid, std::size_t hi) {
    const std::u32string_view u = s_.substr(lo, mid - lo), v = s_.substr(mid, hi - mid);
    const std::u32string ru(u.rbegin(), u.rend()), rv(v.rbegin(), v.rend());
    // Signed, as some bounds below fall before the text's start.
    const auto m = static_cast<std::ptrdiff_t>(mid);
    const auto nu = static_cast<std::ptrdiff_t>(u.size()),
               nv = static_cast<std::ptrdiff_t>(v.size());

    // First half reaching m - 1 or beyond (p + l >= m): matches run back from m - 1 against
    // m - 1 + l (k1, at most l) and on from m against m + l (k2).
    z_array(std::u32string(v), z_v_);
    z_array(ru + kSeparator + rv, z_joined_);
    for (std::ptrdiff_t l = 1; l <= nv; ++l) {
      const std::ptrdiff_t k1 = z_joined_[nu + 1 + nv - l];
      const std::ptrdiff_t k2 = l < nv ? z_v_[l] : 0;
      const std::ptrdiff_t first = m - k1;
      const std::ptrdiff_t last = std::min(m - 1, m - l + k2);
      if (first <= last) note(first, last, l);
    }
    // Second half starting before m (p + l < m): the same with the halves' roles swapped; the
    // start of the second half, c = p + l, lies in [m - l + 1, m - 1].
    z_array(ru, z_v_);
    z_array(std::u32string(v) + kSeparator + std::u32string(u), z_joined_);
    for (std::ptrdiff_t l = 1; l < nu; ++l) {
      const std::ptrdiff_t k1 = z_v_[l];
      const std::ptrdiff_t k2 = z_joined_[nv + 1 + nu - l];
      const std::ptrdiff_t first = std::max(m - k1, m - l + 1);
      const std::ptrdiff_t last = std::min(m - 1, m - l + k2);
      if (first <= last) note(first - l, last - l, l);
    }
  }

  // Half-length l is a square at every position of [first, last]: two overlapping blocks of a
  // power-of-two length cover the interval.
  void note(std::ptrdiff_t first, std::ptrdiff_t last, std::ptrdiff_t l) {
    const auto count = static_cast<std::size_t>(last - first + 1);
    const int level = std::bit_width(count) - 1;
    const auto value = static_cast<Index>(l);
    Index& a = tags_[level][first];
    Index& b = tags_[level][last + 1 - (std::ptrdiff_t{1} << level)];
    a = std::min(a, value);
    b = std::min(b, value);
  }

  std::vector<Index> spread_minima() {
    const std::size_t n = s_.size();
    for (int level = levels_ - 1; level > 0; --level) {
      const std::size_t half = std::size_t{1} << (level - 1);
      std::vector<Index>& below = tags_[level - 1];
      for (std::size_t i = 0; i + 2 * half <= n; ++i) {
        const Index value = tags_[level][i];
        below[i] = std::min(below[i], value);
        below[i + half] = std::min(below[i + half], value);
      }
    }
    std::vector<Index> shortest = std::move(tags_[0]);
    for (Index& value : shortest) {
      if (value == kNone) value = 0;
    }
    return shortest;
  }

  std::u32string_view s_;
  int levels_;
  std::vector<std::vector<Index>> tags_;  // tags_[k][i]: a bound for all of [i, i + 2^k)
  std::vector<Index> z_v_, z_joined_;     // scratch, reused across the recursion
};

}  // namespace

std::vector<std::uint32_t> shortest_squares(std::u32string_view s) {
  return SquareFinder(s).run();
}

}  // namespace verbalist
