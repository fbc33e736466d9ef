// wordsplit writes its result in the platform's default encoding for standard output, not in
// UTF-8 of its own choosing: on POSIX systems that is UTF-8; on Windows it is the ANSI code
// page, which cannot represent every character.
#pragma once

#include <string>
#include <string_view>

namespace wordsplit {

// `utf8` in the default output encoding. Throws ValueError naming the first character that
// encoding cannot represent.
std::string to_output_encoding(std::string_view utf8);

}  // namespace wordsplit
