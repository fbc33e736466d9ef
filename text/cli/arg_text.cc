// Decoding, length, the negative-number test and repr() for command-line arguments.
#include "text/cli/arg_text.h"

#include "text/unicode/pystr.h"
#include "text/unicode/utf8.h"

namespace text::cli {

std::u32string decode_argument(std::string_view s) {
  std::u32string result;
  // Each step consumes at least one byte for one character, so this is enough room.
  result.reserve(s.size());
  for (std::size_t pos = 0; pos < s.size();) {
    char32_t c = 0;
    const std::size_t length = decode_sequence(s, pos, c);
    if (length == 0) {
      // Byte 0xFF becomes U+DCFF. ASCII bytes are well-formed by themselves, so the results start
      // at U+DC80. Moving on by one byte lets a valid sequence right after a stray byte still be
      // decoded.
      result += static_cast<char32_t>(0xDC00 + static_cast<unsigned char>(s[pos]));
      ++pos;
    } else {
      result += c;
      pos += length;
    }
  }
  return result;
}

std::size_t argument_length(std::string_view s) {
  return decode_argument(s).size();
}

bool looks_like_negative_number(std::string_view s) {
  std::u32string chars = decode_argument(s);
  // "$" of Python's re also matches just before a final line feed.
  if (!chars.empty() && chars.back() == U'\n') chars.pop_back();
  // A lone "-" is no number, nor is "-\n" once its line feed is gone.
  if (chars.size() < 2 || chars[0] != U'-') return false;
  std::size_t i = 1;
  std::size_t digits_before_point = 0;
  while (i < chars.size() && is_decimal(chars[i])) ++i, ++digits_before_point;
  if (i == chars.size()) return digits_before_point > 0;
  if (chars[i] != U'.') return false;
  ++i;
  // A point needs a digit after it but none before: "-5." fails, "-.5" passes.
  if (i == chars.size()) return false;
  for (; i < chars.size(); ++i) {
    if (!is_decimal(chars[i])) return false;
  }
  return true;
}

std::string python_repr(std::string_view s) {
  return repr(decode_argument(s));
}

}  // namespace text::cli
