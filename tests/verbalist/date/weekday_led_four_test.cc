// Four-segment dates led by a weekday, grouped by arm.
#include "tests/verbalist/date/date_cases.h"

namespace verbalist::date_test {
namespace {

TEST(WeekdayLedFourSegmentDate, ReadsAfterAnAbbreviatedWeekday) {
  expect_readings({
      // 1a, 1b: a month word, a day, the year as written.
      {"Mon, Jan 5, 2009", "monday january fifth two thousand nine"},
      {"MON, JAN 5, 2009", "monday january fifth two thousand nine"},
      {"Mon Jan 5th 2009", "monday january fifth two thousand nine"},
      {"Mon Jan 5 '09", "monday january fifth '09"},
      {"Mon Jan 5 99", "monday january fifth nineteen ninety nine"},
      {"Mon Jan 45 2009", "monday january forty fifth two thousand nine"},
      {"Mon Jan 101 2009", "monday january one hundred and first two thousand nine"},
      {"Mon January 21 1984", "monday january twenty first nineteen eighty four"},
      {"Mon Foo 5 2009", "monday foo fifth two thousand nine"},
      {"Mon Jan fifth 2009", kFail},
      // 1c, 1d: a day, a month word, the year.
      {"Sat 5th Jan 2009", "saturday the fifth of january two thousand nine"},
      {"Mon 5 Jan 2009", "monday the fifth of january two thousand nine"},
      {"Sat 5 March 2009", "saturday the fifth of march two thousand nine"},
      {"Fri 13 JAN's 1984", "friday the thirteenth of january nineteen eighty four"},
      // 1e: year, month, day.
      {"Mon 2009-01-05", "monday the fifth of january two thousand nine"},
      {"Mon 2009 01 05", "monday the fifth of january two thousand nine"},
      {"Mon 05 13 2009", kFail},
      {"Mon 2009 01 x5", kFail},
      {"Mon 2009 '01 05", kFail},  // the month must begin with its digit
      {"Mon '09 Jan 5", kFail},
  });
}

TEST(WeekdayLedFourSegmentDate, ReadsAfterAFullWeekday) {
  expect_readings({
      // 2a, 2b.
      {"Monday, Jan. 5, 2009", "monday january fifth two thousand nine"},
      {"Monday January 5 2009", "monday january fifth two thousand nine"},
      {"Monday's Jan 5 2009", "monday january fifth two thousand nine"},
      {"Monday Jan fifth 2009", kFail},
      // 2c, 2d: the month is tested as written.
      {"Monday 5 jan 2009", "monday the fifth of january two thousand nine"},
      {"Monday 5 Jan 2009", "monday the fifth of jan two thousand nine"},
      // Only the letter run of the month segment is tested.
      {"Friday 13 jan's 1984", "friday the thirteenth of january nineteen eighty four"},
      {"Friday 13 Jan's 1984", "friday the thirteenth of jan nineteen eighty four"},
      {"Friday jan's 13 1984", "friday january thirteenth nineteen eighty four"},
      // 2e, 2f: month, day, year.
      {"Monday 01/05/09", "monday january fifth o nine"},
      {"Monday 01/05/00", "monday january fifth o o"},
      {"Monday 01/05/0100", "monday january fifth o one o o"},
      {"Monday 01/05/99", "monday january fifth nineteen ninety nine"},
      {"Monday 01/05/100", "monday january fifth one hundred"},
      {"Monday 01/05/2009", "monday january fifth two thousand nine"},
      {"Monday 12/25/1984", "monday december twenty fifth nineteen eighty four"},
      {"Monday 12/05/2009", "monday december fifth two thousand nine"},
      {"Monday 01/05/12345", kFail},
      {"Monday 01/05/x09", kFail},
      // 2g, 2h: day, month, year.
      {"Friday 25/12/09", "friday the twenty fifth of december o nine"},
      {"Friday 25/12/1984", "friday the twenty fifth of december nineteen eighty four"},
      {"Monday 13/05/2009", "monday the thirteenth of may two thousand nine"},
      {"Monday 45/12/2009", kFail},
      // The month of a day-first date is looked up untested: a missing key leaves the verbaliser.
      {"Friday 25/13/2009", "!KeyError"},
  });
}

TEST(FourSegmentDate, NeedsALetterFirst) {
  expect_readings({
      {"5 Jan 2009 Mon", kFail},
      {"'Mon Jan 5 2009", kFail},
  });
}

}  // namespace
}  // namespace verbalist::date_test
