// Three-segment dates, and those of them led by a word: a weekday with a day and a month
// («Sun 5th Jan», «Monday Jan 5»), a month with a day and a year («Jan 5 '09»), any word
// with a day and a month («the 5th Jan») or with a word and a day («January the 5th»).
// Tested by tests/verbalist/date/word_led_three_test.cc.
#include "verbalist/en_normalize_funcs/date/readings.h"
#include "verbalist/en_normalize_funcs/date/year_readers.h"
#include "verbalist/tools_english/month_tables.h"

namespace verbalist::dates {
namespace {

// A weekday, then a day and a month in either order; the third segment decides which.
Reading weekday_led(std::string_view weekday, std::string& second, std::string& third) {
  if (begins_with_letter(third)) {
    third = lower_letter_run(third);
    if (!begins_with_digit(second)) return std::nullopt;
    second = first_digit_run(second);
    return hyphens_to_blanks(
        spoken({weekday, "the", ordinal_of(second), "of", month_or_word(third)}));
  }
  if (begins_with_digit(third)) {
    third = first_digit_run(third);
    if (!begins_with_letter(second)) return std::nullopt;
    second = lower_letter_run(second);
    return hyphens_to_blanks(spoken({weekday, month_or_word(second), ordinal_of(third)}));
  }
  return std::nullopt;
}

// A word and a day, then a month or a year; after a month abbreviation an apostrophe year
// or one with a leading zero is read too.
Reading word_and_day(const std::string& word, std::string& day, std::string& third) {
  day = first_digit_run(day);
  if (const auto month = month_sim_name(word)) {
    if (third[0] == '0' || (third[0] == '\'' && char_at(third, 1) == '0'))
      return hyphens_to_blanks(
          spoken({*month, ordinal_of(day), "o", year_text(dateyear(last_char(third)))}));
    if (third[0] == '\'')
      return hyphens_to_blanks(
          spoken({*month, ordinal_of(day), year_text(dateyear(third.substr(1)))}));
    return hyphens_to_blanks(spoken({*month, ordinal_of(day), year_text(dateyear(third))}));
  }
  if (begins_with_letter(third)) {  // «On 5 Jan» -> «the on fifth of january»
    third = lower_letter_run(third);
    return hyphens_to_blanks(spoken({"the", word, ordinal_of(day), "of", month_or_word(third)}));
  }
  if (third[0] == '0')
    return hyphens_to_blanks(
        spoken({word, ordinal_of(day), "o", year_text(dateyear(last_char(third)))}));
  return hyphens_to_blanks(spoken({word, ordinal_of(day), year_text(dateyear(third))}));
}

}  // namespace

Reading read_three_segments(Segments& seg) {
  if (begins_with_letter(seg[0])) return read_word_led_three(seg);
  if (begins_with_digit(seg[0])) return read_number_led_three(seg);
  return std::nullopt;
}

Reading read_word_led_three(Segments& seg) {
  std::string& first = seg[0];
  std::string& second = seg[1];
  std::string& third = seg[2];
  first = lower_letter_run(first);
  if (const auto weekday = weekday_name(first)) return weekday_led(*weekday, second, third);
  if (is_full_weekday(first)) return weekday_led(first, second, third);
  if (begins_with_letter(second)) {  // «January the 5th»
    third = first_digit_run(third);
    return hyphens_to_blanks(spoken({first, ascii_lower(second), ordinal_of(third)}));
  }
  if (begins_with_digit(second)) return word_and_day(first, second, third);
  return std::nullopt;
}

}  // namespace verbalist::dates
