// The wordsplit command line: "--text TEXT" in, the segmented text out. Every failure after
// the command line is reported on standard output as one "[Exception Error]: " line, and the
// exit status is 0 then too: callers read that line. Only when standard output itself cannot
// be written is the failure reported on standard error, with status 1. Tested by
// program_test.cc.
#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace wordsplit {

// `args` holds the program name first. Returns the exit status.
int run(const std::vector<std::string>& args, const std::filesystem::path& word_counts_folder,
        std::ostream& out, std::ostream& err);

}  // namespace wordsplit
