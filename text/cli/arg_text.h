// Character-level helpers of the command-line parser. Arguments arrive as bytes that need not be
// valid UTF-8, so every byte that does not start a well-formed sequence counts as one character of
// its own, U+DC80..U+DCFF, as Python's surrogateescape decoding of the command line gives it.
// Tested by argparse_test.cc.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace text::cli {

// The characters of `s`, invalid bytes mapped to U+DC80..U+DCFF.
std::u32string decode_argument(std::string_view s);

// len() of the argument as Python counts it.
std::size_t argument_length(std::string_view s);

// True for "-5", "-2.5", "-.5" (any script's decimal digits), also with one final "\n".
bool looks_like_negative_number(std::string_view s);

// repr() of the argument: "'x'", "' x'", "\"it's\"", "'a\\nb'", "'\\udcff'" for a stray byte.
std::string python_repr(std::string_view s);

}  // namespace text::cli
