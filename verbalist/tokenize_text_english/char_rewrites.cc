// The rewrites that work character by character: quotation marks, accented letters and
// repeated runs of marks and blanks. Each is one left-to-right scan.
// Tested by tests/verbalist/rewrites/char_rewrites_test.cc.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "text/unicode/pystr.h"
#include "text/unicode/utf8.h"
#include "verbalist/tokenize_text_english/shortest_squares.h"
#include "verbalist/tokenize_text_english/text_rewrites.h"

namespace verbalist {
namespace {

// foreign_char_dict: small accented letters and what a reader says in their place ("" for
// any other character). The letter groups that went with this table ("eu", "äu", "szé", ...)
// are never reached by the letter-by-letter reading and are left out.
std::string_view foreign_char_dict(char32_t c) {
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
      reading = foreign_char_dict(text::next_code_point(lower, at));
    }
    out.append(reading.empty() ? letter : reading);
  }
  return out;
}

// Every run of non-word characters that is immediately repeated is cut to one copy: «!!!» ->
// «!», «, , » -> «, ». At each spot the shortest repeating run wins, and all its further
// copies go with it; «. . .» keeps ". ." because the last mark has no blank after it.
// A run and its copy are marks, so they lie within one stretch of marks: the shortest
// repeating run at every spot of a stretch is found at once, in n log n time for the stretch.
std::string remove_repeated_symbols_and_spaces(std::string_view line) {
  const std::u32string cps = text::decode_utf8(line);
  const std::size_t n = cps.size();
  std::vector<std::size_t> offset(n + 1);  // byte offset of each code point
  for (std::size_t i = 0, pos = 0; i < n; ++i) {
    offset[i] = pos;
    text::next_code_point(line, pos);
    offset[i + 1] = pos;
  }
  // shortest[i]: the length of the shortest run at i that a copy follows, 0 where none does.
  std::vector<std::uint32_t> shortest(n, 0);
  for (std::size_t start = 0; start < n;) {
    std::size_t end = start;
    while (end < n && !text::is_word(cps[end])) ++end;
    if (end - start >= 2) {
      const auto found = shortest_squares(std::u32string_view(cps).substr(start, end - start));
      std::copy(found.begin(), found.end(), shortest.begin() + start);
    }
    start = end + 1;
  }
  auto same_run = [&](std::size_t a, std::size_t b, std::size_t len) {
    return std::equal(cps.begin() + a, cps.begin() + a + len, cps.begin() + b);
  };

  std::string out;
  out.reserve(line.size());
  std::size_t i = 0;
  while (i < n) {
    const std::size_t len = shortest[i];
    if (len == 0) {
      out.append(line.substr(offset[i], offset[i + 1] - offset[i]));
      ++i;
      continue;
    }
    out.append(line.substr(offset[i], offset[i + len] - offset[i]));
    i += len;
    // Each further copy is one compare of its length; only the last, failing one is not
    // paid for by the text it takes.
    while (i + len <= n && same_run(i - len, i, len)) i += len;
  }
  return out;
}

}  // namespace verbalist
