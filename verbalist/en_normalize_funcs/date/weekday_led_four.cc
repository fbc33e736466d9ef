// Four-segment dates, and those of them led by a weekday: a month word and a day in either
// order and a year («Mon, Jan 5, 2009», «Sat 5th Jan 2009»), or three numbers: year, month,
// day after an abbreviation («Mon 2009-01-05»); month, day, year or day, month, year after a
// full name («Monday 12/25/1984», «Friday 25/12/09»). Tested by
// tests/verbalist/date/weekday_led_four_test.cc.
#include "text/numbers/number_words.h"
#include "verbalist/en_normalize_funcs/date/readings.h"
#include "verbalist/en_normalize_funcs/date/year_readers.h"
#include "verbalist/tools_english/month_tables.h"

namespace verbalist::dates {
namespace {

std::string year_of(const std::string& year) {
  return year_text(dateyear(year));
}

// A year of at most 100 with a leading zero digit by digit («09» -> «o nine»), any other
// by the year reader.
std::string short_or_long_year(const std::string& year) {
  if (value_at_most(year, 100) && year[0] == '0') return text::digits_to_words(year);
  return year_of(year);
}

// The pieces are made left to right, so the first failing one decides the error kind.
Reading day_of_month_year(std::initializer_list<std::string_view> pieces) {
  return hyphens_to_blanks(spoken(pieces));
}

Reading abbreviated_weekday(std::string_view weekday, Segments& seg) {
  if (begins_with_letter(seg[1])) return read_month_day_year(weekday, seg);
  if (!begins_with_digit(seg[1])) return std::nullopt;
  seg[1] = first_digit_run(seg[1]);
  if (begins_with_letter(seg[2])) {
    seg[2] = lower_letter_run(seg[2]);
    return day_of_month_year(
        {weekday, "the", ordinal_of(seg[1]), "of", month_or_word(seg[2]), year_of(seg[3])});
  }
  if (!begins_with_digit(seg[2])) return std::nullopt;
  seg[2] = first_digit_run(seg[2]);
  const auto month = month_num_name(seg[2]);
  if (!month || !begins_with_digit(seg[3])) return std::nullopt;
  seg[3] = first_digit_run(seg[3]);  // year, month, day
  return day_of_month_year({weekday, "the", ordinal_of(seg[3]), "of", *month, year_of(seg[1])});
}

Reading full_weekday(std::string_view weekday, Segments& seg) {
  if (begins_with_letter(seg[1])) return read_month_day_year(weekday, seg);
  if (!begins_with_digit(seg[1])) return std::nullopt;
  seg[1] = first_digit_run(seg[1]);
  if (begins_with_letter(seg[2])) {
    // Only a lower-case abbreviation is found here: «Monday 5 Jan» keeps "jan".
    seg[2] = first_letter_run(seg[2]);
    const auto month = month_sim_name(seg[2]);
    return day_of_month_year({weekday, "the", ordinal_of(seg[1]), "of",
                              month ? std::string(*month) : ascii_lower(seg[2]), year_of(seg[3])});
  }
  if (!begins_with_digit(seg[2])) return std::nullopt;
  seg[2] = first_digit_run(seg[2]);
  if (const auto month = month_num_name(seg[1])) {  // month, day, year
    if (!begins_with_digit(seg[3])) return std::nullopt;
    seg[3] = first_digit_run(seg[3]);
    return hyphens_to_blanks(
        spoken({weekday, *month, ordinal_of(seg[2]), short_or_long_year(seg[3])}));
  }
  if (!value_at_most(seg[1], 31) || !begins_with_digit(seg[3])) return std::nullopt;
  seg[3] = first_digit_run(seg[3]);  // day, month, year; the month is not tested first
  return day_of_month_year(
      {weekday, "the", ordinal_of(seg[1]), "of", month_num_at(seg[2]), short_or_long_year(seg[3])});
}

}  // namespace

Reading read_four_segments(Segments& seg) {
  if (!begins_with_letter(seg[0])) return std::nullopt;
  seg[0] = lower_letter_run(seg[0]);
  if (const auto weekday = weekday_name(seg[0])) return abbreviated_weekday(*weekday, seg);
  if (is_full_weekday(seg[0])) return full_weekday(seg[0], seg);
  return read_word_led_four(seg);
}

Reading read_month_day_year(std::string_view lead, Segments& seg) {
  seg[1] = lower_letter_run(seg[1]);
  seg[2] = first_digit_run(seg[2]);
  return hyphens_to_blanks(
      spoken({lead, month_or_word(seg[1]), ordinal_of(seg[2]), year_of(seg[3])}));
}

}  // namespace verbalist::dates
