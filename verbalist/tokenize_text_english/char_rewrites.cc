// The rewrites that work character by character: quotation marks, accented letters and
// repeated runs of marks and blanks. Each is one left-to-right scan.
// Tested by tests/verbalist/rewrites/char_rewrites_test.cc.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "text/unicode/pystr.h"
#include "text/unicode/utf8.h"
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
// Only run lengths at which the spot's first character comes again can repeat, so each spot
// tries just those: a long stretch of distinct marks costs linear time, not cubic.
std::string remove_repeated_symbols_and_spaces(std::string_view line) {
  const std::u32string cps = text::decode_utf8(line);
  const std::size_t n = cps.size();
  std::vector<std::size_t> offset(n + 1);  // byte offset of each code point
  for (std::size_t i = 0, pos = 0; i < n; ++i) {
    offset[i] = pos;
    text::next_code_point(line, pos);
    offset[i + 1] = pos;
  }
  // mark_end[i]: end of the run of non-word characters from i; next_same[i]: the next index
  // holding the same character, or n.
  std::vector<std::size_t> mark_end(n + 1, n);
  std::vector<std::size_t> next_same(n, n);
  std::array<std::size_t, 128> seen_ascii;
  seen_ascii.fill(n);
  std::unordered_map<char32_t, std::size_t> seen_other;
  for (std::size_t i = n; i-- > 0;) {
    const char32_t c = cps[i];
    if (text::is_word(c)) {
      mark_end[i] = i;
      continue;  // only marks can start a repeated run
    }
    mark_end[i] = mark_end[i + 1];
    if (c < 128) {
      next_same[i] = seen_ascii[c];
      seen_ascii[c] = i;
    } else {
      auto [it, fresh] = seen_other.try_emplace(c, i);
      if (!fresh) next_same[i] = std::exchange(it->second, i);
    }
  }
  auto same_run = [&](std::size_t a, std::size_t b, std::size_t len) {
    return std::equal(cps.begin() + a, cps.begin() + a + len, cps.begin() + b);
  };

  std::string out;
  out.reserve(line.size());
  std::size_t i = 0;
  while (i < n) {
    std::size_t len = 0;
    // A copy of a run of marks is made of marks, so it lies within the same stretch.
    for (std::size_t q = next_same[i]; q < n && 2 * (q - i) <= mark_end[i] - i; q = next_same[q]) {
      if (same_run(i, q, q - i)) {
        len = q - i;
        break;
      }
    }
    if (len == 0) {
      out.append(line.substr(offset[i], offset[i + 1] - offset[i]));
      ++i;
      continue;
    }
    out.append(line.substr(offset[i], offset[i + len] - offset[i]));
    i += len;
    while (i + len <= n && same_run(i - len, i, len)) i += len;
  }
  return out;
}

}  // namespace verbalist
