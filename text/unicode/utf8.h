// UTF-8 <-> code points. Lengths, indexes and per-character walks in the programs are in code
// points, as Python counts them; these are the only conversions.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace text {

// True when `s` is well-formed UTF-8 (no surrogates, no overlong forms, nothing above U+10FFFF).
bool is_valid_utf8(std::string_view s);

// The code points of `s`. Throws ValueError naming the byte offset when `s` is not valid UTF-8.
std::u32string decode_utf8(std::string_view s);

std::string encode_utf8(std::u32string_view s);
void append_utf8(std::string& out, char32_t c);

// len(s) in Python: the number of code points of valid UTF-8 `s`.
std::size_t code_point_count(std::string_view s);

// The length of the well-formed sequence that starts at byte `pos` (< s.size()), its code point
// stored in `c`; 0 when the bytes there start none (stray, overlong, surrogate, truncated).
std::size_t decode_sequence(std::string_view s, std::size_t pos, char32_t& c);

// Decodes the code point that starts at byte `pos` of valid UTF-8 `s` and moves `pos` past it.
// On ill-formed bytes it returns U+FFFD and moves past them; at the end it returns U+FFFD.
char32_t next_code_point(std::string_view s, std::size_t& pos);

}  // namespace text
