// UTF-8 <-> code points, with the checks Python's strict "utf-8" codec makes: no overlong
// forms, no surrogates, nothing above U+10FFFF, no truncated sequences.
// Tested by tests/text/unicode/utf8_test.cc.
#include "text/unicode/utf8.h"

#include <cstdio>

#include "text/errors.h"

namespace text {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

enum class DecodeStatus { kOk, kInvalidStart, kInvalidContinuation, kTruncated };

struct Decoded {
  char32_t code_point;
  std::size_t length;  // bytes consumed; on error, the bytes that formed a valid prefix
  DecodeStatus status;
};

bool is_continuation(unsigned char b) {
  return (b & 0xC0) == 0x80;
}

// Decodes one code point at `pos` (< s.size()). The second byte's allowed range depends on the
// first byte; that is what rules out overlong forms, surrogates and values above U+10FFFF.
Decoded decode_one(std::string_view s, std::size_t pos) {
  const auto b0 = static_cast<unsigned char>(s[pos]);
  if (b0 < 0x80) return {b0, 1, DecodeStatus::kOk};
  std::size_t length;
  char32_t value;
  unsigned char low = 0x80, high = 0xBF;  // allowed range of the second byte
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    length = 2;
    value = b0 & 0x1F;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    length = 3;
    value = b0 & 0x0F;
    if (b0 == 0xE0) low = 0xA0;   // overlong below U+0800
    if (b0 == 0xED) high = 0x9F;  // surrogates U+D800..DFFF
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    length = 4;
    value = b0 & 0x07;
    if (b0 == 0xF0) low = 0x90;   // overlong below U+10000
    if (b0 == 0xF4) high = 0x8F;  // above U+10FFFF
  } else {
    return {kReplacement, 0, DecodeStatus::kInvalidStart};
  }
  for (std::size_t i = 1; i < length; ++i) {
    if (pos + i >= s.size()) return {kReplacement, i, DecodeStatus::kTruncated};
    const auto b = static_cast<unsigned char>(s[pos + i]);
    const bool in_range = i == 1 ? (b >= low && b <= high) : is_continuation(b);
    if (!in_range) return {kReplacement, i, DecodeStatus::kInvalidContinuation};
    value = (value << 6) | (b & 0x3F);
  }
  return {value, length, DecodeStatus::kOk};
}

// Python's wording: "'utf-8' codec can't decode byte 0xff in position 3: invalid start byte",
// or "bytes in position 0-1" when a valid prefix of a sequence came before the fault.
[[noreturn]] void throw_decode_error(std::string_view s, std::size_t pos, const Decoded& d) {
  const char* reason = d.status == DecodeStatus::kInvalidStart ? "invalid start byte"
                       : d.status == DecodeStatus::kInvalidContinuation
                           ? "invalid continuation byte"
                           : "unexpected end of data";
  std::string where;
  if (d.length > 1) {
    where = "bytes in position " + std::to_string(pos) + "-" + std::to_string(pos + d.length - 1);
  } else {
    char byte[8];
    std::snprintf(byte, sizeof byte, "0x%02x", static_cast<unsigned char>(s[pos]));
    where = "byte " + std::string(byte) + " in position " + std::to_string(pos);
  }
  throw ValueError("'utf-8' codec can't decode " + where + ": " + reason);
}

}  // namespace

bool is_valid_utf8(std::string_view s) {
  for (std::size_t pos = 0; pos < s.size();) {
    const Decoded d = decode_one(s, pos);
    if (d.status != DecodeStatus::kOk) return false;
    pos += d.length;
  }
  return true;
}

std::u32string decode_utf8(std::string_view s) {
  std::u32string out;
  out.reserve(s.size());
  for (std::size_t pos = 0; pos < s.size();) {
    const Decoded d = decode_one(s, pos);
    if (d.status != DecodeStatus::kOk) throw_decode_error(s, pos, d);
    out.push_back(d.code_point);
    pos += d.length;
  }
  return out;
}

void append_utf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c <= 0x10FFFF) {
    out.push_back(static_cast<char>(0xF0 | (c >> 18)));
    out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    append_utf8(out, kReplacement);  // not a code point: nothing valid to write
  }
}

std::string encode_utf8(std::u32string_view s) {
  std::string out;
  out.reserve(s.size());
  for (char32_t c : s) append_utf8(out, c);
  return out;
}

std::size_t code_point_count(std::string_view s) {
  std::size_t count = 0;
  for (char c : s) count += !is_continuation(static_cast<unsigned char>(c));
  return count;
}

std::size_t decode_sequence(std::string_view s, std::size_t pos, char32_t& c) {
  const Decoded d = decode_one(s, pos);
  if (d.status != DecodeStatus::kOk) return 0;
  c = d.code_point;
  return d.length;
}

// On ill-formed input this yields U+FFFD and moves past the bad bytes (at least one), so a
// caller's loop always ends and never reads out of range.
char32_t next_code_point(std::string_view s, std::size_t& pos) {
  if (pos >= s.size()) {
    pos = s.size();
    return kReplacement;
  }
  const Decoded d = decode_one(s, pos);
  pos += d.length == 0 ? 1 : d.length;
  return d.code_point;
}

}  // namespace text
