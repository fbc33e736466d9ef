// Decoding, length, the negative-number test and repr() for command-line arguments.
#include "text/cli/arg_text.h"

#include <cstdio>

#include "text/unicode/pystr.h"
#include "text/unicode/utf8.h"

namespace text::cli {
namespace {

void append_escape(std::string& out, const char* format, char32_t c) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, format, static_cast<unsigned>(c));
  out += buffer;
}

}  // namespace

std::u32string decode_argument(std::string_view s) {
  std::u32string result;
  result.reserve(s.size());
  for (std::size_t pos = 0; pos < s.size();) {
    char32_t c = 0;
    const std::size_t length = decode_sequence(s, pos, c);
    if (length == 0) {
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
  if (chars.size() < 2 || chars[0] != U'-') return false;
  std::size_t i = 1;
  std::size_t digits_before_point = 0;
  while (i < chars.size() && is_decimal(chars[i])) ++i, ++digits_before_point;
  if (i == chars.size()) return digits_before_point > 0;
  if (chars[i] != U'.') return false;
  ++i;
  if (i == chars.size()) return false;
  for (; i < chars.size(); ++i) {
    if (!is_decimal(chars[i])) return false;
  }
  return true;
}

std::string python_repr(std::string_view s) {
  const std::u32string chars = decode_argument(s);
  const bool has_single = chars.find(U'\'') != std::u32string::npos;
  const bool has_double = chars.find(U'"') != std::u32string::npos;
  const char32_t quote = (has_single && !has_double) ? U'"' : U'\'';
  std::string out(1, static_cast<char>(quote));
  for (char32_t c : chars) {
    if (c == quote || c == U'\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c == U'\t') {
      out += "\\t";
    } else if (c == U'\n') {
      out += "\\n";
    } else if (c == U'\r') {
      out += "\\r";
    } else if (c < 0x80 ? (c < 0x20 || c == 0x7F) : !is_printable(c)) {
      if (c <= 0xFF) {
        append_escape(out, "\\x%02x", c);
      } else if (c <= 0xFFFF) {
        append_escape(out, "\\u%04x", c);
      } else {
        append_escape(out, "\\U%08x", c);
      }
    } else {
      text::append_utf8(out, c);
    }
  }
  out += static_cast<char>(quote);
  return out;
}

}  // namespace text::cli
