// The end record is found from the archive's end, as the zip library finds it. Tested through
// english_words_test.cc.
#include "verbalist/tokenize_text_english/zip_directory.h"

#include <cstddef>

namespace verbalist::zip {
namespace {

constexpr std::string_view kEndRecord = "PK\x05\x06";
constexpr std::string_view kZip64Locator = "PK\x06\x07";
constexpr std::string_view kZip64EndRecord = "PK\x06\x06";
constexpr std::size_t kEndRecordSize = 22;
constexpr std::size_t kZip64LocatorSize = 20;
constexpr std::size_t kZip64EndRecordSize = 56;
constexpr std::size_t kLongestComment = 0xFFFF;

// The little-endian number of `width` bytes at `at` in `bytes`, which holds them.
std::uint64_t number_at(std::string_view bytes, std::size_t at, std::size_t width) {
  std::uint64_t value = 0;
  for (std::size_t i = width; i-- > 0;) {
    value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  }
  return value;
}

// The zip64 end record's count of entries, when the locator before the end record at `end`
// points at one.
std::optional<std::uint64_t> zip64_entry_count(std::string_view bytes, std::size_t end) {
  if (end < kZip64LocatorSize) return std::nullopt;
  const std::size_t locator = end - kZip64LocatorSize;
  if (bytes.substr(locator, 4) != kZip64Locator) return std::nullopt;
  const std::uint64_t record = number_at(bytes, locator + 8, 8);
  if (record > bytes.size() - kZip64EndRecordSize) return std::nullopt;
  const auto at = static_cast<std::size_t>(record);
  if (bytes.substr(at, 4) != kZip64EndRecord) return std::nullopt;
  return number_at(bytes, at + 32, 8);
}

}  // namespace

std::optional<std::uint64_t> declared_entry_count(std::string_view bytes) {
  if (bytes.size() < kEndRecordSize) return std::nullopt;
  const std::size_t last = bytes.size() - kEndRecordSize;
  const std::size_t first = last > kLongestComment ? last - kLongestComment : 0;
  for (std::size_t at = last + 1; at-- > first;) {
    if (bytes.substr(at, 4) != kEndRecord) continue;
    const std::uint64_t entries = number_at(bytes, at + 10, 2);
    if (entries == 0xFFFF) {
      if (auto wide = zip64_entry_count(bytes, at)) return wide;
    }
    return entries;
  }
  return std::nullopt;
}

}  // namespace verbalist::zip
