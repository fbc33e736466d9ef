// Python's str.strip/split/join/replace/count on UTF-8. Searching for a UTF-8 substring byte
// by byte finds exactly the code-point matches, since no character's encoding starts inside
// another's; only the stripping sets and empty patterns need code points.
// Tested by tests/text/unicode/pystr_test.cc.
#include "text/unicode/pystr.h"

#include <unicode/uchar.h>

#include <cstdint>
#include <cstdio>

#include "text/errors.h"
#include "text/unicode/utf8.h"

namespace text {
namespace {

bool is_continuation(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Byte offset where the code point that ends at `end` starts.
std::size_t previous_start(std::string_view s, std::size_t end) {
  // Needs `end` > 0, or the subtraction wraps around; right_end calls this only while `end` >
  // `begin`.
  std::size_t start = end - 1;
  while (start > 0 && is_continuation(s[start])) --start;
  return start;
}

// Byte offset of the first code point that `strip_it` rejects, or s.size() when it accepts them
// all.
template <typename Strip>
std::size_t left_end(std::string_view s, Strip strip_it) {
  std::size_t pos = 0;
  while (pos < s.size()) {
    // next_code_point moves its argument, so a copy is advanced and `pos` takes the new offset
    // only once the code point is known to be stripped.
    std::size_t next = pos;
    if (!strip_it(next_code_point(s, next))) break;
    pos = next;
  }
  return pos;
}

// Walks back from the end and stops at `begin`, which must lie on a code point boundary. For a
// string of two blanks left_end gives 2, the loop here never runs, and strip gets the length 2 - 2
// = 0.
template <typename Strip>
std::size_t right_end(std::string_view s, std::size_t begin, Strip strip_it) {
  std::size_t end = s.size();
  while (end > begin) {
    const std::size_t start = previous_start(s, end);
    std::size_t pos = start;
    if (!strip_it(next_code_point(s, pos))) break;
    end = start;
  }
  return end;
}

// The lambda owns the decoded set, so `chars` is decoded once and need not outlive the call. An
// empty set strips nothing; ill-formed `chars` throw ValueError from decode_utf8.
auto in_set(std::string_view chars) {
  return [set = decode_utf8(chars)](char32_t c) { return set.find(c) != std::u32string::npos; };
}

// is_space is overloaded for a character and a string, so its bare name could not be deduced as a
// template argument.
auto space = [](char32_t c) { return is_space(c); };

}  // namespace

// The result is a view into `s` and lives no longer than its storage. For " é " (4 bytes) `begin`
// is 1 and the right end 3, which leaves the 2 bytes of «é».
std::string_view strip(std::string_view s) {
  const std::size_t begin = left_end(s, space);
  return s.substr(begin, right_end(s, begin, space) - begin);
}
std::string_view lstrip(std::string_view s) {
  return s.substr(left_end(s, space));
}
std::string_view rstrip(std::string_view s) {
  return s.substr(0, right_end(s, 0, space));
}

std::string_view strip(std::string_view s, std::string_view chars) {
  const auto strip_it = in_set(chars);
  const std::size_t begin = left_end(s, strip_it);
  return s.substr(begin, right_end(s, begin, strip_it) - begin);
}
std::string_view lstrip(std::string_view s, std::string_view chars) {
  return s.substr(left_end(s, in_set(chars)));
}
std::string_view rstrip(std::string_view s, std::string_view chars) {
  return s.substr(0, right_end(s, 0, in_set(chars)));
}

// Empty or all-blank input gives no pieces, whereas the overload with a separator gives at least
// one.
std::vector<std::string> split(std::string_view s) {
  std::vector<std::string> pieces;
  std::size_t pos = 0;
  while (pos < s.size()) {
    std::size_t after = pos;
    if (is_space(next_code_point(s, after))) {
      pos = after;
      continue;
    }
    const std::size_t start = pos;
    // The code point just read is not white space, so the piece has at least one character and the
    // scan goes on after it.
    pos = after;
    while (pos < s.size()) {
      std::size_t next = pos;
      if (is_space(next_code_point(s, next))) break;
      pos = next;
    }
    pieces.emplace_back(s.substr(start, pos - start));
  }
  return pieces;
}

std::vector<std::string> split(std::string_view s, std::string_view sep) {
  // find would match an empty separator at `start` itself and `start` would never advance, so the
  // loop below would not end.
  if (sep.empty()) throw ValueError("empty separator");
  std::vector<std::string> pieces;
  std::size_t start = 0;
  for (std::size_t hit; (hit = s.find(sep, start)) != std::string_view::npos;) {
    pieces.emplace_back(s.substr(start, hit - start));
    start = hit + sep.size();
  }
  // The rest is added even when empty, so n separators give n + 1 pieces: "a,,b," cut at "," gives
  // "a", "", "b", "".
  pieces.emplace_back(s.substr(start));
  return pieces;
}

std::string join(const std::vector<std::string>& pieces, std::string_view sep) {
  std::string out;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    if (i > 0) out += sep;
    out += pieces[i];
  }
  return out;
}

std::string join_code_points(std::string_view s, std::string_view sep) {
  std::string out;
  // An upper bound, reached by no input: it allows a separator for each byte, but one is written
  // only between code points.
  out.reserve(s.size() * (1 + sep.size()));
  for (std::size_t pos = 0; pos < s.size();) {
    const std::size_t start = pos;
    next_code_point(s, pos);
    if (start > 0) out += sep;
    out += s.substr(start, pos - start);
  }
  return out;
}

// An empty `old_text` matches before every code point and at the end, as in Python.
std::string replace_all(std::string_view s, std::string_view old_text, std::string_view new_text) {
  std::string out;
  if (old_text.empty()) {
    // One copy here and one after each code point: "ab" with "-" gives "-a-b-", and an empty `s`
    // gives "-".
    out += new_text;
    for (std::size_t pos = 0; pos < s.size();) {
      const std::size_t start = pos;
      next_code_point(s, pos);
      out += s.substr(start, pos - start);
      out += new_text;
    }
    return out;
  }
  std::size_t start = 0;
  for (std::size_t hit; (hit = s.find(old_text, start)) != std::string_view::npos;) {
    out += s.substr(start, hit - start);
    out += new_text;
    // The search goes on in `s`, not in `out`, so inserted text is never replaced again: "aaa"
    // with "aa" -> "b" gives "ba".
    start = hit + old_text.size();
  }
  out += s.substr(start);
  return out;
}

std::size_t count(std::string_view s, std::string_view sub) {
  // The extra one is the match at the end, in step with the copies replace_all inserts for an
  // empty pattern.
  if (sub.empty()) return code_point_count(s) + 1;
  std::size_t n = 0;
  for (std::size_t hit = s.find(sub); hit != std::string_view::npos;
       hit = s.find(sub, hit + sub.size())) {
    ++n;
  }
  return n;
}

std::string repr(std::string_view s) {
  std::u32string chars;
  chars.reserve(s.size());
  // decode_utf8 would throw on ill-formed bytes; this loop lets a diagnostic show them.
  for (std::size_t pos = 0; pos < s.size();) chars.push_back(next_code_point(s, pos));
  return repr(chars);
}

std::string repr(std::u32string_view chars) {
  const bool has_single = chars.find(U'\'') != std::u32string_view::npos;
  const bool has_double = chars.find(U'"') != std::u32string_view::npos;
  // Double quotes are used only when they save escaping: a text with both kinds is put in single
  // quotes, and only its single quotes are escaped.
  const char quote = has_single && !has_double ? '"' : '\'';
  std::string out(1, quote);
  for (const char32_t c : chars) {
    // The longest escape, \U with eight digits, takes 11 bytes with its terminator.
    char escaped[16];
    if (c == static_cast<char32_t>(quote) || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c == '\t') {
      out += "\\t";
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c < 0x20 || c == 0x7F) {
      std::snprintf(escaped, sizeof escaped, "\\x%02x", static_cast<unsigned>(c));
      out += escaped;
    } else if (c < 0x7F || is_printable(c)) {
      append_utf8(out, c);
    } else {
      const char* format = c <= 0xFF ? "\\x%02x" : c <= 0xFFFF ? "\\u%04x" : "\\U%08x";
      std::snprintf(escaped, sizeof escaped, format, static_cast<unsigned>(c));
      out += escaped;
    }
  }
  out += quote;
  return out;
}

// str.isprintable() for one character: everything but the categories Cc Cf Cs Co Cn Zl Zp and
// Zs other than the ASCII space.
bool is_printable(char32_t c) {
  // Must come before the mask test, since the blank is itself in category Zs.
  if (c == ' ') return true;
  constexpr std::uint32_t kUnprintable = U_GC_CC_MASK | U_GC_CF_MASK | U_GC_CS_MASK | U_GC_CO_MASK |
                                         U_GC_CN_MASK | U_GC_ZL_MASK | U_GC_ZP_MASK | U_GC_ZS_MASK;
  // The macro yields a single bit for the character's category, so one AND tests it against all
  // the excluded ones.
  return (U_GET_GC_MASK(static_cast<UChar32>(c)) & kUnprintable) == 0;
}

}  // namespace text
