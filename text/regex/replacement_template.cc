// Template parsing follows Python 3.11's re: "\0" and three octal digits are characters, one
// or two digits are a group, unknown ASCII-letter escapes are errors, and any other
// backslash pair stays as written ("\&" gives "\&").
#include "text/regex/replacement_template.h"

#include <stdexcept>

#include "text/errors.h"
#include "text/regex/regex.h"
#include "text/unicode/utf8.h"

namespace text::regex_internal {
namespace {

// Plain range tests ignore the locale and are well defined for negative char values, which UTF-8
// bytes from 0x80 up have where char is signed.
bool is_digit(char c) {
  return c >= '0' && c <= '9';
}
bool is_octal(char c) {
  return c >= '0' && c <= '7';
}
bool is_ascii_letter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool is_name_char(char c) {
  return is_ascii_letter(c) || is_digit(c) || c == '_';
}

[[noreturn]] void fail(const std::string& message, std::size_t at) {
  throw std::invalid_argument(message + " at position " + std::to_string(at));
}

// pos_ marks the next unread byte; each escape handler moves it past what it consumed, and run()
// copies the text in between. run() moves pieces_ out, so a parser serves one call.
class TemplateParser {
 public:
  TemplateParser(std::string_view in, std::size_t group_count,
                 const std::function<long(std::string_view)>& group_of_name)
      : in_(in), group_count_(group_count), group_of_name_(group_of_name) {}

  std::vector<TemplatePiece> run() {
    while (pos_ < in_.size()) {
      const std::size_t slash = in_.find('\\', pos_);
      // With no backslash left, slash is npos and substr clamps the huge length to the rest of the
      // template.
      literal().append(in_.substr(pos_, slash - pos_));
      if (slash == std::string_view::npos) break;
      pos_ = slash;
      escape();
    }
    return std::move(pieces_);
  }

 private:
  // Past the end this yields NUL, which is neither a digit nor '<', so the lookahead tests need no
  // bounds checks.
  char peek(std::size_t ahead) const {
    return pos_ + ahead < in_.size() ? in_[pos_ + ahead] : '\0';
  }

  // Adjacent text and decoded characters share one piece; a new one starts after a group. The
  // reference holds only until pieces_ grows.
  std::string& literal() {
    if (pieces_.empty() || pieces_.back().group >= 0) pieces_.emplace_back();
    return pieces_.back().literal;
  }

  void add_group(long group, std::size_t at) {
    if (group > static_cast<long>(group_count_))
      fail("invalid group reference " + std::to_string(group), at);
    pieces_.push_back({{}, group});
  }

  void escape() {
    const std::size_t start = pos_;
    if (pos_ + 1 >= in_.size()) fail("bad escape (end of pattern)", start);
    const char c = in_[pos_ + 1];
    if (c == 'g') {
      named_group();
      return;
    }
    if (c == '0') {  // \0 and up to two more octal digits
      // k counts the bytes consumed: \012 ends with k = 4 and value 10, while \08 stops at k = 2
      // and leaves the 8 as text.
      std::size_t k = 2;
      char32_t value = 0;
      while (k < 4 && is_octal(peek(k))) value = value * 8 + (peek(k++) - '0');
      append_utf8(literal(), value);
      pos_ += k;
      return;
    }
    if (is_digit(c)) {
      // Octal is tried before a group reference: \101 is 64 + 0 + 1 = 65, "A", but \181 is group
      // 18 followed by "1".
      if (is_octal(c) && is_octal(peek(2)) && is_octal(peek(3))) {
        const char32_t value = (c - '0') * 64 + (peek(2) - '0') * 8 + (peek(3) - '0');
        if (value > 0377)
          fail("octal escape value " + std::string(in_.substr(pos_, 4)) +
                   " outside of range 0-0o377",
               start);
        append_utf8(literal(), value);
        pos_ += 4;
        return;
      }
      // Two digits are taken whatever the group count: with one group, \12 fails as group 12
      // instead of meaning group 1 and a "2".
      const std::size_t digits = is_digit(peek(2)) ? 2 : 1;
      add_group(std::stol(std::string(in_.substr(pos_ + 1, digits))), start + 1);
      pos_ += 1 + digits;
      return;
    }
    static constexpr std::pair<char, char> kEscapes[] = {{'a', '\a'}, {'b', '\b'}, {'f', '\f'},
                                                         {'n', '\n'}, {'r', '\r'}, {'t', '\t'},
                                                         {'v', '\v'}, {'\\', '\\'}};
    for (const auto& [letter, value] : kEscapes) {
      if (c == letter) {
        literal() += value;
        pos_ += 2;
        return;
      }
    }
    if (is_ascii_letter(c)) fail(std::string("bad escape \\") + c, start);
    // That character can't be another backslash, which the table has already handled, so run()
    // won't take it for an escape.
    literal() += '\\';  // the next character is copied as an ordinary one
    ++pos_;
  }

  // \g<number> or \g<name>
  void named_group() {
    const std::size_t name_start = pos_ + 3;
    if (peek(2) != '<') fail("missing <", pos_ + 2);
    const std::size_t close = in_.find('>', name_start);
    if (close == std::string_view::npos) {
      if (name_start >= in_.size()) fail("missing group name", name_start);
      fail("missing >, unterminated name", name_start);
    }
    const std::string_view name = in_.substr(name_start, close - name_start);
    if (name.empty()) fail("missing group name", name_start);
    // Bytes from 0x80 up pass undecoded, leaving non-ASCII names to the lookup. A mix such as "1a"
    // is neither a number nor a name and fails.
    bool all_digits = true, name_like = !is_digit(name[0]);
    for (char ch : name) {
      all_digits = all_digits && is_digit(ch);
      name_like = name_like && (is_name_char(ch) || static_cast<unsigned char>(ch) >= 0x80);
    }
    if (all_digits) {
      // Ten or more digits become group_count_ + 1, which add_group rejects, so stol sees at most
      // nine and can't overflow a 32-bit long.
      add_group(
          name.size() > 9 ? static_cast<long>(group_count_) + 1 : std::stol(std::string(name)),
          name_start);
    } else if (name_like) {
      const long group = group_of_name_(name);
      if (group < 0) throw IndexError("unknown group name '" + std::string(name) + "'");
      add_group(group, name_start);
    } else {
      fail("bad character in group name '" + std::string(name) + "'", name_start);
    }
    pos_ = close + 1;
  }

  std::string_view in_;
  std::size_t group_count_;
  // Held by reference, so the callable must outlive the parser.
  const std::function<long(std::string_view)>& group_of_name_;
  std::size_t pos_ = 0;
  std::vector<TemplatePiece> pieces_;
};

}  // namespace

std::vector<TemplatePiece> parse_template(
    std::string_view replacement, std::size_t group_count,
    const std::function<long(std::string_view)>& group_of_name) {
  return TemplateParser(replacement, group_count, group_of_name).run();
}

// Appends to `out` without clearing it, since sub collects the text between matches there too.
// Group numbers were checked at parsing, so `match` must come from a pattern with at least that
// many groups.
void expand_template(const std::vector<TemplatePiece>& pieces, const Match& match,
                     std::string& out) {
  for (const auto& piece : pieces) {
    if (piece.group < 0)
      out += piece.literal;
    else
      out += match.group(static_cast<std::size_t>(piece.group));
  }
}

}  // namespace text::regex_internal
