// The tidy-up of the joined pieces: nine rewrites in a fixed order, then a strip.
// Tested by cleanup_test.cc.
#pragma once

#include <string>
#include <string_view>

namespace wordsplit {

// "This is a test ." gives "This is a test."; "Dr . Smith is here " gives "Dr.Smith is here".
std::string cleanup(std::string_view joined);

}  // namespace wordsplit
