// The DATE verbaliser, its readings in date/. Each token is cut into segments (runs of ASCII
// letters, digits and apostrophes), read by the reading for its number of segments, then given
// an era reading when it ends in bc, ad, ce, bce or af, and a doubled "the" is trimmed. Tested
// by tests/verbalist/date/.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "text/numbers/number_words.h"
#include "text/numbers/parse.h"
#include "verbalist/en_normalize_funcs/date/readings.h"
#include "verbalist/en_normalize_funcs/date/year_readers.h"
#include "verbalist/en_normalize_funcs/reading_guard.h"
#include "verbalist/en_normalize_funcs/verbalisers.h"
#include "verbalist/tokens/ascii_chars.h"
#include "verbalist/tools_english/month_tables.h"

namespace verbalist {
namespace dates {
namespace {

constexpr std::array<std::string_view, 5> kEraSuffixes = {"bc", "ad", "ce", "bce", "af"};

bool is_segment_char(char c) {
  return is_ascii_letter(c) || is_ascii_digit(c) || c == '\'';
}
bool is_era_letter(char c) {  // a to f, either case
  return (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// The maximal runs of characters of one kind, in order; `kind` is 0 for a separator.
template <class Kind>
std::vector<std::string> runs(std::string_view s, Kind kind) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < s.size();) {
    const int k = kind(s[i]);
    std::size_t end = i + 1;
    while (end < s.size() && kind(s[end]) == k) ++end;
    if (k != 0) out.emplace_back(s.substr(i, end - i));
    i = end;
  }
  return out;
}

Segments segments_of(std::string_view token) {
  return runs(token, [](char c) { return is_segment_char(c) ? 1 : 0; });
}

// segforbcad: the digit runs and the runs of the letters a to f, once blanks and dots are gone.
std::vector<std::string> era_runs(std::string_view token) {
  std::string squeezed;
  for (const char c : token)
    if (c != ' ' && c != '.') squeezed += c;
  return runs(squeezed, [](char c) { return is_ascii_digit(c) ? 1 : is_era_letter(c) ? 2 : 0; });
}

Reading read_by_segment_count(std::string_view token, Segments& seg) {
  switch (seg.size()) {
    case 1:
      return read_one_segment(token, seg[0]);
    case 2:
      return read_two_segments(token, seg);
    case 3:
      return read_three_segments(seg);
    case 4:
      return read_four_segments(seg);
    default:
      return std::nullopt;
  }
}

// «500 BC» -> «five hundred b c», «5 January 500 BC» -> «the fifth of january five hundred b
// c»: overwrites the entry when the token ends in an era word.
void era_pass(const std::vector<std::string>& era, Segments& seg, std::string& entry) {
  if (era.size() < 2 || !begins_with_letter(era.back())) return;
  const std::string suffix = ascii_lower(era.back());
  if (std::find(kEraSuffixes.begin(), kEraSuffixes.end(), suffix) == kEraSuffixes.end()) return;
  std::string era_letters;
  for (const char c : suffix) {
    if (!era_letters.empty()) era_letters += ' ';
    era_letters += c;
  }
  if (era.size() == 2) {
    const std::string year = year_text(dateyear(era[0]));
    entry = hyphens_to_blanks((era[0].size() == 1 ? "o " : "") + year + " " + era_letters);
    return;
  }
  if (seg.size() != 3 && seg.size() != 4) return;
  if (!begins_with_letter(seg[1])) return;
  seg[1] = lower_letter_run(seg[1]);
  if (!is_month_full(seg[1])) return;
  std::string reading = "the " + text::ordinal_words(text::parse_int(seg[0])) + " of " + seg[1];
  if (seg.size() == 4) reading += " " + year_text(dateyear(seg[2]));
  entry = hyphens_to_blanks(reading + " " + era_letters);
}

std::string read_date(const std::string& token) {
  std::string entry(kFailureText);
  Segments seg = segments_of(token);
  const std::vector<std::string> era = era_runs(token);
  if (Reading reading = read_by_segment_count(token, seg)) entry = std::move(*reading);
  era_pass(era, seg, entry);
  // «the 5th Jan» reads «the the fifth of january» until here.
  if (entry.starts_with("the the")) entry.erase(0, 4);
  return entry;
}

}  // namespace
}  // namespace dates

namespace verbalisers {

Entries date(TokenList tokens) {
  return read_each_catching_index_errors(tokens, Entry::Failure(), [](const std::string& token) {
    return Entry::Text(dates::read_date(token));
  });
}

}  // namespace verbalisers
}  // namespace verbalist
