// Four-segment dates led by a word that is no weekday, grouped by arm.
#include "tests/verbalist/date/date_cases.h"

namespace verbalist::date_test {
namespace {

// The leading word is only lower-cased, so Thurs stays thurs where Mon would become monday. The
// month abbreviation is expanded whatever its case, and Sep and Sept both give september.
TEST(WordLedFourSegmentDate, ReadsAMonthThenADay) {
  // The day must hold digits but has no upper limit, so 45 gives forty fifth while twenty gives no
  // reading. The year follows dateyear: 84 becomes nineteen eighty four, '84 is no integer and
  // comes back as written, and 19845 has no rule.
  expect_readings({
      {"Thurs Dec 25 1984", "thurs december twenty fifth nineteen eighty four"},
      {"Thurs, Dec. 25, 1984", "thurs december twenty fifth nineteen eighty four"},
      {"Thurs DEC 25 1984", "thurs december twenty fifth nineteen eighty four"},
      {"Thurs December 25 1984", "thurs december twenty fifth nineteen eighty four"},
      {"Tues Dec 25 1984", "tues december twenty fifth nineteen eighty four"},
      {"Tues Jan 5 2009", "tues january fifth two thousand nine"},
      {"by Dec 25 1984", "by december twenty fifth nineteen eighty four"},
      {"Thurs Sept 5 1984", "thurs september fifth nineteen eighty four"},
      {"Thurs Sep 5 1984", "thurs september fifth nineteen eighty four"},
      {"Thurs Dec 05th 1984", "thurs december fifth nineteen eighty four"},
      {"Thurs Dec 45 1984", "thurs december forty fifth nineteen eighty four"},
      {"Thurs Dec 1234 1984",
       "thurs december one thousand, two hundred and thirty fourth nineteen eighty four"},
      {"Thurs Dec 25 84", "thurs december twenty fifth nineteen eighty four"},
      {"Thurs Dec 25 '84", "thurs december twenty fifth '84"},
      {"Thurs Dec 25 19845", kFail},
      {"Thurs Dec twenty 1984", kFail},
  });
}

// With the day first, the month counts letter case: dec becomes december, while Dec is only
// lower-cased to dec.
TEST(WordLedFourSegmentDate, ReadsADayThenAMonth) {
  // The article goes in front of the day unless the first word is already "the".
  expect_readings({
      {"Thurs 25 dec 1984", "thurs the twenty fifth of december nineteen eighty four"},
      {"Thurs 25 Dec 1984", "thurs the twenty fifth of dec nineteen eighty four"},
      {"Thurs 25th Dec 1984", "thurs the twenty fifth of dec nineteen eighty four"},
      {"Thurs 25 December 1984", "thurs the twenty fifth of december nineteen eighty four"},
      {"on 25 dec 1984", "on the twenty fifth of december nineteen eighty four"},
      {"the 25 dec 1984", "the twenty fifth of december nineteen eighty four"},
      {"Thurs ' Dec 1984", kFail},
  });
}

}  // namespace
}  // namespace verbalist::date_test
