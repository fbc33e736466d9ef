// The command line as UTF-8 strings. On Windows the wide command line is converted; elsewhere
// the bytes are passed through as given (checking them is up to each program).
#pragma once

#include <string>
#include <vector>

namespace text::platform {

// All arguments, the program name first.
std::vector<std::string> utf8_arguments(int argc, char** argv);

}  // namespace text::platform
