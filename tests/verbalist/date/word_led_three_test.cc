// Three-segment dates led by a word, grouped by sub-arm.
#include "tests/verbalist/date/date_cases.h"

namespace verbalist::date_test {
namespace {

TEST(WordLedThreeSegmentDate, ReadsAWeekdayWithADayAndAMonth) {
  expect_readings({
      // Abbreviated weekday, day, month.
      {"Sun 5th Jan", "sunday the fifth of january"},
      {"SUN 5TH JAN", "sunday the fifth of january"},
      {"Sun, 5th Jan.", "sunday the fifth of january"},
      {"Sun/5/Jan", "sunday the fifth of january"},
      {"Sun 05 Jan", "sunday the fifth of january"},
      {"Sun 45 Jan", "sunday the forty fifth of january"},
      {"Sun 105 Jan", "sunday the one hundred and fifth of january"},
      {"Sun 21 January", "sunday the twenty first of january"},
      {"Sun 5 Janvier", "sunday the fifth of janvier"},
      // Abbreviated weekday, month, day.
      {"Sun Jan 5", "sunday january fifth"},
      {"Sun January 21", "sunday january twenty first"},
      // Full weekday.
      {"Sunday 5th Jan", "sunday the fifth of january"},
      {"Sunday 5 January", "sunday the fifth of january"},
      {"Friday 13 September", "friday the thirteenth of september"},
      {"Monday Jan 5", "monday january fifth"},
      {"Monday September 1", "monday september first"},
      // Two numbers or two words after a weekday, or an apostrophe last.
      {"Sat 5 2009", kFail},
      {"Sun Jan x", kFail},
      {"Sun 5 '09", kFail},
  });
}

TEST(WordLedThreeSegmentDate, ReadsAWordWordAndDay) {
  expect_readings({
      {"January the 5th", "january the fifth"},
      {"Tues Jan 5", "tues jan fifth"},
      {"January the xth", kFail},  // no digit in the third segment
  });
}

TEST(WordLedThreeSegmentDate, ReadsAWordAndANumber) {
  expect_readings({
      // A month abbreviation, a day and a year.
      {"Jan 5 '09", "january fifth o nine"},
      {"Jan 5 09", "january fifth o nine"},
      {"Jan 5 007", "january fifth o seven"},
      {"Jan 5 '99", "january fifth nineteen ninety nine"},
      {"Jan 5 2009", "january fifth two thousand nine"},
      {"Jan-5-2009", "january fifth two thousand nine"},
      {"Jan 5, 2009", "january fifth two thousand nine"},
      {"Jan 05th 2009", "january fifth two thousand nine"},
      {"Mar 5 2009", "march fifth two thousand nine"},
      {"May 5 1999", "may fifth nineteen ninety nine"},
      {"Sept 5 15", "september fifth twenty fifteen"},
      {"Jan 5 '", kFail},      // no second character to test
      {"Jan 5 12345", kFail},  // dateyear has no reading
      // Another word, a day and a month: "the" goes in front of the word.
      {"the 5th Jan", "the fifth of january"},
      {"the 5th January", "the fifth of january"},
      {"On 5 Jan", "the on fifth of january"},
      {"Tues 5 Jan", "the tues fifth of january"},
      // Another word, a day and a year.
      {"January 5 09", "january fifth o nine"},
      {"January 5 2009", "january fifth two thousand nine"},
      {"January 5 '09", "january fifth '09"},
      // Nothing after an apostrophe first or second.
      {"'Tis 5 Jan", kFail},
      {"Jan '5 2009", kFail},
  });
}

}  // namespace
}  // namespace verbalist::date_test
