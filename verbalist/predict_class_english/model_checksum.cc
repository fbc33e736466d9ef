// Checking a model file against the checksum beside it. XXH3 hashes the 4 MB model in a
// fraction of a millisecond, well within what a run of one line can spare. Tested by
// predict_class_test.cc.
#include "verbalist/predict_class_english/model_checksum.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "text/platform/mapped_file.h"

#define XXH_INLINE_ALL
#include <xxhash.h>

namespace verbalist {

#ifdef VERBALIST_MODEL_HASH_AVX2
std::uint64_t model_hash_avx2(const void* bytes, std::size_t size);
#endif

namespace {

std::uint64_t model_hash(std::string_view bytes) {
#ifdef VERBALIST_MODEL_HASH_AVX2
  static const bool avx2 = __builtin_cpu_supports("avx2");
  if (avx2) return model_hash_avx2(bytes.data(), bytes.size());
#endif
  return XXH3_64bits(bytes.data(), bytes.size());
}

std::runtime_error cannot_load(const std::filesystem::path& model, const std::string& why) {
  return std::runtime_error("cannot load the class model " + model.string() + ": " + why);
}

// Far above the 4 MB model, and far below what hashing and loading can afford: a larger file is
// refused before any of it is read.
constexpr std::uint64_t kLargestModel = 64ull << 20;
// A checksum line with a file name after it fits in this many bytes many times over.
constexpr std::uint64_t kLargestChecksumFile = 4096;

// Why `path` could not be mapped, in words: a file over its cap is given its size and `cap`.
std::string unmapped_reason(const std::filesystem::path& path, const std::error_code& error,
                            const std::string& cap) {
  if (error != std::errc::file_too_large) return error.message();
  std::error_code ignored;
  return "it holds " + std::to_string(std::filesystem::file_size(path, ignored)) +
         " bytes, more than " + cap;
}

bool is_hex_digit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

bool is_hash_digits(std::string_view text) {
  return text.size() == 16 && std::all_of(text.begin(), text.end(), is_hex_digit);
}

// The 16 hexadecimal digits a checksum file records, or nothing when it is not one of the
// forms it may take: the digits alone as the trainer writes them, the digits followed by two
// blanks and a file name, or the checksum tool's own line "XXH3 (FILE) = digits"; each may end
// in one line break.
std::optional<std::string_view> recorded_hash(std::string_view recorded) {
  // A line break may have become "\r\n" where the file was checked out with Windows line ends.
  if (recorded.ends_with("\r\n")) {
    recorded.remove_suffix(2);
  } else if (recorded.ends_with('\n')) {
    recorded.remove_suffix(1);
  }
  if (recorded.find_first_of("\r\n") != std::string_view::npos) return std::nullopt;
  constexpr std::string_view kToolStart = "XXH3 (";
  constexpr std::string_view kToolEnd = ") = ";
  if (recorded.starts_with(kToolStart) && recorded.size() > kToolStart.size() + 16 &&
      recorded.substr(0, recorded.size() - 16).ends_with(kToolEnd)) {
    recorded.remove_prefix(recorded.size() - 16);
  } else if (recorded.size() > 18 && recorded.substr(16, 2) == "  ") {
    recorded = recorded.substr(0, 16);
  }
  if (!is_hash_digits(recorded)) return std::nullopt;
  return recorded;
}

bool same_digits(std::string_view a, std::string_view b) {
  auto lower = [](char c) { return c >= 'A' && c <= 'F' ? static_cast<char>(c + 32) : c; };
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [&](char x, char y) { return lower(x) == lower(y); });
}

}  // namespace

text::platform::MappedFile map_checked_model(const std::filesystem::path& model) {
  std::error_code error;
  auto file = text::platform::MappedFile::open(model, text::platform::MappedFile::Reading::whole,
                                               error, kLargestModel);
  if (!file)
    throw cannot_load(model, unmapped_reason(model, error,
                                             "the " + std::to_string(kLargestModel >> 20) +
                                                 " MiB a model may hold"));
  check_model_checksum(model, file->bytes());
  return std::move(*file);
}

std::filesystem::path checksum_path(const std::filesystem::path& model) {
  std::filesystem::path sum = model;
  sum += ".sum";
  return sum;
}

std::string checksum_line(std::string_view model_bytes) {
  const std::uint64_t hash = model_hash(model_bytes);
  char digits[17];
  std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(hash));
  return std::string(digits) + "\n";
}

void check_model_checksum(const std::filesystem::path& model, std::string_view model_bytes) {
  const std::filesystem::path sum_path = checksum_path(model);
  auto fail = [&](const std::string& why) { return cannot_load(model, why); };
  std::error_code error;
  const auto sum = text::platform::MappedFile::open(
      sum_path, text::platform::MappedFile::Reading::in_parts, error, kLargestChecksumFile);
  if (!sum) {
    throw fail("its checksum file " + sum_path.string() + " cannot be read: " +
               unmapped_reason(sum_path, error,
                               "the " + std::to_string(kLargestChecksumFile) +
                                   " bytes a checksum file may hold"));
  }
  const std::string expected = checksum_line(model_bytes);
  const std::optional<std::string_view> recorded = recorded_hash(sum->bytes());
  if (!recorded || !same_digits(*recorded, std::string_view(expected).substr(0, 16))) {
    throw fail("the model file is corrupt: its checksum does not match " + sum_path.string());
  }
}

}  // namespace verbalist
