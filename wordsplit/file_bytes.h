// The bytes of a whole file, read in one go: mapped into memory where the system can map
// files, read into one buffer elsewhere. The count files are read once per run and the tables
// view into them, so mapping saves a copy and most of the page faults of loading.
#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "text/errors.h"

namespace wordsplit {

// An operating-system error on a file, worded as Python words it:
// "[Errno 2] No such file or directory: '/path/unigrams.txt'".
struct FileError : text::Error {
  explicit FileError(const std::string& message) : Error("OSError", message) {}
};

class FileBytes {
 public:
  // Throws FileError naming the file (its absolute path) when it cannot be opened or read.
  static FileBytes read(const std::filesystem::path& path);

  FileBytes(FileBytes&& other) noexcept;
  FileBytes& operator=(FileBytes&& other) noexcept;
  FileBytes(const FileBytes&) = delete;
  FileBytes& operator=(const FileBytes&) = delete;
  ~FileBytes();

  std::string_view view() const { return {data_, size_}; }

 private:
  FileBytes() = default;
  void release();

  const char* data_ = nullptr;
  std::size_t size_ = 0;
  bool mapped_ = false;
  std::unique_ptr<char[]> buffer_;  // when not mapped
};

}  // namespace wordsplit
