// The encoding a program writes standard output in when it does not choose one itself, as
// Python's print does: UTF-8 on POSIX systems; on Windows the ANSI code page, which cannot
// represent every character.
#pragma once

#include <string>
#include <string_view>

namespace text::platform {

// `utf8` in the default output encoding. Throws ValueError naming the first character that
// encoding cannot represent, in Python's words.
std::string to_output_encoding(std::string_view utf8);

}  // namespace text::platform
