// Tested by count_file_test.cc.
#include "wordsplit/count_file.h"

#include <cstring>
#include <optional>

#include "text/numbers/parse.h"
#include "text/unicode/pystr.h"
#include "text/unicode/utf8.h"

namespace wordsplit {
namespace {

namespace fs = std::filesystem;

// UTF-8 check that skips ASCII eight bytes at a time: the count files are almost all ASCII.
// A run of non-ASCII bytes between ASCII ones holds whole sequences when it is valid at all.
bool is_utf8(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size()) {
    if (i + 8 <= s.size()) {
      std::uint64_t v;
      std::memcpy(&v, s.data() + i, 8);
      if ((v & 0x8080808080808080ull) == 0) {
        i += 8;
        continue;
      }
    }
    if ((static_cast<unsigned char>(s[i]) & 0x80) == 0) {
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < s.size() && (static_cast<unsigned char>(s[end]) & 0x80) != 0) ++end;
    if (!text::is_valid_utf8(s.substr(i, end - i))) return false;
    i = end;
  }
  return true;
}

std::string where(const std::string& file, std::size_t line_number) {
  return " (" + text::repr(file) + ", line " + std::to_string(line_number) + ")";
}

}  // namespace

FileBytes read_text_file(const fs::path& path) {
  FileBytes file = FileBytes::read(path);
  const fs::path shown = fs::absolute(path);
  const std::string_view bytes = file.view();
  if (!is_utf8(bytes)) {
    std::string detail;
    try {
      text::decode_utf8(bytes);
    } catch (const text::Error& e) {
      detail = std::string(": ") + e.what();
    }
    throw text::ValueError(text::repr(shown.string()) + " is not valid UTF-8" + detail);
  }
  return file;
}

namespace {

// The general reading of one line: exactly one TAB, and a count that float() accepts.
// `line` excludes its line end; `has_line_end` tells whether it had one.
CountTable::Entry read_line(std::string_view line, bool has_line_end, const std::string& file,
                            std::size_t line_number) {
  const std::size_t tab = line.find('\t');
  if (tab == std::string_view::npos) {
    throw text::ValueError("not enough values to unpack (expected 2, got 1)" +
                           where(file, line_number));
  }
  if (line.find('\t', tab + 1) != std::string_view::npos) {
    throw text::ValueError("too many values to unpack (expected 2)" + where(file, line_number));
  }
  // float() sees the count with its line end, which it ignores as white space.
  std::string as_read(line.substr(tab + 1));
  if (has_line_end) as_read += '\n';
  const std::optional<double> count = text::try_parse_float(as_read);
  if (!count) {
    throw text::ValueError("could not convert string to float: " + text::repr(as_read) +
                           where(file, line_number));
  }
  return CountTable::make_entry(line.substr(0, tab), *count);
}

}  // namespace

std::vector<CountTable::Entry> parse_count_lines(std::string_view text, const std::string& file,
                                                 const KeyFilter& keep) {
  std::vector<CountTable::Entry> entries;
  if (!keep) entries.reserve(text.size() / 12 + 1);
  const char* const begin = text.data();
  const char* const end = begin + text.size();
  const char* p = begin;
  std::size_t line_number = 0;
  while (p < end) {
    ++line_number;
    const char* const line = p;
    // The common line: key, TAB, up to 15 decimal digits, LF. Counts of up to 15 digits
    // convert exactly without the general float() reading.
    while (p < end && *p != '\t' && *p != '\n' && *p != '\r') ++p;
    if (p < end && *p == '\t') {
      const char* const key_end = p++;
      const char* const digits = p;
      std::uint64_t value = 0;
      while (p < end && static_cast<unsigned>(*p - '0') < 10u) {
        value = value * 10 + static_cast<std::uint64_t>(*p - '0');
        ++p;
      }
      const std::size_t digit_count = static_cast<std::size_t>(p - digits);
      if (digit_count > 0 && digit_count <= 15 && (p == end || *p == '\n' || *p == '\r')) {
        const std::string_view key(line, static_cast<std::size_t>(key_end - line));
        if (!keep || keep(key)) {
          entries.push_back(CountTable::make_entry(key, static_cast<double>(value)));
        }
        if (p < end && *p++ == '\r' && p < end && *p == '\n') ++p;
        continue;
      }
    }
    // Anything else takes the general reading. A line ends at LF, CR LF or a lone CR.
    p = line;
    while (p < end && *p != '\n' && *p != '\r') ++p;
    const std::string_view whole(line, static_cast<std::size_t>(p - line));
    const bool has_line_end = p < end;
    const CountTable::Entry entry = read_line(whole, has_line_end, file, line_number);
    if (!keep || keep(entry.key())) entries.push_back(entry);
    if (p < end && *p++ == '\r' && p < end && *p == '\n') ++p;
  }
  return entries;
}

std::vector<std::string_view> split_lines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  std::size_t i = 0;
  while (i < text.size()) {
    const auto c = static_cast<unsigned char>(text[i]);
    std::size_t break_length = 0;
    if (c == '\n' || c == '\v' || c == '\f' || (c >= 0x1C && c <= 0x1E)) {
      break_length = 1;
    } else if (c == '\r') {
      break_length = (i + 1 < text.size() && text[i + 1] == '\n') ? 2 : 1;
    } else if (c == 0xC2 && i + 1 < text.size() &&
               static_cast<unsigned char>(text[i + 1]) == 0x85) {
      break_length = 2;  // U+0085
    } else if (c == 0xE2 && i + 2 < text.size() &&
               static_cast<unsigned char>(text[i + 1]) == 0x80 &&
               (static_cast<unsigned char>(text[i + 2]) == 0xA8 ||
                static_cast<unsigned char>(text[i + 2]) == 0xA9)) {
      break_length = 3;  // U+2028, U+2029
    }
    if (break_length == 0) {
      ++i;
      continue;
    }
    lines.push_back(text.substr(start, i - start));
    i += break_length;
    start = i;
  }
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

}  // namespace wordsplit
