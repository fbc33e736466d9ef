// A flat hash map from words to their counts, keyed by views into the loaded count files, so
// loading copies no key. Built for the half million lookups a long text needs, most of which
// miss. Tested by count_file_test.cc.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace wordsplit {

// The hash the table uses.
std::uint32_t hash_key(std::string_view key);

class CountTable {
 public:
  struct Entry {
    const char* data;
    std::uint32_t size;
    std::uint32_t hash;
    double count;
    std::string_view key() const { return {data, size}; }
  };
  static Entry make_entry(std::string_view key, double count) {
    return {key.data(), static_cast<std::uint32_t>(key.size()), hash_key(key), count};
  }

  // Adds the entries in order; a key that is already there takes the later count. The viewed
  // characters must outlive the table.
  void insert_all(std::vector<Entry> entries);

  // The count of `key`, or nullptr when `key` is not in the table.
  const double* find(std::string_view key) const;
  bool contains(std::string_view key) const { return find(key) != nullptr; }

  // The number of distinct keys.
  std::size_t size() const { return distinct_; }

 private:
  // A slot holds the entry index + 1 (0 marks an empty slot) and the key's hash, so that most
  // probes never touch the entry itself.
  struct Slot {
    std::uint32_t hash;
    std::uint32_t entry;
  };

  // New slots for the first `placed` entries.
  void rebuild(std::size_t capacity, std::size_t placed);
  // Gives the entry named by `incoming` a slot, or its count to the entry of the same key.
  void insert(Slot incoming);

  // Two bits per key in one word of a bit array a quarter the length of the slots: the word
  // of a key's home slot, the bits picked by a second mix of its hash. A key whose two bits
  // are not both set is missing, which answers most misses from the cache; and the words are
  // filled in slot order while the table is built.
  static std::uint64_t filter_bits(std::uint32_t hash) {
    const std::uint64_t spread = hash * 0x9E3779B97F4A7C15ull;
    return (1ull << ((spread >> 52) & 63)) | (1ull << ((spread >> 58) & 63));
  }
  std::uint64_t& filter_word(std::uint32_t hash) { return filter_[(hash & mask_) >> 2]; }
  bool may_hold(std::uint32_t hash) const {
    const std::uint64_t bits = filter_bits(hash);
    return (filter_[(hash & mask_) >> 2] & bits) == bits;
  }

  std::vector<std::uint64_t> filter_;
  std::vector<Slot> slots_;
  std::vector<Entry> entries_;  // may hold entries whose key came again later; no slot names those
  std::uint32_t mask_ = 0;
  std::size_t distinct_ = 0;
};

}  // namespace wordsplit
