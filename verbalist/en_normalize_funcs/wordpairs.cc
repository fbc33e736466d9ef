// The spelling table, parsed from wordpairs.tsv (compiled in by the build) when the program
// is compiled: one pair a line, the British form, a tab, the American form. A form may end in
// a blank («catalogue »), so nothing but a carriage return is stripped. A hash index, also
// built by the compiler, finds a form.
// Tested by tests/verbalist/words/wordpairs_test.cc.
#include "verbalist/en_normalize_funcs/wordpairs.h"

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

// An open-addressing hash table of table positions by British form, filled when the program is
// compiled, so that a run neither sorts nor hashes the 1,732 pairs. A form that occurs twice
// keeps its first position, so a look-up finds the pair that comes first in the table.
using Position = std::uint16_t;
constexpr Position kNoPosition = UINT16_MAX;
static_assert(kPairCount < kNoPosition);
constexpr std::size_t kSlotCount = 4096;  // a power of two, over twice the pairs
static_assert(kSlotCount >= 2 * kPairCount);

constexpr std::size_t first_slot(std::string_view form) {
  std::uint32_t hash = 2166136261u;  // FNV-1a
  for (const char c : form) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
  return hash & (kSlotCount - 1);
}

constexpr std::array<Position, kSlotCount> index_pairs() {
  std::array<Position, kSlotCount> slots{};
  slots.fill(kNoPosition);
  for (std::size_t i = 0; i < kPairCount; ++i) {
    std::size_t slot = first_slot(kPairs[i].british);
    while (slots[slot] != kNoPosition && kPairs[slots[slot]].british != kPairs[i].british) {
      slot = (slot + 1) & (kSlotCount - 1);
    }
    if (slots[slot] == kNoPosition) slots[slot] = static_cast<Position>(i);
  }
  return slots;
}

constexpr std::array<Position, kSlotCount> kByBritish = index_pairs();

}  // namespace

std::span<const WordPair> wordpairs() {
  return kPairs;
}

std::optional<std::string_view> american_form(std::string_view british) {
  for (std::size_t slot = first_slot(british); kByBritish[slot] != kNoPosition;
       slot = (slot + 1) & (kSlotCount - 1)) {
    if (kPairs[kByBritish[slot]].british == british) return kPairs[kByBritish[slot]].american;
  }
  return std::nullopt;
}

}  // namespace verbalist
