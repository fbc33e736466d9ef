// Tested by count_file_test.cc.
#include "wordsplit/count_table.h"

#include <algorithm>
#include <cstring>

namespace wordsplit {
namespace {

constexpr std::uint64_t kMultiplier = 0x9E3779B97F4A7C15ull;

std::uint64_t mix(std::uint64_t x) {
  x ^= x >> 32;
  x *= 0xD6E8FEB86659FD93ull;
  x ^= x >> 32;
  return x;
}

std::uint64_t load(const char* p, std::size_t n) {
  std::uint64_t v = 0;
  std::memcpy(&v, p, n);
  return v;
}

}  // namespace

// Keys are short (most under 16 bytes), so the first and the last eight bytes, which may
// overlap, cover them in one mixing step.
std::uint32_t hash_key(std::string_view key) {
  const char* p = key.data();
  std::size_t n = key.size();
  std::uint64_t h = n * kMultiplier;
  while (n > 16) {
    h = mix(h ^ load(p, 8)) * kMultiplier;
    p += 8;
    n -= 8;
  }
  std::uint64_t a = 0;
  std::uint64_t b = 0;
  if (n >= 8) {
    a = load(p, 8);
    b = load(p + n - 8, 8);
  } else if (n > 0) {
    a = load(p, n);
  }
  return static_cast<std::uint32_t>(mix(h ^ a ^ (b * kMultiplier)) >> 32);
}

void CountTable::rebuild(std::size_t capacity, std::size_t placed) {
  slots_.assign(capacity, Slot{0, 0});
  mask_ = static_cast<std::uint32_t>(capacity - 1);
  filter_.assign(std::max<std::size_t>(1, capacity / 4), 0);
  for (std::uint32_t i = 0; i < placed; ++i)
    filter_word(entries_[i].hash) |= filter_bits(entries_[i].hash);
  // The first entry of a key holds its slot; later ones of the same key hold none.
  for (std::uint32_t i = 0; i < placed; ++i) {
    std::uint32_t s = entries_[i].hash & mask_;
    while (slots_[s].entry != 0) {
      if (slots_[s].hash == entries_[i].hash &&
          entries_[slots_[s].entry - 1].key() == entries_[i].key())
        break;
      s = (s + 1) & mask_;
    }
    if (slots_[s].entry == 0) slots_[s] = Slot{entries_[i].hash, i + 1};
  }
}

void CountTable::insert(Slot incoming) {
  std::uint32_t s = incoming.hash & mask_;
  for (; slots_[s].entry != 0; s = (s + 1) & mask_) {
    if (slots_[s].hash != incoming.hash) continue;
    Entry& old = entries_[slots_[s].entry - 1];
    const Entry& entry = entries_[incoming.entry - 1];
    if (old.key() == entry.key()) {
      old.count = entry.count;  // the later line wins
      return;
    }
  }
  slots_[s] = incoming;
  filter_word(incoming.hash) |= filter_bits(incoming.hash);
  ++distinct_;
}

void CountTable::insert_all(std::vector<Entry> entries) {
  const std::size_t first = entries_.size();
  if (entries_.empty()) {
    entries_ = std::move(entries);
  } else {
    entries_.insert(entries_.end(), entries.begin(), entries.end());
  }
  std::size_t capacity = 16;
  while (capacity * 2 < entries_.size() * 3) capacity *= 2;  // at most two thirds full
  if (capacity > slots_.size()) rebuild(capacity, first);

  // The slots are far too many for the cache, so the new entries go in by regions of the slot
  // array: a stable counting sort on the top bits of their home slot, then one region after
  // the other. Entries of one key share a home slot, so they keep their file order.
  constexpr std::uint32_t kRegionBits = 8;
  std::uint32_t slot_bits = 0;
  while ((std::size_t{1} << slot_bits) < slots_.size()) ++slot_bits;
  const std::uint32_t shift = slot_bits > kRegionBits ? slot_bits - kRegionBits : 0;
  std::vector<std::uint32_t> region_start((1u << kRegionBits) + 1, 0);
  for (std::size_t i = first; i < entries_.size(); ++i) {
    ++region_start[((entries_[i].hash & mask_) >> shift) + 1];
  }
  for (std::size_t r = 1; r < region_start.size(); ++r) region_start[r] += region_start[r - 1];
  std::vector<Slot> ordered(entries_.size() - first);
  for (std::size_t i = first; i < entries_.size(); ++i) {
    const std::uint32_t region = (entries_[i].hash & mask_) >> shift;
    ordered[region_start[region]++] = Slot{entries_[i].hash, static_cast<std::uint32_t>(i + 1)};
  }
  for (const Slot& incoming : ordered) insert(incoming);
}

const double* CountTable::find(std::string_view key) const {
  if (slots_.empty()) return nullptr;
  const std::uint32_t hash = hash_key(key);
  if (!may_hold(hash)) return nullptr;
  for (std::uint32_t s = hash & mask_; slots_[s].entry != 0; s = (s + 1) & mask_) {
    if (slots_[s].hash != hash) continue;
    const Entry& e = entries_[slots_[s].entry - 1];
    if (e.key() == key) return &e.count;
  }
  return nullptr;
}

}  // namespace wordsplit
