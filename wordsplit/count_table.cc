#include "wordsplit/count_table.h"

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

}  // namespace

std::uint32_t hash_key(std::string_view key) {
  std::uint64_t h = key.size() * kMultiplier;
  const char* p = key.data();
  std::size_t n = key.size();
  while (n >= 8) {
    std::uint64_t v;
    std::memcpy(&v, p, 8);
    h = mix(h ^ v) * kMultiplier;
    p += 8;
    n -= 8;
  }
  std::uint64_t v = 0;
  if (n > 0) std::memcpy(&v, p, n);
  return static_cast<std::uint32_t>(mix(h ^ v) >> 32);
}

void CountTable::rebuild(std::size_t capacity, std::size_t placed) {
  slots_.assign(capacity, Slot{0, 0});
  mask_ = static_cast<std::uint32_t>(capacity - 1);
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

void CountTable::insert_at(std::uint32_t index) {
  const Entry& entry = entries_[index];
  std::uint32_t s = entry.hash & mask_;
  for (; slots_[s].entry != 0; s = (s + 1) & mask_) {
    Entry& old = entries_[slots_[s].entry - 1];
    if (slots_[s].hash == entry.hash && old.key() == entry.key()) {
      old.count = entry.count;  // the later line wins
      return;
    }
  }
  slots_[s] = Slot{entry.hash, index + 1};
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
  while (capacity < entries_.size() * 2) capacity *= 2;
  if (capacity > slots_.size()) rebuild(capacity, first);
  // Fetch the slot of a later entry while the earlier ones go in: the slots are far too many
  // for the cache, and the entries are independent.
  constexpr std::size_t kAhead = 16;
  for (std::size_t i = first; i < entries_.size(); ++i) {
#if defined(__GNUC__)
    if (i + kAhead < entries_.size())
      __builtin_prefetch(&slots_[entries_[i + kAhead].hash & mask_]);
#endif
    insert_at(static_cast<std::uint32_t>(i));
  }
}

const double* CountTable::find(std::string_view key) const {
  if (slots_.empty()) return nullptr;
  const std::uint32_t hash = hash_key(key);
  for (std::uint32_t s = hash & mask_; slots_[s].entry != 0; s = (s + 1) & mask_) {
    if (slots_[s].hash != hash) continue;
    const Entry& e = entries_[slots_[s].entry - 1];
    if (e.key() == key) return &e.count;
  }
  return nullptr;
}

}  // namespace wordsplit
