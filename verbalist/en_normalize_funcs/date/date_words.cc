// The shared pieces of the date readings. Tested through the readings, in
// tests/verbalist/date/.
#include "verbalist/en_normalize_funcs/date/date_words.h"
#include <algorithm>

#include <array>
#include <utility>

#include "text/errors.h"
#include "text/numbers/number_words.h"
#include "text/numbers/parse.h"
#include "verbalist/tokens/ascii_chars.h"
#include "verbalist/tools_english/month_tables.h"

namespace verbalist::dates {
namespace {

// Lookups compare the whole key byte for byte, so a word has to be lower-cased first: "mon" is
// found, while "Mon" and "thurs" are not.
constexpr std::array<std::pair<std::string_view, std::string_view>, 7> kWeekdays = {{
    {"sun", "sunday"},
    {"mon", "monday"},
    {"tue", "tuesday"},
    {"wed", "wednesday"},
    {"thu", "thursday"},
    {"fri", "friday"},
    {"sat", "saturday"},
}};

template <class IsMember>
std::string first_run(std::string_view s, IsMember member) {
  std::size_t start = 0;
  while (start < s.size() && !member(s[start])) ++start;
  // Past this check the run holds at least one character, so callers such as read_two_segments can
  // index its first character without testing for an empty string.
  if (start == s.size()) throw text::IndexError("list index out of range");
  std::size_t end = start;
  while (end < s.size() && member(s[end])) ++end;
  return std::string(s.substr(start, end - start));
}

}  // namespace

bool begins_with_digit(std::string_view s) {
  return !s.empty() && is_ascii_digit(s[0]);
}
bool begins_with_letter(std::string_view s) {
  return !s.empty() && is_ascii_letter(s[0]);
}

bool all_digits(std::string_view s) {
  // The emptiness test is needed because std::all_of is true for an empty range.
  return !s.empty() && std::all_of(s.begin(), s.end(), is_ascii_digit);
}

std::string first_digit_run(std::string_view s) {
  return first_run(s, is_ascii_digit);
}
std::string first_letter_run(std::string_view s) {
  return first_run(s, is_ascii_letter);
}
std::string lower_letter_run(std::string_view s) {
  // The run is cut before it is lowered, so digits and apostrophes around it drop out: "5Jan"
  // gives "jan".
  return ascii_lower(first_letter_run(s));
}

std::string ascii_lower(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (is_ascii_upper(c)) c = static_cast<char>(c - 'A' + 'a');
  return out;
}

char char_at(std::string_view s, std::size_t i) {
  if (i >= s.size()) throw text::IndexError("string index out of range");
  return s[i];
}
std::string last_char(std::string_view s) {
  if (s.empty()) throw text::IndexError("string index out of range");
  return std::string(1, s.back());
}

// The view returned points into a string literal of the table, so it stays valid after the call.
std::optional<std::string_view> weekday_name(std::string_view abbreviation) {
  for (const auto& [key, name] : kWeekdays)
    if (key == abbreviation) return name;
  return std::nullopt;
}
bool is_full_weekday(std::string_view word) {
  for (const auto& row : kWeekdays)
    if (row.second == word) return true;
  return false;
}

std::string month_or_word(std::string_view word) {
  return std::string(month_sim_name(word).value_or(word));
}
std::string month_num_at(std::string_view number) {
  const auto name = month_num_name(number);
  if (!name) throw text::KeyError("'" + std::string(number) + "'");
  return std::string(*name);
}

bool value_at_most(std::string_view digits, long long bound) {
  // The bound is inclusive and leading zeros do not count: "031" is at most 31. Comparing as big
  // integers keeps a very long digit run from overflowing.
  return text::compare(text::parse_int(digits), text::big_int(bound)) <= 0;
}

std::string ordinal_of(std::string_view digits) {
  return text::ordinal_words(text::parse_int(digits));
}
std::string cardinal_of(std::string_view digits) {
  return text::cardinal_words(text::parse_int(digits));
}

std::string spoken(std::initializer_list<std::string_view> pieces) {
  std::string out;
  bool first = true;
  for (const auto piece : pieces) {
    // The blank depends on position, not content, so an empty piece still gets its separator and
    // leaves two blanks in a row.
    if (!first) out += ' ';
    out += piece;
    first = false;
  }
  return out;
}

std::string hyphens_to_blanks(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c == '-') c = ' ';
  return out;
}

std::string without_ands(std::string_view s) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    // No word boundary is checked, so " andes" would become "es". Near the end of the string
    // compare sees only the shorter tail, which cannot match.
    if (s.compare(i, 4, " and") == 0) {
      // Together with the loop's own step this skips four characters. The blank after "and" is
      // kept, so "one hundred and five" becomes "one hundred five".
      i += 3;
    } else {
      out += s[i];
    }
  }
  return out;
}

}  // namespace verbalist::dates
