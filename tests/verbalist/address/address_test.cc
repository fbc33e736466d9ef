// The ADDRESS verbaliser, one table per group of rules.
#include "verbalist/en_normalize_funcs/address/address.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "tests/verbalist/verbaliser_readings.h"
#include "verbalist/en_normalize_funcs/verbalisers.h"

namespace verbalist {
namespace {

using test_support::kFail;
using test_support::shown;

std::string read(std::string_view token) {
  return test_support::read(verbalisers::address, token);
}

void expect_readings(std::initializer_list<test_support::Case> cases) {
  test_support::expect_readings(verbalisers::address, cases);
}

TEST(Address, ReadsThreeSegmentsWithADirectionOrALetter) {
  expect_readings({
      {"I 5 N", "i five north"},
      {"I-95 N", "i ninety five north"},  // the hyphen becomes a blank
      {"I 95 NE", "i ninety five northeast"},
      {"I 05 N", "i five north"},
      {"US 1 US", "u s one us"},
      {"Hwy 1 N", "h w y one north"},
      {"Hwy 1 sw", "h w y one southwest"},
      {"I 405 N", "i four o five north"},  // three digits and more: the year reading
      {"I 0405 N", "i four o five north"},
      {"US 1984 S", "u s nineteen eighty four south"},
      {"US 2009 W", "u s two thousand nine west"},
      {"I 12345 N", kFail},  // the year reading has no result
      {"x1y", "x one y"},
      {"Main St N", kFail},  // "St" read as a number
      {"I abc N", kFail},
  });
}

TEST(Address, ReadsASecondSegmentOfOneOrTwoCharacters) {
  expect_readings({
      {"A1", "a one"},
      {"ABC1", "a b c one"},
      {"A/B", "a B"},  // a letter keeps its case
      {"M25", "m twenty five"},
      {"Route66", "route sixty six"},
      {"A05", "a o five"},
      {"A00", "a o o"},
      {"AB", kFail},    // one segment
      {"A/BC", kFail},  // letters read as a number
  });
}

TEST(Address, ReadsASecondSegmentOfThreeOrFourCharacters) {
  expect_readings({
      {"A100", "a one hundred"},
      {"A000", "a zero hundred"},
      {"A005", "a o o five"},
      {"A045", "a forty five"},  // the zero is not spoken
      {"A123", "a one two three"},
      {"A/BCD", "a B C D"},
      {"A120", "a one twenty"},
      {"A1000", "a one thousand"},
      {"A1,000", "a one thousand"},  // commas and points go first
      {"A1.2.0.0", "a twelve hundred"},
      {"A1200", "a twelve hundred"},
      {"A0100", "a one hundred"},
      {"A0001", "a o o o one"},
      {"A0012", "a twelve"},
      {"A0123", "a o one two three"},
      {"A1234", "a one two three four"},
      {"A/BCDE", "a B C D E"},
  });
}

TEST(Address, GivesTheFailureValueForATokenWithoutTwoSegments) {
  expect_readings({
      {"5", kFail},
      {"AB", kFail},
      {"--", kFail},  // no segment at all
      {"", kFail},
      {"\u00e9\u00e8", kFail},  // accented letters only separate segments
  });
}

TEST(Address, LeavesOverflowToTheCaller) {
  // Number words past 10^306 and a year quotient past the double range are not caught.
  EXPECT_EQ(read("A 1" + std::string(306, '0') + " B"), "!OverflowError");
  EXPECT_EQ(read("I 1" + std::string(320, '0') + "1 N"), "!OverflowError");
}

TEST(Address, ReadsEachTokenOfAListAndLeavesItCleaned) {
  TokenList tokens = {"A1", "5", "I-95 N.", "1,2"};
  const Entries entries = address::read_in_place(tokens);
  ASSERT_EQ(entries.size(), 4u);
  EXPECT_EQ(shown(entries[0]), "a one");
  EXPECT_EQ(shown(entries[1]), kFail);  // a failing token does not stop the others
  EXPECT_EQ(shown(entries[2]), "i ninety five north");
  EXPECT_EQ(tokens, (TokenList{"A1", "5", "I 95 N", "12"}));

  TokenList none;
  EXPECT_TRUE(address::read_in_place(none).empty());
}

}  // namespace
}  // namespace verbalist
