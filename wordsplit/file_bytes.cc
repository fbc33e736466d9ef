// Tested by count_file_test.cc.
#include "wordsplit/file_bytes.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <utility>

#include "text/unicode/pystr.h"

#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
// Selects the mapping version of read() and the munmap() call in release(). Without it, read()
// fills buffer_ and mapped_ stays false.
#define WORDSPLIT_MAP_FILES 1
#endif

namespace wordsplit {
namespace {

namespace fs = std::filesystem;

// The code comes in as an argument because a caller that still holds a descriptor closes it first,
// and close() may overwrite errno.
[[noreturn]] void throw_os_error(int code, const fs::path& path) {
  throw FileError("[Errno " + std::to_string(code) + "] " + std::strerror(code) + ": " +
                  text::repr(fs::absolute(path).string()));
}

}  // namespace

// The source is left empty, so its destructor unmaps nothing. The bytes themselves do not move, so
// views taken before the move stay valid; Segmenter::load_files relies on this when it stores a
// file whose entries already point into it.
FileBytes::FileBytes(FileBytes&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)),
      size_(std::exchange(other.size_, 0)),
      mapped_(std::exchange(other.mapped_, false)),
      buffer_(std::move(other.buffer_)) {}

FileBytes& FileBytes::operator=(FileBytes&& other) noexcept {
  if (this != &other) {
    // The old mapping must go first: once data_ and size_ are overwritten, nothing could unmap it.
    release();
    data_ = std::exchange(other.data_, nullptr);
    size_ = std::exchange(other.size_, 0);
    mapped_ = std::exchange(other.mapped_, false);
    buffer_ = std::move(other.buffer_);
  }
  return *this;
}

FileBytes::~FileBytes() {
  release();
}

void FileBytes::release() {
#ifdef WORDSPLIT_MAP_FILES
  // munmap() needs the address and length from read(), so it runs before the fields are reset.
  if (mapped_) munmap(const_cast<char*>(data_), size_);
#endif
  mapped_ = false;
  data_ = nullptr;
  size_ = 0;
  buffer_.reset();
}

#ifdef WORDSPLIT_MAP_FILES

FileBytes FileBytes::read(const fs::path& path) {
  const int fd = ::open(path.c_str(), O_RDONLY);
  if (fd < 0) throw_os_error(errno, path);
  struct stat status {};
  if (::fstat(fd, &status) != 0 || S_ISDIR(status.st_mode)) {
    // A directory can be opened read-only, hence its own check. `status` starts zeroed, so after a
    // failed fstat() S_ISDIR is false and errno is used.
    const int code = S_ISDIR(status.st_mode) ? EISDIR : errno;
    ::close(fd);
    throw_os_error(code, path);
  }
  FileBytes file;
  file.size_ = static_cast<std::size_t>(status.st_size);
  // mmap() refuses a length of zero; an empty file stays unmapped and view() is empty.
  if (file.size_ > 0) {
    int flags = MAP_PRIVATE;
#ifdef MAP_POPULATE
    flags |= MAP_POPULATE;  // one call instead of a page fault per page
#endif
    void* data = ::mmap(nullptr, file.size_, PROT_READ, flags, fd, 0);
    if (data == MAP_FAILED) {
      const int code = errno;
      ::close(fd);
      throw_os_error(code, path);
    }
    file.data_ = static_cast<const char*>(data);
    // The mapping outlives the descriptor closed below; release() ends it.
    file.mapped_ = true;
  }
  ::close(fd);
  return file;
}

#else

FileBytes FileBytes::read(const fs::path& path) {
  std::error_code ec;
  const fs::file_status status = fs::status(path, ec);
  if (!fs::exists(status)) throw_os_error(ENOENT, path);
  if (fs::is_directory(status)) throw_os_error(EISDIR, path);
  // Clears any stale code, so that a stream failure that sets no errno falls back to EACCES or
  // EIO.
  errno = 0;
  std::ifstream in(path, std::ios::binary);
  if (!in) throw_os_error(errno != 0 ? errno : EACCES, path);
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  in.seekg(0, std::ios::beg);
  // tellg() gives -1 on failure, which the cast to size_t would turn into a huge length.
  if (size < 0) throw_os_error(errno != 0 ? errno : EIO, path);
  FileBytes file;
  file.size_ = static_cast<std::size_t>(size);
  file.buffer_ = std::make_unique_for_overwrite<char[]>(file.size_);
  if (!in.read(file.buffer_.get(), size)) throw_os_error(errno != 0 ? errno : EIO, path);
  file.data_ = file.buffer_.get();
  return file;
}

#endif

}  // namespace wordsplit
