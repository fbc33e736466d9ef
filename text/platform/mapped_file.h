// A file's bytes mapped read-only into memory: a large data file of which a run reads only a
// little costs neither a copy nor the reading of the rest.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>

namespace text::platform {

class MappedFile {
 public:
  // How much of the file the caller is going to read: all of it is brought in with the
  // mapping, which saves a page fault for every few pages.
  enum class Reading { in_parts, whole };

  // The file at `path`, or nothing when it cannot be opened or mapped. Only a regular file is
  // mapped: a FIFO, device or folder is refused without waiting for a writer or reading it.
  static std::optional<MappedFile> open(const std::filesystem::path& path,
                                        Reading reading = Reading::in_parts);
  // The same; on failure `error` says why: the system's error, std::errc::is_a_directory for a
  // folder, not_a_regular_file() for any other file that is not a regular one, or
  // std::errc::file_too_large for a file of more than `largest` bytes, which is refused before
  // any of it is mapped or read.
  static std::optional<MappedFile> open(const std::filesystem::path& path, Reading reading,
                                        std::error_code& error, std::uint64_t largest = UINT64_MAX);

  MappedFile(MappedFile&& other) noexcept;
  MappedFile& operator=(MappedFile&& other) noexcept;
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;
  ~MappedFile();

  // Valid while this object lives; the address does not change when it is moved.
  std::string_view bytes() const { return {static_cast<const char*>(address_), size_}; }

 private:
  MappedFile(const void* address, std::size_t size, int watch)
      : address_(address), size_(size), watch_(watch) {}
  void unmap();

  const void* address_ = nullptr;  // null for an empty file, which needs no mapping
  std::size_t size_ = 0;
  int watch_ = -1;  // the mapping's place among those a shrinking file is reported for
};

// How a run ends when a file it has mapped shrinks under it (another program cuts it short or
// rewrites it, as an ordinary copy over it does): reading its lost pages would otherwise kill
// the program by a signal without a word. `prefix`, "the file PATH changed while it was being
// read" and a line break are written to standard output (`to_standard_output`) or standard
// error, and the program exits with `exit_status`. Called once, at the start of main; where
// the system does not let a mapped file shrink, it does nothing.
void end_run_when_a_mapped_file_shrinks(bool to_standard_output, std::string_view prefix,
                                        int exit_status);

// The error of a file that exists but is neither a regular file nor a folder (a FIFO, a device,
// a socket); its message is "not a regular file".
std::error_code not_a_regular_file();

// Where `needle` first occurs in `haystack`, or std::string_view::npos: the platform's fastest
// search for a short needle in a long text.
std::size_t find_bytes(std::string_view haystack, std::string_view needle);

}  // namespace text::platform
