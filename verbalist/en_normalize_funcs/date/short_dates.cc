// One- and two-segment dates. Tested by tests/verbalist/date/short_dates_test.cc.
#include <string>

#include "text/numbers/number_words.h"
#include "text/numbers/parse.h"
#include "verbalist/en_normalize_funcs/date/readings.h"
#include "verbalist/en_normalize_funcs/date/year_readers.h"
#include "verbalist/tokens/ascii_chars.h"
#include "verbalist/tools_english/month_tables.h"

namespace verbalist::dates {
namespace {

// segfors: every digit run and every single lower-case "s" of the token, in order.
std::vector<std::string> digit_runs_and_esses(std::string_view token) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < token.size();) {
    if (token[i] == 's') {
      out.emplace_back("s");
      ++i;
    } else if (is_ascii_digit(token[i])) {
      std::size_t end = i;
      while (end < token.size() && is_ascii_digit(token[end])) ++end;
      out.emplace_back(token.substr(i, end - i));
      i = end;
    } else {
      ++i;
    }
  }
  return out;
}

template <class Keep>
std::string only(std::string_view s, Keep keep) {
  std::string out;
  for (const char c : s)
    if (keep(c)) out += c;
  return out;
}

// The month word of a one-segment date: an abbreviation's full name or a full name itself.
std::optional<std::string> month_word(const std::string& letters) {
  if (const auto name = month_sim_name(letters)) return std::string(*name);
  if (is_month_full(letters)) return letters;
  return std::nullopt;
}

// A plain number as cardinal words: "[-,]" to blanks, then the and rewrite.
std::string number_words(std::string_view segment) {
  std::string words = text::cardinal_words(text::parse_int(segment));
  for (char& c : words)
    if (c == ',') c = ' ';
  return without_ands(hyphens_to_blanks(words));
}

// «01/06», «12/25»: a month number, a slash and a day, as calendars write them; read month
// first, as the all-numeric dates of three segments are. Anything else stays unread.
Reading month_slash_day(std::string_view token, const std::string& month_number,
                        const std::string& day) {
  if (token.find('/') == std::string_view::npos || !all_digits(day) || day.size() > 2)
    return std::nullopt;
  const auto month = month_num_name(month_number);
  if (!month || day == "0" || day == "00" || !value_at_most(day, 31)) return std::nullopt;
  return hyphens_to_blanks(spoken({*month, ordinal_of(day)}));
}

}  // namespace

Reading read_one_segment(std::string_view token, const std::string& segment) {
  const std::vector<std::string> segfors = digit_runs_and_esses(token);
  const std::string seg_letter = ascii_lower(only(segment, is_ascii_letter));
  const std::string seg_number = only(segment, is_ascii_digit);
  const auto month = month_word(seg_letter);
  if (segfors.size() == 1) {
    if (month) {
      if (seg_number.size() == 2 && value_at_most(seg_number, 31))
        return *month + " " + ordinal_of(seg_number);
      if (seg_number.size() == 4) return *month + " " + year_text(dateyear(seg_number));
      return std::nullopt;
    }
    const std::string& element = segfors[0];
    if (!begins_with_digit(element)) return std::nullopt;
    // The bounds are the digit run's; the reading takes the whole segment («500BC» fails).
    if (value_at_most(element, 1000) || !value_at_most(element, 2099)) return number_words(segment);
    return year_text(dateyear(segment));
  }
  if (segfors.size() == 2 && segfors[1] == "s" && begins_with_digit(segfors[0]))
    return hyphens_to_blanks(year_text(yearpluss(segfors[0])));
  return std::nullopt;
}

Reading read_two_segments(std::string_view token, Segments& seg) {
  std::string& first = seg[0];
  std::string& second = seg[1];
  if (second == "s") return hyphens_to_blanks(year_text(yearpluss(first)));

  if (begins_with_digit(first)) {  // a day, then a month or another word
    first = first_digit_run(first);
    if (!begins_with_letter(second)) return month_slash_day(token, first, second);
    second = lower_letter_run(second);
    if (const auto month = month_sim_name(second))
      return hyphens_to_blanks(spoken({"the", ordinal_of(first), "of", *month}));
    // «1984 b»: a year with a letter after it.
    if (second == "a" || second == "b") return hyphens_to_blanks(year_text(dateyear(first)));
    return hyphens_to_blanks(spoken({"the", ordinal_of(first), "of", second}));
  }

  if (!begins_with_letter(first)) return std::nullopt;
  first = lower_letter_run(first);
  const std::string seg_1_orig = second;
  second = first_digit_run(second);
  const auto month = month_sim_name(first);
  if (month && seg_1_orig.starts_with('\'')) {  // «Jan '09», «Jan '99»
    if (second[0] == '0')
      return hyphens_to_blanks(spoken({*month, "o", year_text(dateyear(last_char(second)))}));
    return hyphens_to_blanks(spoken({*month, year_text(dateyear(second))}));
  }
  const std::string word = month ? std::string(*month) : first;
  if (value_at_most(second, 31)) return hyphens_to_blanks(spoken({word, ordinal_of(second)}));
  return hyphens_to_blanks(spoken({word, year_text(dateyear(second))}));
}

}  // namespace verbalist::dates
