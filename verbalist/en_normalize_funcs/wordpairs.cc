// The spelling table, parsed from wordpairs.tsv (compiled in by the build) when the program
// is compiled: one pair a line, the British form, a tab, the American form. A form may end in
// a blank («catalogue »), which the table file keeps. A hash index, also built by the
// compiler, finds a form.
// Tested by tests/verbalist/words/wordpairs_test.cc.
#include "verbalist/en_normalize_funcs/wordpairs.h"

#include <array>
#include <cstdint>

#include "text/tsv_table.h"
#include "verbalist/en_normalize_funcs/wordpairs_tsv.h"

namespace verbalist {
namespace {

constexpr auto kPairs = [] {
  constexpr auto kRows = text::tsv_rows<kWordpairsTsv, 2>();
  std::array<WordPair, kRows.size()> pairs{};
  for (std::size_t i = 0; i < kRows.size(); ++i) pairs[i] = {kRows[i][0], kRows[i][1]};
  return pairs;
}();
constexpr std::size_t kPairCount = kPairs.size();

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
