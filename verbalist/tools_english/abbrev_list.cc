// Common abbreviations written with a full stop, expanded to the words a reader says; the list
// is kept as data in abbreviations.tsv and compiled in. Each entry is a stem that must start a
// word and be followed by a full stop; case is ignored the way the line's regular expressions
// ignore it. The entries are applied one after the other, each to the text the one before
// left, so their order matters («Drs.» is not «doctor» + "s.": "dr" needs the full stop right
// after it).
// Tested by tests/verbalist/rewrites/abbreviations_test.cc.
#include "verbalist/tools_english/abbrev_list.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "text/tsv_table.h"
#include "text/unicode/pystr.h"
#include "text/unicode/utf8.h"
#include "verbalist/tools_english/abbreviations_tsv.h"

namespace verbalist {
namespace {

struct Abbreviation {
  std::string_view stem;  // ASCII letters, or a full stop that matches itself only
  std::string_view expansion;
  bool needs_number = false;  // only before a number («No. 5»), never at a sentence end
  // The stem is also an everyday English word («The cat sat.»): written in small letters it
  // is read as the abbreviation only before a number («vol. 3»); «Sat.» and «SAT.» always are.
  bool small_word_needs_number = false;
};

// The third field of abbreviations.tsv says when a number must follow: "never", "always" or
// "in small letters".
constexpr Abbreviation abbreviation_of(const text::TsvRow<3>& row) {
  const std::string_view when = row[2];
  if (when != "never" && when != "always" && when != "in small letters") {
    throw std::logic_error("abbreviations.tsv: a row that says no known time for a number");
  }
  return {row[0], row[1], when == "always", when == "in small letters"};
}

constexpr auto _abbreviations = [] {
  constexpr auto kRows = text::tsv_rows<kAbbreviationsTsv, 3>();
  std::array<Abbreviation, kRows.size()> entries{};
  std::transform(kRows.begin(), kRows.end(), entries.begin(), abbreviation_of);
  return entries;
}();

// Whether text code point `c` matches the small ASCII stem letter `stem` without regard to
// case. Besides the two ASCII cases this takes the letters whose simple case mapping reaches
// an ASCII letter: dotless and dotted I, the long s and the Kelvin sign.
bool same_letter(char32_t c, char stem) {
  if (c < 0x80) {
    return (c >= U'A' && c <= U'Z' ? c + (U'a' - U'A') : c) == static_cast<char32_t>(stem);
  }
  switch (c) {
    case U'\u0130':
    case U'\u0131':
      return stem == 'i';
    case U'\u017F':
      return stem == 's';
    case U'\u212A':
      return stem == 'k';
    default:
      return false;
  }
}

// The byte length of `stem` written at `at` in `s`, or 0 when it is not there.
std::size_t stem_length_at(std::string_view s, std::size_t at, std::string_view stem) {
  std::size_t pos = at;
  for (const char letter : stem) {
    if (pos >= s.size()) return 0;
    if (letter == '.') {
      if (s[pos++] != '.') return 0;
    } else if (!same_letter(text::next_code_point(s, pos), letter)) {
      return 0;
    }
  }
  return pos - at;
}

bool word_char_ends_before(std::string_view s, std::size_t at) {
  if (at == 0) return false;
  std::size_t start = at - 1;
  while (start > 0 && (static_cast<unsigned char>(s[start]) & 0xC0) == 0x80) --start;
  return text::is_word(text::next_code_point(s, start));
}

// A number follows when the next character after any blanks is a decimal digit.
bool number_follows(std::string_view s, std::size_t at) {
  while (at < s.size()) {
    const char32_t c = text::next_code_point(s, at);
    if (text::is_decimal(c)) return true;
    if (!text::is_space(c)) return false;
  }
  return false;
}

bool is_small_ascii(std::string_view s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

std::string expand_one(std::string_view s, const Abbreviation& entry) {
  std::string out;
  std::size_t copied = 0;
  std::size_t pos = 0;
  while (pos < s.size()) {
    const unsigned char byte = static_cast<unsigned char>(s[pos]);
    if (byte < 0x80 && !same_letter(byte, entry.stem[0])) {  // the common case, in one step
      ++pos;
      continue;
    }
    const std::size_t length = stem_length_at(s, pos, entry.stem);
    const std::size_t after = pos + length;
    const bool needs_number = entry.needs_number || (entry.small_word_needs_number &&
                                                     is_small_ascii(s.substr(pos, length)));
    if (length > 0 && after < s.size() && s[after] == '.' && !word_char_ends_before(s, pos) &&
        (!needs_number || number_follows(s, after + 1))) {
      out.append(s.substr(copied, pos - copied));
      out.append(entry.expansion);
      pos = copied = after + 1;
      continue;
    }
    text::next_code_point(s, pos);
  }
  if (copied == 0) return std::string(s);
  out.append(s.substr(copied));
  return out;
}

}  // namespace

std::string expand_abbreviations(std::string_view text) {
  std::string out(text);
  if (out.find('.') == std::string::npos) return out;  // every abbreviation ends in one
  for (const Abbreviation& entry : _abbreviations) out = expand_one(out, entry);
  return out;
}

}  // namespace verbalist
