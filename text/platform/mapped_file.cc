// The moves of a mapped file and its errors, alike on every platform; opening, mapping,
// unmapping and searching are in the platform's own file.
#include "text/platform/mapped_file.h"

#include <string>
#include <utility>

namespace text::platform {
namespace {

class FileKindCategory : public std::error_category {
 public:
  const char* name() const noexcept override { return "file kind"; }
  std::string message(int) const override { return "not a regular file"; }
};

}  // namespace

std::error_code not_a_regular_file() {
  static const FileKindCategory category;
  return {1, category};
}

std::optional<MappedFile> MappedFile::open(const std::filesystem::path& path, Reading reading) {
  std::error_code ignored;
  return open(path, reading, ignored);
}

MappedFile::MappedFile(MappedFile&& other) noexcept
    : address_(std::exchange(other.address_, nullptr)),
      size_(std::exchange(other.size_, 0)),
      watch_(std::exchange(other.watch_, -1)) {}

MappedFile& MappedFile::operator=(MappedFile&& other) noexcept {
  if (this != &other) {
    unmap();
    address_ = std::exchange(other.address_, nullptr);
    size_ = std::exchange(other.size_, 0);
    watch_ = std::exchange(other.watch_, -1);
  }
  return *this;
}

MappedFile::~MappedFile() {
  unmap();
}

}  // namespace text::platform
