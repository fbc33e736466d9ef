// Checking a model file against the checksum beside it. XXH3 hashes the 4 MB model in a
// fraction of a millisecond, well within what a run of one line can spare. Tested by
// predict_class_test.cc.
#include "verbalist/predict_class_english/model_checksum.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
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

}  // namespace

text::platform::MappedFile map_checked_model(const std::filesystem::path& model) {
  std::error_code error;
  auto file =
      text::platform::MappedFile::open(model, text::platform::MappedFile::Reading::whole, error);
  if (!file) throw cannot_load(model, error.message());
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
      sum_path, text::platform::MappedFile::Reading::in_parts, error);
  if (!sum)
    throw fail("its checksum file " + sum_path.string() + " cannot be read: " + error.message());
  // A line break may have become "\r\n" where the file was checked out with Windows line ends.
  const std::string expected = checksum_line(model_bytes);
  std::string_view recorded = sum->bytes();
  if (recorded.ends_with("\r\n")) {
    recorded.remove_suffix(2);
  } else if (recorded.ends_with('\n')) {
    recorded.remove_suffix(1);
  }
  if (recorded != std::string_view(expected).substr(0, expected.size() - 1)) {
    throw fail("the model file is corrupt: its checksum does not match " + sum_path.string());
  }
}

}  // namespace verbalist
