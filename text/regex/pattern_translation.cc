// Python `re` syntax -> PCRE2 syntax. PCRE2 10.42 with UCP already reads most of Python's
// syntax the same way; what differs is rewritten here:
// - \w is letters, numbers and "_" but no combining marks, \d is Nd, \s is Python's 29 white
//   space code points; PCRE2's own classes follow its version, so they are spelled out.
// - \b \B are lookarounds over that \w; \B never matches in an empty string (Python 3.11).
// - A class holding \W or \S cannot be one PCRE2 class, so it becomes an alternation.
// - Under IGNORECASE Python treats i, I, İ and ı as one letter; PCRE2's case folding leaves
//   out the last two (the Turkic foldings), so they are added, with three rarer pairs that
//   Python also equates and Unicode 14 does not fold.
// - \v is the VT character, \Z the very end, "{,n}" means "{0,n}".
#include "text/regex/pattern_translation.h"

#include <iterator>
#include <stdexcept>
#include <utility>

namespace text::regex_internal {
namespace {

constexpr std::string_view kWordBody = R"(\p{L}\p{N}_)";
constexpr std::string_view kSpaceBody =
    R"(\x{9}-\x{d}\x{1c}-\x{20}\x{85}\x{a0}\x{1680}\x{2000}-\x{200a}\x{2028}\x{2029})"
    R"(\x{202f}\x{205f}\x{3000})";
constexpr std::string_view kBoundary =
    R"((?:(?<=[\p{L}\p{N}_])(?![\p{L}\p{N}_])|(?<![\p{L}\p{N}_])(?=[\p{L}\p{N}_])))";
constexpr std::string_view kNonBoundary =
    R"((?!\A\z)(?:(?<=[\p{L}\p{N}_])(?=[\p{L}\p{N}_])|(?<![\p{L}\p{N}_])(?![\p{L}\p{N}_])))";
// Letters that Python's IGNORECASE treats as one and PCRE2's case folding keeps apart.
constexpr std::u32string_view kExtraCaseGroups[] = {
    U"iI\u0130\u0131",  // i I İ ı
    U"\u0390\u1FD3",    // ΐ ΐ
    U"\u03B0\u1FE3",    // ΰ ΰ
    U"\uFB05\uFB06",    // ﬅ ﬆ
};
constexpr std::size_t kNoCaseGroup = std::size(kExtraCaseGroups);

std::size_t extra_case_group(char32_t c) {
  for (std::size_t g = 0; g < kNoCaseGroup; ++g)
    if (kExtraCaseGroups[g].find(c) != std::u32string_view::npos) return g;
  return kNoCaseGroup;
}

bool is_hex(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}
bool is_octal(char c) {
  return c >= '0' && c <= '7';
}
bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

std::size_t utf8_length(unsigned char lead) {
  if (lead < 0xC0) return 1;
  if (lead < 0xE0) return 2;
  if (lead < 0xF0) return 3;
  return 4;
}

char32_t decode_at(std::string_view s, std::size_t pos) {
  const auto lead = static_cast<unsigned char>(s[pos]);
  const std::size_t n = utf8_length(lead);
  if (n == 1 || pos + n > s.size()) return lead;
  char32_t c = lead & (0x7F >> n);
  for (std::size_t k = 1; k < n; ++k)
    c = (c << 6) | (static_cast<unsigned char>(s[pos + k]) & 0x3F);
  return c;
}

std::string hex_escape(char32_t c) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string digits;
  do {
    digits.insert(digits.begin(), kDigits[c & 0xF]);
    c >>= 4;
  } while (c != 0);
  return "\\x{" + digits + "}";
}

std::string case_group_body(std::size_t group) {
  std::string body;
  for (char32_t c : kExtraCaseGroups[group]) body += hex_escape(c);
  return body;
}

std::string case_group_class(std::size_t group) {
  std::string out(1, '[');
  out += case_group_body(group);
  out += ']';
  return out;
}

class Translator {
 public:
  Translator(std::string_view in, bool ignore_case) : in_(in), ignore_case_(ignore_case) {}

  TranslatedPattern run() {
    while (pos_ < in_.size()) {
      const char c = in_[pos_];
      if (c == '\\') {
        escape_outside_class();
      } else if (c == '[') {
        character_class();
      } else if (c == '(' && peek(1) == '?') {
        group_opening();
      } else if (c == '{' && peek(1) == ',') {
        brace();
      } else if (const std::size_t group = case_group_of(decode_at(in_, pos_));
                 group != kNoCaseGroup) {
        emit(case_group_class(group), pos_);
        pos_ += utf8_length(static_cast<unsigned char>(c));
      } else {
        copy_code_point();
      }
    }
    return std::move(out_);
  }

 private:
  char peek(std::size_t ahead) const {
    return pos_ + ahead < in_.size() ? in_[pos_ + ahead] : '\0';
  }

  std::size_t case_group_of(char32_t c) const {
    return ignore_case_ ? extra_case_group(c) : kNoCaseGroup;
  }

  void emit(std::string_view text, std::size_t from) {
    out_.pcre2.append(text);
    out_.origin.insert(out_.origin.end(), text.size(), from);
  }

  void copy_code_point() {
    const std::size_t n = utf8_length(static_cast<unsigned char>(in_[pos_]));
    emit(in_.substr(pos_, n), pos_);
    pos_ += n;
  }

  [[noreturn]] void fail(const std::string& message, std::size_t at) const {
    throw std::invalid_argument(message + " at position " + std::to_string(at));
  }

  // Reads exactly `count` hex digits after the escape letter at pos_+1; returns the value.
  char32_t hex_digits(std::size_t count) {
    const std::size_t start = pos_;
    char32_t value = 0;
    for (std::size_t k = 0; k < count; ++k) {
      const char h = peek(2 + k);
      if (!is_hex(h)) fail("incomplete escape " + std::string(in_.substr(start, 2 + k)), start);
      value = value * 16 + static_cast<char32_t>(h <= '9' ? h - '0' : (h | 0x20) - 'a' + 10);
    }
    if (value > 0x10FFFF) fail("bad escape " + std::string(in_.substr(start, 2 + count)), start);
    pos_ += 2 + count;
    return value;
  }

  // Octal escape starting at the digit at pos_+1 with up to `max_digits` digits.
  char32_t octal_digits(std::size_t max_digits) {
    const std::size_t start = pos_;
    std::size_t k = 0;
    char32_t value = 0;
    while (k < max_digits && is_octal(peek(1 + k))) value = value * 8 + (peek(1 + k++) - '0');
    if (value > 0377)
      fail("octal escape value " + std::string(in_.substr(start, 1 + k)) +
               " outside of range 0-0o377",
           start);
    pos_ += 1 + k;
    return value;
  }

  // The code point of a Python escape that stands for one character, or -1 when the escape
  // at pos_ is not one; consumes it when it is.
  long code_point_escape() {
    switch (peek(1)) {
      case 'u':
        return hex_digits(4);
      case 'U':
        return hex_digits(8);
      case 'x':
        return hex_digits(2);
      default:
        break;
    }
    // Python's one-letter character escapes; \v is VT here, a class in PCRE2.
    static constexpr std::pair<char, char32_t> kLetters[] = {{'a', 0x07}, {'f', 0x0C}, {'n', 0x0A},
                                                             {'r', 0x0D}, {'t', 0x09}, {'v', 0x0B}};
    for (const auto& [letter, value] : kLetters) {
      if (peek(1) == letter) {
        pos_ += 2;
        return value;
      }
    }
    return -1;
  }

  void escape_outside_class() {
    const std::size_t start = pos_;
    const char e = peek(1);
    std::string_view replacement;
    switch (e) {
      case 'w':
        replacement = R"([\p{L}\p{N}_])";
        break;
      case 'W':
        replacement = R"([^\p{L}\p{N}_])";
        break;
      case 'd':
        replacement = R"(\p{Nd})";
        break;
      case 'D':
        replacement = R"(\P{Nd})";
        break;
      case 'b':
        replacement = kBoundary;
        break;
      case 'B':
        replacement = kNonBoundary;
        break;
      case 'Z':
        replacement = R"(\z)";
        break;
      case 'N':
        fail("named characters (\\N{...}) are not supported", start);
      case 's':
      case 'S':
        emit(std::string(e == 's' ? "[" : "[^").append(kSpaceBody).append("]"), start);
        pos_ += 2;
        return;
      default:
        break;
    }
    if (!replacement.empty()) {
      emit(replacement, start);
      pos_ += 2;
      return;
    }
    if (const long c = code_point_escape(); c >= 0) {
      if (const std::size_t group = case_group_of(static_cast<char32_t>(c)); group != kNoCaseGroup)
        emit(case_group_class(group), start);
      else
        emit(hex_escape(static_cast<char32_t>(c)), start);
      return;
    }
    if (is_digit(e)) {
      digit_escape();
      return;
    }
    if (e == '\0' && pos_ + 1 >= in_.size()) fail("bad escape (end of pattern)", start);
    emit("\\", start);
    ++pos_;
    copy_code_point();
  }

  // \0, \012 and \123 are octal characters; \1 .. \99 refer back to a group.
  void digit_escape() {
    const std::size_t start = pos_;
    if (peek(1) == '0') {  // the 0 is the first of up to three octal digits
      emit(hex_escape(octal_digits(3)), start);
      return;
    }
    if (is_octal(peek(1)) && is_octal(peek(2)) && is_octal(peek(3))) {
      emit(hex_escape(octal_digits(3)), start);
      return;
    }
    std::size_t n = is_digit(peek(2)) ? 2 : 1;
    emit("\\g{" + std::string(in_.substr(pos_ + 1, n)) + "}", start);
    pos_ += 1 + n;
  }

  void group_opening() {
    const std::size_t start = pos_;
    const char kind = peek(2);
    std::size_t stop = pos_ + 2;  // one past the header to copy verbatim
    if (kind == 'P' || kind == '#' || kind == '(') {
      // (?P<name>  (?P=name)  (?#comment)  (?(group)
      const char close = (kind == 'P' && peek(3) == '<') ? '>' : ')';
      const std::size_t end = in_.find(close, pos_ + 3);
      stop = end == std::string_view::npos ? in_.size() : end + 1;
    } else if (kind == '<' && (peek(3) == '=' || peek(3) == '!')) {
      stop = pos_ + 4;
    } else if (kind == ':' || kind == '=' || kind == '!' || kind == '>') {
      stop = pos_ + 3;
    } else {
      // Inline flags: (?i) at the start turns IGNORECASE on for the whole pattern.
      std::size_t k = pos_ + 2;
      bool turns_on = true, ignore_case = false;
      while (k < in_.size() && in_[k] != ')' && in_[k] != ':') {
        if (in_[k] == '-') turns_on = false;
        if (in_[k] == 'i' && turns_on) ignore_case = true;
        ++k;
      }
      if (k < in_.size() && in_[k] == ')' && ignore_case) ignore_case_ = true;
      stop = k < in_.size() ? k + 1 : k;
    }
    emit(in_.substr(pos_, stop - pos_), start);
    pos_ = stop;
  }

  // "{,n}" and "{,}" are "{0,n}" and "{0,}" in Python; PCRE2 10.42 reads them literally.
  void brace() {
    std::size_t k = pos_ + 2;
    while (k < in_.size() && is_digit(in_[k])) ++k;
    if (k < in_.size() && in_[k] == '}') {
      emit("{0", pos_);
      ++pos_;
      return;
    }
    copy_code_point();
  }

  // One item of a class: appends it to `body`, or a negated class to `excluded`, and returns
  // its code point when it is a single character (-1 otherwise).
  long class_item(std::string& body, std::vector<std::string_view>& excluded) {
    const char c = in_[pos_];
    if (c == '[') {  // literal; escaped so that PCRE2 sees no POSIX class such as [:alpha:]
      body += "\\[";
      ++pos_;
      return '[';
    }
    if (c != '\\') {
      const char32_t cp = decode_at(in_, pos_);
      const std::size_t n = utf8_length(static_cast<unsigned char>(c));
      body.append(in_.substr(pos_, n));
      pos_ += n;
      return cp;
    }
    const char e = peek(1);
    switch (e) {
      case 'w':
        body += kWordBody;
        pos_ += 2;
        return -1;
      case 'd':
        body += R"(\p{Nd})";
        pos_ += 2;
        return -1;
      case 'D':
        body += R"(\P{Nd})";
        pos_ += 2;
        return -1;
      case 's':
        body += kSpaceBody;
        pos_ += 2;
        return -1;
      case 'W':
        excluded.push_back(kWordBody);
        pos_ += 2;
        return -1;
      case 'S':
        excluded.push_back(kSpaceBody);
        pos_ += 2;
        return -1;
      case 'b':
        body += R"(\x{8})";
        pos_ += 2;
        return 0x08;
      default:
        break;
    }
    if (const long cp = code_point_escape(); cp >= 0) {
      body += hex_escape(static_cast<char32_t>(cp));
      return cp;
    }
    if (is_octal(e)) {
      const char32_t cp = octal_digits(3);
      body += hex_escape(cp);
      return cp;
    }
    if (e == '\0' && pos_ + 1 >= in_.size()) fail("bad escape (end of pattern)", pos_);
    body += '\\';
    ++pos_;
    const char32_t cp = decode_at(in_, pos_);
    copy_into(body);
    return cp;
  }

  void copy_into(std::string& body) {
    const std::size_t n = utf8_length(static_cast<unsigned char>(in_[pos_]));
    body.append(in_.substr(pos_, n));
    pos_ += n;
  }

  void character_class() {
    const std::size_t start = pos_++;
    const bool negated = peek(0) == '^';
    if (negated) ++pos_;
    std::string body;
    std::vector<std::string_view> excluded;  // bodies of \W-like items: "not in [body]"
    bool touches_group[kNoCaseGroup] = {};
    bool first = true;
    bool closed = false;
    while (pos_ < in_.size()) {
      if (in_[pos_] == ']' && !first) {
        ++pos_;
        closed = true;
        break;
      }
      if (in_[pos_] == ']') {  // a "]" first in the class is a literal
        body += "\\]";
        ++pos_;
        first = false;
        continue;
      }
      first = false;
      const long low = class_item(body, excluded);
      long high = low;
      if (low >= 0 && peek(0) == '-' && peek(1) != ']' && pos_ + 1 < in_.size()) {
        body += '-';
        ++pos_;
        high = class_item(body, excluded);
      }
      for (std::size_t g = 0; g < kNoCaseGroup && low >= 0; ++g)
        for (char32_t c : kExtraCaseGroups[g])
          if (static_cast<long>(c) >= low && static_cast<long>(c) <= high) touches_group[g] = true;
    }
    if (!closed) fail("unterminated character set", start);
    for (std::size_t g = 0; g < kNoCaseGroup; ++g)
      if (ignore_case_ && touches_group[g]) body += case_group_body(g);
    emit(assemble_class(negated, body, excluded), start);
  }

  static std::string assemble_class(bool negated, const std::string& body,
                                    const std::vector<std::string_view>& excluded) {
    if (excluded.empty()) return std::string(negated ? "[^" : "[") + body + "]";
    std::string out = "(?:";
    if (!negated) {
      // In the class when in `body` or outside any excluded set.
      if (!body.empty()) out += "[" + body + "]|";
      for (std::size_t k = 0; k < excluded.size(); ++k) {
        if (k > 0) out += "|";
        out.append("[^").append(excluded[k]).append("]");
      }
    } else {
      // Not in `body` and inside every excluded set.
      if (!body.empty()) out += "(?![" + body + "])";
      for (std::size_t k = 0; k + 1 < excluded.size(); ++k)
        out.append("(?=[").append(excluded[k]).append("])");
      out.append("[").append(excluded.back()).append("]");
    }
    return out + ")";
  }

  std::string_view in_;
  bool ignore_case_;
  std::size_t pos_ = 0;
  TranslatedPattern out_;
};

}  // namespace

TranslatedPattern translate_pattern(std::string_view python_pattern, bool ignore_case) {
  return Translator(python_pattern, ignore_case).run();
}

}  // namespace text::regex_internal
