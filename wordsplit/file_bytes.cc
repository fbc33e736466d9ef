// Tested by count_file_test.cc.
#include "wordsplit/file_bytes.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <system_error>

#include "text/unicode/pystr.h"

namespace wordsplit {
namespace {

namespace fs = std::filesystem;

// Far above the 5 MB of the largest count file, and far below what a run can afford to read.
constexpr std::uint64_t kLargestFile = 64ull << 20;

[[noreturn]] void throw_os_error(const std::error_code& error, const fs::path& path) {
  const std::string shown = text::repr(fs::absolute(path).string());
  if (error == text::platform::not_a_regular_file()) {
    throw FileError("Not a regular file: " + shown);
  }
  if (error == std::errc::file_too_large) {
    std::error_code ignored;
    throw FileError("File too large: " + shown + " holds " +
                    std::to_string(fs::file_size(path, ignored)) + " bytes, more than the " +
                    std::to_string(kLargestFile >> 20) + " MiB a count file may hold");
  }
  // Python's number and words for the error: the system's error in its portable form.
  const std::error_condition condition = error.default_error_condition();
  const int code = condition.category() == std::generic_category() ? condition.value() : EIO;
  throw FileError("[Errno " + std::to_string(code) + "] " + std::strerror(code) + ": " + shown);
}

}  // namespace

FileBytes FileBytes::read(const fs::path& path) {
  std::error_code error;
  auto file = text::platform::MappedFile::open(path, text::platform::MappedFile::Reading::whole,
                                               error, kLargestFile);
  if (!file) throw_os_error(error, path);
  return FileBytes(std::move(*file));
}

}  // namespace wordsplit
