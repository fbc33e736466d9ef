// Greek letters spelled out by the names the system speaks, kept as data in greek_letters.tsv.
// The small mu is left out: it is the micro prefix of units ("μm", "μg") that the unit tables
// read. Accented Greek letters and look-alike symbols (the micro sign, "ϑ") are no entries and
// stay as written.
// Tested by tests/verbalist/rewrites/greek_letters_test.cc.
#include "verbalist/tools_english/greek_letter_dict.h"

#include <array>

#include "text/tsv_table.h"
#include "text/unicode/utf8.h"
#include "verbalist/tools_english/greek_letters_tsv.h"

namespace verbalist {

const std::vector<std::pair<char32_t, std::string_view>>& greek_dict() {
  static const std::vector<std::pair<char32_t, std::string_view>> table = [] {
    static constexpr auto kRows = text::tsv_rows<kGreekLettersTsv, 2>();
    std::vector<std::pair<char32_t, std::string_view>> letters;
    letters.reserve(kRows.size());
    for (const auto& [letter, name] : kRows) {
      std::size_t pos = 0;
      letters.emplace_back(text::next_code_point(letter, pos), name);
    }
    return letters;
  }();
  return table;
}

namespace {

// The name of a letter of the table, or "" for any other character. The table's letters lie
// in U+0391..U+03C9, so a flat array over that block answers in one step.
std::string_view greek_name(char32_t c) {
  constexpr char32_t kFirst = U'\u0391';
  constexpr char32_t kLast = U'\u03C9';
  static const auto names = [] {
    std::array<std::string_view, kLast - kFirst + 1> by_letter{};
    for (const auto& [letter, name] : greek_dict()) by_letter[letter - kFirst] = name;
    return by_letter;
  }();
  if (c < kFirst || c > kLast) return {};
  return names[c - kFirst];
}

}  // namespace

// Every Greek letter of the table becomes a blank, its name and a blank: «Δx» -> « delta x».
std::string fix_greek_letters(std::string_view text) {
  std::string out;
  std::size_t pos = 0;
  std::size_t copied = 0;
  while (pos < text.size()) {
    const std::size_t start = pos;
    if (static_cast<unsigned char>(text[pos]) < 0x80) {
      ++pos;
      continue;
    }
    const std::string_view name = greek_name(text::next_code_point(text, pos));
    if (name.empty()) continue;
    out.append(text.substr(copied, start - copied));
    out += ' ';
    out.append(name);
    out += ' ';
    copied = pos;
  }
  if (copied == 0) return std::string(text);
  out.append(text.substr(copied));
  return out;
}

}  // namespace verbalist
