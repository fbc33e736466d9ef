// Decoding, length, the negative-number test and repr() for command-line arguments.
#include "text/cli/arg_text.h"

#include <unicode/uchar.h>

#include <cstdio>

namespace text::cli {
namespace {

bool is_continuation(unsigned char b) {
  return (b & 0xC0) == 0x80;
}

// Decodes one well-formed sequence at `pos`; returns its length, or 0 when the byte at `pos`
// does not start one (overlong forms, encoded surrogates and values above U+10FFFF included).
std::size_t decode_one(std::string_view s, std::size_t pos, char32_t& out) {
  const auto b0 = static_cast<unsigned char>(s[pos]);
  if (b0 < 0x80) {
    out = b0;
    return 1;
  }
  std::size_t length = 0;
  char32_t value = 0;
  char32_t minimum = 0;
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    length = 2, value = b0 & 0x1F, minimum = 0x80;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    length = 3, value = b0 & 0x0F, minimum = 0x800;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    length = 4, value = b0 & 0x07, minimum = 0x10000;
  } else {
    return 0;
  }
  if (pos + length > s.size()) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    const auto b = static_cast<unsigned char>(s[pos + i]);
    if (!is_continuation(b)) return 0;
    value = (value << 6) | (b & 0x3F);
  }
  if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
  out = value;
  return length;
}

bool is_decimal_digit(char32_t c) {
  return u_charType(static_cast<UChar32>(c)) == U_DECIMAL_DIGIT_NUMBER;
}

// str.isprintable() of one character: everything but the "Other" and "Separator" categories,
// where the blank U+0020 is the one printable separator.
bool is_printable(char32_t c) {
  if (c == U' ') return true;
  switch (u_charType(static_cast<UChar32>(c))) {
    case U_CONTROL_CHAR:
    case U_FORMAT_CHAR:
    case U_SURROGATE:
    case U_PRIVATE_USE_CHAR:
    case U_UNASSIGNED:
    case U_LINE_SEPARATOR:
    case U_PARAGRAPH_SEPARATOR:
    case U_SPACE_SEPARATOR:
      return false;
    default:
      return true;
  }
}

void append_utf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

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
    const std::size_t length = decode_one(s, pos, c);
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
  while (i < chars.size() && is_decimal_digit(chars[i])) ++i, ++digits_before_point;
  if (i == chars.size()) return digits_before_point > 0;
  if (chars[i] != U'.') return false;
  ++i;
  if (i == chars.size()) return false;
  for (; i < chars.size(); ++i) {
    if (!is_decimal_digit(chars[i])) return false;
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
      append_utf8(out, c);
    }
  }
  out += static_cast<char>(quote);
  return out;
}

}  // namespace text::cli
