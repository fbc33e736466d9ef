// Four-segment dates led by a word that is no weekday name («Thurs», «Tues», «on»): a month
// and a day («Thurs Dec 25 1984») or a day and a month («Thurs 25 Dec 1984»), then the year.
// The leading word is spoken as it stands. Tested by tests/verbalist/date/word_led_four_test.cc.
#include "verbalist/en_normalize_funcs/date/readings.h"
#include "verbalist/en_normalize_funcs/date/year_readers.h"
#include "verbalist/tools_english/month_tables.h"

namespace verbalist::dates {

Reading read_word_led_four(Segments& seg) {
  const std::string& lead = seg[0];
  if (begins_with_letter(seg[1])) return read_month_day_year(lead, seg);
  seg[1] = first_digit_run(seg[1]);
  // The month is tested as written: «Thurs 25 Dec 1984» keeps "dec".
  const auto month = month_sim_name(seg[2]);
  return hyphens_to_blanks(
      spoken({lead, "the", ordinal_of(seg[1]), "of",
              month ? std::string(*month) : ascii_lower(seg[2]), year_text(dateyear(seg[3]))}));
}

}  // namespace verbalist::dates
