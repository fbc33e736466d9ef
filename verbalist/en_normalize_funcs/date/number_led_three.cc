// Three-segment dates led by a number: a day, a month word and a year («5 Jan 2005»), a year,
// a month and a day («2005 Jan 5»), and all-numeric dates month first («12/25/05»), day first
// («25/12/2005») or year first («2005/12/25»). Tested by
// tests/verbalist/date/number_led_three_test.cc.
#include "text/numbers/number_words.h"
#include "verbalist/en_normalize_funcs/date/readings.h"
#include "verbalist/en_normalize_funcs/date/year_readers.h"
#include "verbalist/tokens/ascii_chars.h"
#include "verbalist/tools_english/month_tables.h"

namespace verbalist::dates {
namespace {

// A short year with a leading zero, digit by digit: «05» -> «o five».
std::string with_digit_year(std::string_view head, std::string_view year) {
  return hyphens_to_blanks(spoken({head, text::digits_to_words(year)}));
}

std::string with_year(std::string_view head, std::string_view year) {
  return hyphens_to_blanks(spoken({head, year_text(dateyear(year))}));
}

// «5 Jan 05», «5 Jan '99», «5 Jan 2005»: the third segment as written.
Reading day_month_year(const std::string& day, std::string_view month, const std::string& year) {
  const bool apostrophe_year = year.size() >= 2 && year[0] == '\'' && is_ascii_digit(year[1]);
  if (!begins_with_digit(year) && !apostrophe_year) return std::nullopt;
  const std::string head = spoken({"the", ordinal_of(day), "of", month});
  if (year.size() == 2 && year[0] == '0') return with_year(head + " o", last_char(year));
  if (year.size() == 2) return with_year(head, year);
  if (year[0] == '\'' && year[1] == '0') return with_year(head + " o", last_char(year));
  if (year[0] == '\'') return with_year(head, year.substr(1));
  return with_year(head, year);
}

// Branch A: the second segment is a word.
Reading number_then_word(Segments& seg) {
  const std::string& first = seg[0];
  std::string& second = seg[1];
  std::string& third = seg[2];
  second = lower_letter_run(second);
  const auto month = month_sim_name(second);
  if (month && value_at_most(first, 31)) return day_month_year(first, *month, third);
  // A year first: «2005 Jan 5», «2005 Jan 5th», «1862 September 22» (a full name too: the year
  // is no day).
  if (month || (is_month_full(second) && !value_at_most(first, 31))) {
    const std::string day = all_digits(third) ? third : first_digit_run(third);
    return with_year(spoken({"the", ordinal_of(day), "of", month ? *month : second}), first);
  }
  if (!begins_with_digit(third)) return std::nullopt;
  third = first_digit_run(third);
  const std::string head = spoken({"the", ordinal_of(first), "of", second});
  if (value_at_most(third, 100) && third[0] == '0') return with_digit_year(head, third);
  return with_year(head, third);
}

// Rows 11 to 16: the first number is a month; the year is the third segment as written.
Reading month_first(std::string_view month, const std::string& second, const std::string& year,
                    bool second_is_month) {
  const text::BigInt year_value = text::parse_int(year);
  const std::string head = second_is_month ? spoken({"the", ordinal_of(second), "of", month})
                                           : spoken({month, ordinal_of(second)});
  const bool short_year = text::compare(year_value, text::big_int(100)) <= 0;
  if (short_year && year[0] == '0') return with_digit_year(head, year);
  if (short_year) return hyphens_to_blanks(spoken({head, text::cardinal_words(year_value)}));
  return with_year(head, year);
}

// Branch B: three numbers.
Reading three_numbers(Segments& seg) {
  const std::string& first = seg[0];
  const std::string& second = seg[1];
  std::string& third = seg[2];
  const auto first_month = month_num_name(first);
  const auto second_month = month_num_name(second);
  if (first_month) return month_first(*first_month, second, third, second_month.has_value());
  if (value_at_most(first, 31)) {
    if (!second_month) return std::nullopt;
    if (month_num_name(third))  // «25/12/05» is read year first
      return with_year(spoken({"the", ordinal_of(third), "of", *second_month}), first);
    return with_year(spoken({"the", ordinal_of(first), "of", *second_month}), third);
  }
  if (!second_month || !begins_with_digit(third)) return std::nullopt;
  third = first_digit_run(third);
  return with_year(spoken({"the", ordinal_of(third), "of", *second_month}), first);
}

}  // namespace

Reading read_number_led_three(Segments& seg) {
  seg[0] = first_digit_run(seg[0]);
  if (begins_with_letter(seg[1])) return number_then_word(seg);
  if (begins_with_digit(seg[1])) return three_numbers(seg);
  return std::nullopt;
}

}  // namespace verbalist::dates
