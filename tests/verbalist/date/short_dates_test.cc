// One- and two-segment dates, one table per chain of arms, grouped by arm.
#include <string>

#include "tests/verbalist/date/date_cases.h"

namespace verbalist::date_test {
namespace {

TEST(OneSegmentDate, ReadsAMonthWithADayOrAYear) {
  expect_readings({
      // A month word and two digits up to 31: the day, its hyphen kept.
      {"Jan05", "january fifth"},
      {"05Jan", "january fifth"},
      {"Jan'05", "january fifth"},
      {"Jan00", "january zeroth"},
      {"jan21", "january twenty-first"},
      {"jan31", "january thirty-first"},
      {"May31", "may thirty-first"},
      {"Sep05", "september fifth"},
      {"June05", "june fifth"},
      // A month word and four digits: the year as dateyear gives it.
      {"Jan2009", "january two thousand nine"},
      {"Sept2009", "september two thousand nine"},
      {"January2009", "january two thousand nine"},
      {"AUGUST2009", "august two thousand nine"},
      {"jan2100", "january twenty-one hundred"},
      // A month word with any other digit string, or a lower-case "s" among the letters.
      {"May32", kFail},
      {"May5", kFail},
      {"Jan123", kFail},
      {"Jan45", kFail},
      {"sept2009", kFail},
      {"sep05", kFail},
      {"August2009", kFail},
  });
}

TEST(OneSegmentDate, ReadsNumbersAndYears) {
  expect_readings({
      // Up to 1000 and from 2100 on: cardinal words, "[-,]" to blanks, " and" deleted.
      {"500", "five hundred"},
      {"101", "one hundred one"},
      {"999", "nine hundred ninety nine"},
      {"1000", "one thousand"},
      {"0500", "five hundred"},
      {"0", "zero"},
      {"2100", "two thousand  one hundred"},
      {"500BC", kFail},  // the whole segment is no integer
      {"'90", kFail},
      // 1001 to 2099: dateyear of the segment as written.
      {"1001", "one thousand one"},
      {"1990", "nineteen ninety"},
      {"2009", "two thousand nine"},
      {"1905", "nineteen o five"},
      {"2099", "twenty ninety nine"},
      {"1990S", "1990S"},  // no integer, handed back (a capital S is no plural here)
      // A digit run and a plural "s": yearpluss.
      {"1990s", "nineteen nineties"},
      {"1990's", "nineteen nineties"},
      {"90s", "nineties"},
      {"'90s", "nineties"},
      {"12345s", kFail},  // yearpluss has no reading
      // No arm applies.
      {"1990ss", kFail},
      {"s", kFail},
      {"Mays", kFail},
  });
}

TEST(OneSegmentDate, NumberWordsBeyondTheirRangeLeaveTheVerbaliser) {
  EXPECT_EQ(read(std::string(400, '9')), "!OverflowError");
  EXPECT_EQ(read(std::string(400, '9') + " Jan"), "!OverflowError");
  EXPECT_EQ(read("Jan " + std::string(400, '9')), kFail);  // a long year has no reading
}

TEST(TwoSegmentDate, ReadsPluralYearsAndDaysBeforeAMonth) {
  expect_readings({
      // A lone "s": the typographic apostrophe splits it off.
      {"1990\u2019s", "nineteen nineties"},
      // A day and a month abbreviation.
      {"5 Jan", "the fifth of january"},
      {"5-Jan", "the fifth of january"},
      {"5th Jan", "the fifth of january"},
      {"21st-Sept", "the twenty first of september"},
      {"45 Jan", "the forty fifth of january"},
      {"0 Jan", "the zeroth of january"},
      // "and" and commas of a large ordinal stay: only hyphens are rewritten.
      {"101 Jan", "the one hundred and first of january"},
      // A year and "a" or "b".
      {"1984 b", "nineteen eighty four"},
      {"1984 A", "nineteen eighty four"},
      {"12345 a", kFail},
      // A day and any other word.
      {"5 January", "the fifth of january"},
      {"3rd quarter", "the third of quarter"},
      {"1984 ab", "the one thousand, nine hundred and eighty fourth of ab"},
      // A digit-led pair whose second segment is no word, or an apostrophe first.
      {"5 09", kFail},
      {"'5 Jan", kFail},
  });
}

TEST(TwoSegmentDate, ReadsAMonthNumberSlashDayMonthFirst) {
  expect_readings({
      {"01/06", "january sixth"},
      {"12/25", "december twenty fifth"},
      {"7/4", "july fourth"},
      {"2/22", "february twenty second"},
      // No month number, no day, a day past 31, a three-digit day or no slash: unread.
      {"13/01", kFail},
      {"0/0", kFail},
      {"12/00", kFail},
      {"01/32", kFail},
      {"01/006", kFail},
      {"01-06", kFail},
  });
}

TEST(TwoSegmentDate, ReadsAMonthOrWordBeforeADayOrYear) {
  expect_readings({
      // A month abbreviation and an apostrophe year.
      {"Jan '09", "january o nine"},
      {"Jan '009", "january o nine"},
      {"Jan '99", "january nineteen ninety nine"},
      {"Jan '15", "january twenty fifteen"},
      // A month abbreviation and a day up to 31, or a year above.
      {"Jan 5", "january fifth"},
      {"Jan 5th", "january fifth"},
      {"Dec 25th", "december twenty fifth"},
      {"Jan 09", "january ninth"},
      {"Jan 31", "january thirty first"},
      {"Jan \u201909", "january ninth"},  // a typographic apostrophe is a separator
      {"Jan 32", "january nineteen thirty two"},
      {"Jan 2009", "january two thousand nine"},
      {"Jan 12345", kFail},
      // Any other word and a day or a year.
      {"January 5", "january fifth"},
      {"January '09", "january ninth"},
      {"January 2009", "january two thousand nine"},
      {"Summer 1969", "summer nineteen sixty nine"},
      // No digit in the second segment.
      {"Jan Feb", kFail},
      {"Monday May", kFail},
  });
}

}  // namespace
}  // namespace verbalist::date_test
