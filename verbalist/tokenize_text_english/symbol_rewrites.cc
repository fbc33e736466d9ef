// The rewrites that first collect the spots where a symbol stands, then replace every
// occurrence of each collected spot in the whole line (also where it was not collected).
// Tested by tests/verbalist/rewrites/symbol_rewrites_test.cc.
#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "text/regex/regex.h"
#include "text/unicode/pystr.h"
#include "text/unicode/utf8.h"
#include "verbalist/tokenize_text_english/replace_in_turn.h"
#include "verbalist/tokenize_text_english/text_rewrites.h"

namespace verbalist {
namespace {

// Longest first; among spots of equal length the one found later comes first.
std::vector<std::string> longest_first(const std::vector<std::string>& found) {
  std::vector<std::pair<std::size_t, std::string>> spots;
  spots.reserve(found.size());
  for (const std::string& s : found) spots.emplace_back(text::code_point_count(s), s);
  std::stable_sort(spots.begin(), spots.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<std::string> ordered;
  ordered.reserve(spots.size());
  for (auto it = spots.rbegin(); it != spots.rend(); ++it) ordered.push_back(std::move(it->second));
  return ordered;
}

// special_ch_dict: the word of each of the four symbols ("" for any other character).
std::string_view special_ch_dict(char32_t symbol) {
  switch (symbol) {
    case U'%':
      return "percent";
    case U'&':
      return "and";
    case U'+':
      return "plus";
    case U'=':
      return "equals";
    default:
      return {};
  }
}

bool is_parenthesis(char32_t c) {
  return c == U'(' || c == U')';
}

std::string utf8(char32_t c) {
  std::string out;
  text::append_utf8(out, c);
  return out;
}

// How a spot around "%", "&", "+" or "=" is spoken: the symbol's word with a blank wherever a
// word character stood next to the symbol.
std::string speak_special(const std::u32string& s) {
  std::string out;
  if (s.size() == 3) {
    out = utf8(s[0]) + " ";
    out += special_ch_dict(s[1]);
    out += utf8(s[2]);
  } else if (s.size() == 2 && !special_ch_dict(s[1]).empty()) {
    out = utf8(s[0]) + " ";
    out += special_ch_dict(s[1]);
    out += " ";
  } else if (s.size() == 2) {
    out = special_ch_dict(s[0]);
    out += utf8(s[1]);
  } else {
    out = special_ch_dict(s[0]);
  }
  return out;
}

// A parenthesis with its neighbours: it becomes a comma pause after a word, and vanishes with
// the mark after it otherwise.
std::string speak_bracket(const std::u32string& s) {
  if (s.size() == 3) return utf8(s[0]) + (s[2] == U' ' ? ", " : utf8(s[2]));
  if (s.size() == 2 && is_parenthesis(s[1])) {
    if (s[0] == U'\n') return "\n";
    if (s[0] == U' ') return ", ";
    return utf8(s[0]) + ", ";
  }
  return "";
}

template <typename Speak>
std::string replace_spots(std::string_view line, const std::vector<std::string>& found,
                          Speak speak) {
  return replace_in_turn(line, longest_first(found), [&speak](const std::string& spot) {
    return speak(text::decode_utf8(spot));
  });
}

}  // namespace

// «R&D» -> «R and D», «50%)» -> «50 percent)», «x=y» -> «x equals y».
std::string replace_special_chars(std::string_view line) {
  static const text::Regex kSpecial{R"(\w?[%&+=][^\w]?)"};
  const std::vector<std::string> str_wt_special_ch = kSpecial.findall(line);
  if (str_wt_special_ch.empty()) return std::string(line);
  return replace_spots(line, str_wt_special_ch, speak_special);
}

// «see (page 5) now» -> «see, page 5, now».
std::string replace_brackets(std::string_view line) {
  static const text::Regex kBracket{R"([\w\s]?[()][^\w]?)"};
  const std::vector<std::string> str_wt_bracket = kBracket.findall(line);
  if (str_wt_bracket.empty()) return std::string(line);
  return replace_spots(line, str_wt_bracket, speak_bracket);
}

// A comma directly before another mark gives way to it: «,.» -> «.», «yes,!» -> «yes!».
std::string fix_comma_and_another_punc(std::string_view line) {
  static const text::Regex kCommaBeforeMark{R"(,[^\w\s])"};
  return replace_in_turn(line, kCommaBeforeMark.findall(line),  // comma_be4_puncs
                         [](const std::string& pair) { return pair.substr(1); });
}

}  // namespace verbalist
