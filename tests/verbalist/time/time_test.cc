// The time verbaliser: one table of readings for each number of segments, and the frame
// around them.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "tests/verbalist/verbaliser_readings.h"
#include "text/errors.h"
#include "text/unicode/pystr.h"
#include "verbalist/en_normalize_funcs/time/segments.h"
#include "verbalist/en_normalize_funcs/verbalisers.h"

namespace verbalist {
namespace {

using test_support::kFail;

std::string read(std::string_view token) {
  return test_support::read(verbalisers::time, token);
}

void expect_readings(std::initializer_list<test_support::Case> cases) {
  test_support::expect_readings(verbalisers::time, cases);
}

TEST(Time, ReadsTwoSegments) {
  expect_readings({
      // An hour and letters: the letters are spelled, without their dots.
      {"5pm", "five p m"},
      {"11PM", "eleven p m"},
      {"10a.m", "ten a m"},
      {"5:PM", "five p m"},
      {"17pm", "seventeen p m"},  // never turned to the 12-hour clock
      // Full hours: "hundred" from 13 to 24 and for 0, "o'clock" otherwise.
      {"13:00", "thirteen hundred"},
      {"0:00", "zero hundred"},
      {"00:00", "zero hundred"},
      {"24:00", "twenty four hundred"},
      {"12:00", "twelve o'clock"},
      {"25:00", "twenty five o'clock"},
      {"3:00", "three o'clock"},
      {"007:00", "seven o'clock"},
      {"100:00", "one hundred o'clock"},
      // Minutes beginning with 0 read "o" and their last digit only.
      {"3:05", "three o five"},
      {"3:0", "three o zero"},
      {"3:000", "three o zero"},
      {"3:009", "three o nine"},
      {"3:012", "three o two"},
      // Other minutes read as a number, with no range check.
      {"3:5", "three five"},
      {"21:45", "twenty one forty five"},
      {"10-30", "ten thirty"},
      {"1:100", "one one hundred"},
      {"115:15", "one hundred and fifteen fifteen"},  // "and" and commas stay
      {"1234:56", "one thousand, two hundred and thirty four fifty six"},
      // Not read: a dot that leads the letters, letters first.
      {"5.pm", kFail},
      {"pm5", kFail},
      {"pm:am", kFail},
  });
}

TEST(Time, ReadsThreeSegments) {
  expect_readings({
      // A clock time with letters. Minutes "00" with "am" or "pm" are not spoken, and the
      // hour from 13 to 23 goes to the 12-hour clock, with "am" too (malformed, kept).
      {"3:00pm", "three p m"},
      {"15:00am", "three a m"},
      {"13:00am", "one a m"},
      {"23:00pm", "eleven p m"},
      {"24:00pm", "twenty four p m"},
      {"12:00am", "twelve a m"},
      {"12:00pm", "twelve p m"},
      {"3:00p.m.", "three p m"},
      // Full hours with other letters: "hundred" from 13 to 24, "o'clock" otherwise, 0 too.
      {"13:00utc", "thirteen hundred u t c"},
      {"24:00utc", "twenty four hundred u t c"},
      {"12:00utc", "twelve o'clock u t c"},
      {"0:00utc", "zero o'clock u t c"},
      {"3:00est", "three o'clock e s t"},
      {"3:00ampm", "three o'clock a m p m"},  // the marker is the whole segment
      // Minutes led by 0 never turn the hour.
      {"3:05pm", "three o five p m"},
      {"13:05pm", "thirteen o five p m"},
      {"3:0pm", "three o zero p m"},
      {"3:000pm", "three o zero p m"},
      {"3:012pm", "three o two p m"},
      // Other minutes turn the hour with "pm" only.
      {"3:30pm", "three thirty p m"},
      {"15:30pm", "three thirty p m"},
      {"23:59pm", "eleven fifty nine p m"},
      {"24:30pm", "twenty four thirty p m"},
      {"12:30pm", "twelve thirty p m"},
      {"15:30am", "fifteen thirty a m"},
      {"21:15est", "twenty one fifteen e s t"},
      {"3:30p.m", "three thirty p m"},
      {"5\u0130pm", "five i p m"},  // the combining dot of a lower-cased "İ" separates
      {"at5pm", kFail},             // the hour is taken in every row: a value error
      // Durations need exactly two colons.
      {"1:30:15", "one hour thirty minutes and fifteen seconds"},
      {"1:01:01", "one hour one minute and one second"},
      {"2:30:01", "two hours thirty minutes and one second"},
      {"01:05:10", "one hour five minutes and ten seconds"},
      {"2:00:00", "two hours zero minutes and zero seconds"},
      {"001:1:0", "one hours one minute and zero seconds"},
      {"1-30-15", kFail},
      {"1:30-15", kFail},
      {"1:30:15:", kFail},
      {"pm5:30", kFail},
      {"h:30:15", kFail},
      // A clock time with a dot: no "hundred"; a full hour is "o'clock".
      {"10.30", "ten thirty"},
      {"10.05", "ten o five"},
      {"10.00", "ten o'clock"},
      {"10.0", "ten o zero"},
      {"10.5", "ten five"},
      {"10.:am", kFail},  // a value error on "am"
      {"10..30", kFail},
      // An hour with two runs of letters.
      {"5pm-est", "five p m e s t"},
      {"10am/pm", "ten a m p m"},
      {"5p.m-e.s.t", "five p m e s t"},
      {"pm-am-est", kFail},
  });
}

TEST(Time, ReadsFourSegmentsWithTwoRunsOfLettersOrMilliseconds) {
  expect_readings({
      // An hour and minutes with two runs of letters, spelled without their dots.
      {"10:30pm-est", "ten thirty p m e s t"},
      {"10:05P.M.-EST", "ten o five p m e s t"},
      {"10:5pm-est", "ten five p m e s t"},
      {"10:0pm-est", "ten o zero p m e s t"},
      {"10:007pm-est", "ten o seven p m e s t"},
      {"9:00a.m.-et", "nine a m e t"},
      {"12:00pm-edt", "twelve p m e d t"},
      {"14:00h-cet", "fourteen hundred h c e t"},
      {"23:00h-utc", "twenty three hundred h u t c"},
      {"24:00h-utc", "twenty four h u t c"},
      {"0:00h-utc", "zero h u t c"},
      {"21:45h-utc", "twenty one forty five h u t c"},
      {"99:75pm-est", "ninety nine seventy five p m e s t"},  // no range check
      {"a:00pm-est", kFail},                                  // nothing written
      {"pm:30am-est", kFail},                                 // a value error
      {"pm:05am-est", kFail},
      {"10.-pm-est", kFail},  // taken before the dotted reading: a value error on "."
      // Minutes, seconds and the digits after the dot, a fraction of a second.
      {"1:30.5", "one minute thirty seconds and five hundred milliseconds"},
      {"1:30.05", "one minute thirty seconds and fifty milliseconds"},
      {"1:30.005", "one minute thirty seconds and five milliseconds"},
      {"1:30.500", "one minute thirty seconds and five hundred milliseconds"},
      {"1:30.0", "one minute thirty seconds and zero milliseconds"},
      {"01:01.01", "one minute one second and ten milliseconds"},
      {"1:1.001", "one minute one second and one millisecond"},
      {"12:21.05", "twelve minutes twenty one seconds and fifty milliseconds"},
      {"001:02.1", "one minutes two seconds and one hundred milliseconds"},  // as written
      {"2:01.250", "two minutes one second and two hundred and fifty milliseconds"},
      {"75:99.1", "seventy five minutes ninety nine seconds and one hundred milliseconds"},
      {"0:00.75", "zero minutes zero seconds and seven hundred and fifty milliseconds"},
      // Digits past the third are read after "point", as decimals are.
      {"1:01.1250",
       "one minute one second and one hundred and twenty five point zero milliseconds"},
      {"1:01.00105", "one minute one second and one point o five milliseconds"},
      {"1:01.0001", "one minute one second and zero point one milliseconds"},
      {"1:01.0010", "one minute one second and one point zero milliseconds"},
      {"1:01.1234567",
       "one minute one second and one hundred and twenty three point four five six seven "
       "milliseconds"},
      {"ab:30.5", kFail},  // a value error
      {"1:ab.5", kFail},
      {"1:30.-pm", kFail},
      {"10:30.pm-est", kFail},  // ".pm" is no run of letters
  });
}

TEST(Time, ReadsDottedTimesWithLettersAndHourMinuteSecondTimes) {
  expect_readings({
      // Four segments: a dotted clock time and one run of letters; "00" adds nothing.
      {"10.30pm", "ten thirty p m"},
      {"11.45PM", "eleven forty five p m"},
      {"7.05a.m", "seven o five a m"},
      {"10.00pm", "ten p m"},
      {"10.00am", "ten a m"},
      {"10.0pm", "ten o zero p m"},
      {"10.000pm", "ten o zero p m"},
      {"10.015pm", "ten o five p m"},
      {"010.30pm", "ten thirty p m"},
      {"105.30pm", "one hundred and five thirty p m"},
      {"3.45pm", "three forty five p m"},
      {"3.45 pm", "three forty five p m"},
      {"10.30am/pm", "ten thirty a m p m"},
      {"10.30.pm", kFail},  // the last segment is no run of letters
      {"10.30-5", kFail},
      {"10.:30:5", kFail},    // never reaches the hour-minute-second reading
      {"ab-.30pm", kFail},    // a value error on the hour
      {"10.-.am-pm", kFail},  // a value error on the minutes
      // Four segments led by a number, with two colons: unit words, then the last segment's
      // characters as they stand.
      {"1:01:01pm", "one hour one minute and one second p m"},
      {"2:30:45pm", "two hours thirty minutes and forty five seconds p m"},
      {"01:1:02z", "one hour one minute and two seconds z"},
      {"21:21:21gmt", "twenty one hours twenty one minutes and twenty one seconds g m t"},
      {"1:00:00am", "one hour zero minutes and zero seconds a m"},
      {"001:01:01am", "one hours one minute and one second a m"},
      {"10:30:00p.m", "ten hours thirty minutes and zero seconds p . m"},
      {"1:02:03-4", "one hour two minutes and three seconds 4"},
      {"1:02:03:04", kFail},  // three colons
      {"1-02-03pm", kFail},   // no colon
      {"1:30..5", kFail},     // ".." is no lone dot, and there is one colon only
      {"1:ab:02pm", kFail},   // a value error
      {"pm:1:2:3", kFail},    // no head test holds
      // Five segments: a dotted clock time and two runs of letters; "00" reads "o'clock",
      // minutes led by 0 read whole.
      {"10.00pm-est", "ten o'clock p m e s t"},
      {"10.00am/pm", "ten o'clock a m p m"},
      {"9.05p.m.-gmt", "nine o five p m g m t"},
      {"10.015pm-est", "ten o fifteen p m e s t"},
      {"10.0pm-est", "ten o zero p m e s t"},
      {"10.30pm-est", "ten thirty p m e s t"},
      {"10.30pm-5", kFail},
      {"10.30-5-est", kFail},      // nor the fourth
      {"10:30pm-est-cet", kFail},  // no lone dot second
      {"ab.30pm-est", kFail},      // a value error
  });
}

TEST(Time, LeavesTokensOfOtherSegmentCountsUnread) {
  expect_readings({
      {"1530", kFail},
      {"noon", kFail},
      {"a.m", kFail},
      {":", kFail},
      {"--", kFail},
      {"", kFail},
      {"\u0661\u0660:\u0663\u0660", kFail},  // only ASCII digits make segments
      {"1:2:3:4:5:6", kFail},
      {"1.2.3.4", kFail},
  });
}

// Each token is copied onto the heap with exactly its bytes and no terminating zero, so that a
// read past the end of the view shows under the sanitizers.
TEST(TimeSegments, CutsAViewThatEndsWhereItsBufferEnds) {
  constexpr struct {
    std::string_view token, segments;  // joined with "|"
  } kCases[] = {
      {"10:30", "10|30"}, {"10.30", "10|.|30"},
      {"5p.m", "5|p.m"},  {"12:00-est", "12|00|est"},
      {"3:", "3"},        {":", ""},
      {"pm", "pm"},       {"7", "7"},
      {"", ""},
  };
  for (const auto& c : kCases) {
    const auto bytes = std::make_unique_for_overwrite<char[]>(c.token.size());
    if (!c.token.empty()) std::memcpy(bytes.get(), c.token.data(), c.token.size());
    const std::string_view exact(bytes.get(), c.token.size());
    EXPECT_EQ(text::join(time_readings::cut_segments(exact), "|"), c.segments)
        << "token: «" << c.token << "»";
  }
}

TEST(Time, LowerCasesInFullBeforeTheCut) {
  expect_readings({
      {"5\u212A", "five k"},      // KELVIN SIGN lower-cases to an ASCII "k"
      {"5\u0130", "five i"},      // "İ" becomes "i" and a combining dot
      {"5\u00E9pm", "five p m"},  // a non-ASCII letter only separates
  });
}

TEST(Time, ReadsEachTokenOfAListByItself) {
  const Entries entries = verbalisers::time({"5PM", "at5pm", "13:00"});
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0], Entry::Text("five p m"));
  EXPECT_EQ(entries[1], Entry::Failure());  // a value error on "at"
  EXPECT_EQ(entries[2], Entry::Text("thirteen hundred"));
  EXPECT_TRUE(verbalisers::time({}).empty());
}

TEST(Time, LeavesTheNumberWordsOverflow) {
  const std::string huge = "1" + std::string(306, '0');
  EXPECT_EQ(read(std::string(306, '9') + ":00").substr(0, 24), "nine hundred and ninety ");
  EXPECT_EQ(read(huge + ":00"), "!OverflowError");
  EXPECT_EQ(read("3:" + huge), "!OverflowError");
  EXPECT_THROW(verbalisers::time({"5pm", huge + "pm"}), text::OverflowError);
  // The digits of a fraction of a second are read in groups no longer than three.
  EXPECT_EQ(read("1:30." + std::string(400, '0')).substr(0, 58),
            "one minute thirty seconds and zero point o o o o o o o o o");
}

}  // namespace
}  // namespace verbalist
