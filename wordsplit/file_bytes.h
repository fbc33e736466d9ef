// The bytes of a whole file, mapped into memory in one go. The count files are read once per
// run and the tables view into them, so mapping saves a copy and most of the page faults of
// loading.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

#include "text/errors.h"
#include "text/platform/mapped_file.h"

namespace wordsplit {

// An operating-system error on a file, worded as Python words it:
// "[Errno 2] No such file or directory: '/path/unigrams.txt'".
struct FileError : text::Error {
  explicit FileError(const std::string& message) : Error("OSError", message) {}
};

class FileBytes {
 public:
  // Throws FileError naming the file (its absolute path) when it cannot be opened or read, is
  // not a regular file (a FIFO is refused at once instead of waited on) or holds more than
  // 64 MiB (refused before it is read).
  static FileBytes read(const std::filesystem::path& path);

  std::string_view view() const { return file_.bytes(); }

 private:
  explicit FileBytes(text::platform::MappedFile file) : file_(std::move(file)) {}

  text::platform::MappedFile file_;
};

}  // namespace wordsplit
