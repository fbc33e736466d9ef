// The rewrites that work character by character: quotation marks, accented letters and
// repeated runs of marks and blanks. Each is one left-to-right scan.
// Tested by tests/verbalist/rewrites/char_rewrites_test.cc.
#include <cstring>
#include <string>
#include <string_view>

#include "text/unicode/pystr.h"
#include "text/unicode/utf8.h"
#include "verbalist/tokenize_text_english/text_rewrites.h"

namespace verbalist {
namespace {

// foreign_char_dict: small accented letters and what a reader says in their place. The
// table's further letter groups ("eu", "äu", "szé", ...) are never reached by the
// letter-by-letter reading and are left out.
std::string_view foreign_char_reading(char32_t c) {
  switch (c) {
    case U'ä':
      return "eh";
    case U'á':
      return "a";
    case U'â':
      return "aa";
    case U'à':
      return "ah";
    case U'é':
      return "eh";
    case U'è':
      return "eh";
    case U'ê':
      return "e";
    case U'ë':
      return "e";
    case U'î':
      return "i";
    case U'í':
      return "i";
    case U'ï':
      return "i";
    case U'ç':
      return "s";
    case U'ö':
      return "o";
    case U'ô':
      return "o";
    case U'ü':
      return "ue";
    case U'û':
      return "eu";
    case U'æ':
      return "ae";
    case U'œ':
      return "eu";
    default:
      return {};
  }
}

}  // namespace

// Typographic apostrophes and the backquote become «'»; double quotes of every kind and the
// opening single quote vanish.
std::string fix_quotations(std::string_view line) {
  std::string out;
  out.reserve(line.size());
  std::size_t pos = 0;
  while (pos < line.size()) {
    const std::size_t start = pos;
    const char32_t c = text::next_code_point(line, pos);
    switch (c) {
      case U'\u2019':
      case U'`':
        out += '\'';
        break;
      case U'\u2018':
      case U'\u201C':
      case U'\u201D':
      case U'"':
        break;
      default:
        out.append(line.substr(start, pos - start));
    }
  }
  return out;
}

// «café» -> «cafeh», «Zürich» -> «Zuerich»: a letter is looked up by its lower-case form, so
// capitals are read by the same small letters.
std::string fix_foreign_chars(std::string_view line) {
  std::string out;
  out.reserve(line.size());
  std::size_t pos = 0;
  while (pos < line.size()) {
    const std::size_t start = pos;
    if (static_cast<unsigned char>(line[pos]) < 0x80) {  // no ASCII letter is a key
      out += line[pos++];
      continue;
    }
    text::next_code_point(line, pos);
    const std::string_view letter = line.substr(start, pos - start);
    const std::string lower = text::lower(letter);
    std::string_view reading;
    if (text::code_point_count(lower) == 1) {
      std::size_t at = 0;
      reading = foreign_char_reading(text::next_code_point(lower, at));
    }
    out.append(reading.empty() ? letter : reading);
  }
  return out;
}

// Every run of non-word characters that is immediately repeated is cut to one copy: «!!!» ->
// «!», «, , » -> «, ». At each spot the shortest repeating run wins, and all its further
// copies go with it; «. . .» keeps ". ." because the last mark has no blank after it.
std::string remove_repeated_symbols_and_spaces(std::string_view line) {
  std::string out;
  out.reserve(line.size());
  std::size_t pos = 0;
  while (pos < line.size()) {
    // Try runs of 1, 2, ... non-word characters starting at pos.
    std::size_t run_end = pos;
    std::size_t copy_len = 0;
    while (run_end < line.size()) {
      std::size_t next = run_end;
      if (text::is_word(text::next_code_point(line, next))) break;
      run_end = next;
      const std::size_t len = run_end - pos;
      if (run_end + len <= line.size() && line[run_end] == line[pos] &&
          std::memcmp(line.data() + pos, line.data() + run_end, len) == 0) {
        copy_len = len;
        break;
      }
    }
    if (copy_len == 0) {
      std::size_t next = pos;
      text::next_code_point(line, next);
      out.append(line.substr(pos, next - pos));
      pos = next;
      continue;
    }
    out.append(line.substr(pos, copy_len));
    pos += copy_len;
    while (pos + copy_len <= line.size() &&
           line.compare(pos, copy_len, line, pos - copy_len, copy_len) == 0) {
      pos += copy_len;
    }
  }
  return out;
}

}  // namespace verbalist
