// Three-segment dates led by a number: a month word second (branch A) or three numbers
// (branch B), one group per row set.
#include "tests/verbalist/date/date_cases.h"

namespace verbalist::date_test {
namespace {

TEST(NumberLedThreeSegmentDate, ReadsADayAMonthAndAYear) {
  expect_readings({
      // Rows 1 to 5: a day up to 31, a month abbreviation, the year as written.
      {"5 Jan 05", "the fifth of january o five"},
      {"5 May 05", "the fifth of may o five"},
      {"31 Jan 05", "the thirty first of january o five"},
      {"5 Jan 00", "the fifth of january o zero"},
      {"5 Jan 12", "the fifth of january twenty twelve"},
      {"5 Jan '5", "the fifth of january '5"},
      {"5 Jan '05", "the fifth of january o five"},
      {"5 Jan '005", "the fifth of january o five"},
      {"5 Jan '99", "the fifth of january nineteen ninety nine"},
      {"5 Jan 2005", "the fifth of january two thousand five"},
      {"5 JAN 2005", "the fifth of january two thousand five"},
      {"5th Sept 2005", "the fifth of september two thousand five"},
      {"5 Sep 2005", "the fifth of september two thousand five"},
      {"5 Jan 2005th", "the fifth of january 2005th"},
      {"5 Jan th", kFail},
      {"5 Jan 12345", kFail},
      // Rows 6 and 7: a year first.
      {"2005 Jan 5", "the fifth of january two thousand five"},
      {"32 Jan 05", "the fifth of january nineteen thirty two"},
      {"2005 Jan 5th", "the fifth of january two thousand five"},
      {"2005 Jan '05", "the fifth of january two thousand five"},
      {"2005 Jan th", kFail},
      // Rows 8 to 10: any other word second; a full month name after a year reads as rows 6 and 7.
      {"5 January 05", "the fifth of january o five"},
      {"5 Janvier 05", "the fifth of janvier o five"},
      {"5 January 99", "the fifth of january nineteen ninety nine"},
      {"21 January 2005", "the twenty first of january two thousand five"},
      {"2005 January 5", "the fifth of january two thousand five"},
      {"1862 September 22", "the twenty second of september eighteen sixty two"},
      {"5 January '05", kFail},
  });
}

TEST(NumberLedThreeSegmentDate, ReadsThreeNumbers) {
  expect_readings({
      // Rows 11 to 13: two month numbers, the first is the month.
      {"5/12/05", "the twelfth of may o five"},
      {"12/5/05", "the fifth of december o five"},
      {"1/1/0", "the first of january o"},
      {"5/12/99", "the twelfth of may ninety nine"},
      {"5/12/12", "the twelfth of may twelve"},
      {"5/12/5", "the twelfth of may five"},
      {"5/12/2005", "the twelfth of may two thousand five"},
      {"5/12/05a", kFail},
      {"5/12/'05", kFail},
      // Rows 14 to 16: a month number, then a day.
      {"12/25/05", "december twenty fifth o five"},
      {"12/25/99", "december twenty fifth ninety nine"},
      {"12/25/2005", "december twenty fifth two thousand five"},
      {"12/25th/05", kFail},
      // Rows 17 and 18: a day, a month number, then a year (or a day, read year first).
      {"25/12/05", "the fifth of december twenty twenty five"},
      {"13/12/05", "the fifth of december twenty thirteen"},
      {"13/12/13", "the thirteenth of december twenty thirteen"},
      {"25/12/2005", "the twenty fifth of december two thousand five"},
      {"25/12/'05", "the twenty fifth of december '05"},
      {"25/13/2005", kFail},
      // Row 19: a year first.
      {"2005/12/25", "the twenty fifth of december two thousand five"},
      {"45/12/05", "the fifth of december nineteen forty five"},
      {"2005/13/25", kFail},
      {"2005/12/x", kFail},
      // An apostrophe first or second.
      {"'05 Jan 5", kFail},
      {"5 'Jan 05", kFail},
  });
}

}  // namespace
}  // namespace verbalist::date_test
