// The moves of a mapped file, alike on every platform; mapping, unmapping and searching are in
// the platform's own file.
#include "text/platform/mapped_file.h"

#include <utility>

namespace text::platform {

MappedFile::MappedFile(MappedFile&& other) noexcept
    : address_(std::exchange(other.address_, nullptr)), size_(std::exchange(other.size_, 0)) {}

MappedFile& MappedFile::operator=(MappedFile&& other) noexcept {
  if (this != &other) {
    unmap();
    address_ = std::exchange(other.address_, nullptr);
    size_ = std::exchange(other.size_, 0);
  }
  return *this;
}

MappedFile::~MappedFile() {
  unmap();
}

}  // namespace text::platform
