// The wordsplit command line: "--text TEXT" in, the segmented text out. Every failure after
// the command line is reported on standard output as one "[Exception Error]: " line, and the
// exit status is 0 then too: callers read that line. Only when standard output itself cannot
// be written is the failure reported on standard error, with status 1. Tested by
// program_test.cc.
#pragma once

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace wordsplit {

// What every failure's line starts with, the failing operation's message after it.
inline constexpr std::string_view kExceptionLine = "[Exception Error]:  ";

// `args` holds the program name first. Returns the exit status.
int run(const std::vector<std::string>& args, const std::filesystem::path& word_counts_folder,
        std::ostream& out, std::ostream& err);

// The same with the folder found by `find_word_counts_folder` once the command line is read:
// a failure to find it is reported as every other failure is.
using FolderFinder = std::function<std::filesystem::path()>;
int run(const std::vector<std::string>& args, const FolderFinder& find_word_counts_folder,
        std::ostream& out, std::ostream& err);

}  // namespace wordsplit
