// The spelling table, parsed from wordpairs.tsv (compiled in by the build) when the program
// is compiled: one pair a line, the British form, a tab, the American form. A form may end in
// a blank («catalogue »), so nothing but a carriage return is stripped. A sorted index, built
// on the first look-up, finds a form by binary search.
// Tested by tests/verbalist/words/wordpairs_test.cc.
#include "verbalist/en_normalize_funcs/wordpairs.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <stdexcept>

#include "verbalist/en_normalize_funcs/wordpairs_tsv.h"

namespace verbalist {
namespace {

constexpr std::size_t count_lines(std::string_view tsv) {
  std::size_t lines = 0;
  for (std::size_t at = 0; at < tsv.size(); ++lines) {
    const std::size_t end = tsv.find('\n', at);
    at = end == std::string_view::npos ? tsv.size() : end + 1;
  }
  return lines;
}

constexpr std::size_t kPairCount = count_lines(kWordpairsTsv);

constexpr std::array<WordPair, kPairCount> parse_pairs(std::string_view tsv) {
  std::array<WordPair, kPairCount> pairs{};
  for (WordPair& pair : pairs) {
    const std::size_t end = tsv.find('\n');
    std::string_view line = tsv.substr(0, end);
    tsv.remove_prefix(end == std::string_view::npos ? tsv.size() : end + 1);
    if (line.ends_with('\r')) line.remove_suffix(1);  // a checkout with Windows line ends
    const std::size_t tab = line.find('\t');
    if (tab == std::string_view::npos)  // at compile time: the build fails
      throw std::logic_error("wordpairs.tsv: a line without a tab");
    pair = {line.substr(0, tab), line.substr(tab + 1)};
  }
  return pairs;
}

constexpr std::array<WordPair, kPairCount> kPairs = parse_pairs(kWordpairsTsv);

// Table positions ordered by British form, and among equal forms by position, so that the
// first one found is the one that comes first in the table. Sorted on first use rather than by
// the compiler: some compilers give up on a sort this long in a constant expression.
using Position = std::uint16_t;
static_assert(kPairCount <= UINT16_MAX);

std::array<Position, kPairCount> sorted_positions() {
  std::array<Position, kPairCount> positions{};
  for (std::size_t i = 0; i < kPairCount; ++i) positions[i] = static_cast<Position>(i);
  std::sort(positions.begin(), positions.end(), [](Position a, Position b) {
    return kPairs[a].british != kPairs[b].british ? kPairs[a].british < kPairs[b].british : a < b;
  });
  return positions;
}

const std::array<Position, kPairCount>& by_british() {
  static const std::array<Position, kPairCount> positions = sorted_positions();
  return positions;
}

}  // namespace

std::span<const WordPair> wordpairs() {
  return kPairs;
}

std::optional<std::string_view> american_form(std::string_view british) {
  const auto& sorted = by_british();
  const auto it =
      std::lower_bound(sorted.begin(), sorted.end(), british,
                       [](Position p, std::string_view form) { return kPairs[p].british < form; });
  if (it == sorted.end() || kPairs[*it].british != british) return std::nullopt;
  return kPairs[*it].american;
}

}  // namespace verbalist
