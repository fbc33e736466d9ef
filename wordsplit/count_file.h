// Reading the segmenter's word-count files: "key TAB count" lines and plain word lists, read
// the way the counts were always read (UTF-8 text, universal line ends, the count as Python's
// float() takes it). Every error names the file. Tested by count_file_test.cc.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "text/errors.h"
#include "wordsplit/count_table.h"
#include "wordsplit/file_bytes.h"

namespace wordsplit {

// The whole file, checked to be UTF-8. Throws FileError when it cannot be read and ValueError
// when it is not UTF-8; both name the file.
FileBytes read_text_file(const std::filesystem::path& path);

// The entries of a count file, in file order. Each line must be cut by exactly one TAB into
// the key (kept exactly as written) and a count. Throws ValueError naming `file` and the line.
// With `keep`, every line is still read and checked, but only the entries whose key it accepts
// are returned.
using KeyFilter = std::function<bool(std::string_view key)>;
std::vector<CountTable::Entry> parse_count_lines(std::string_view text, const std::string& file,
                                                 const KeyFilter& keep = nullptr);

// str.splitlines(): the lines of `text` without their line ends.
std::vector<std::string_view> split_lines(std::string_view text);

}  // namespace wordsplit
