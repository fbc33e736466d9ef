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

TEST(Address, ReadsALongNumberWithoutBlanks) {
  expect_readings({
      {"A00012", "a twelve"},  // zeros before a two-digit rest are not spoken
      {"A0000012", "a twelve"},
      {"A00005", "a o o o o five"},
      {"A000123", "a o o o one two three"},
      {"A00100", "a o o one o o"},
      {"A00000", "a o o o o o"},
      {"A12345", "a one two three four five"},
      {"5abcde", "5 a b c d e"},
  });
}

TEST(Address, ReadsANumberAfterABlank) {
  expect_readings({
      {"Rte 0", "r t e o"},
      {"Hwy 00", "h w y o"},
      {"Apt 07", "a p t seven"},  // unlike «A07», the leading zero is not spoken
      {"Rte 45", "r t e forty five"},
      {"Zero 5", "o five"},
      {"Rte ab", kFail},
      {"Hwy 300", "h w y three hundred"},
      {"Hwy 000", "h w y zero hundred"},
      {"Hwy 005", "h w y o o five"},
      {"Hwy 045", "h w y forty five"},
      {"Hwy 520", "h w y five twenty"},
      {"Hwy 110", "h w y one ten"},
      {"Hwy 123", "h w y one twenty three"},  // unlike «Hwy123», read as a year
      {"Hwy 305", "h w y three o five"},
      {"Rte abc", "r t e abc"},
      {"Rte 5000", "r t e five thousand"},
      {"Rte 0000", "r t e zero thousand"},
      {"Rte 2500", "r t e twenty five hundred"},
      {"Rte 0100", "r t e one hundred"},
      {"Rte 0005", "r t e five"},
      {"Rte 0045", "r t e forty five"},
      {"Rte 1995", "r t e nineteen ninety five"},
      {"Rte 1905", "r t e nineteen o five"},
      {"Rte 2005", "r t e two thousand five"},
      {"Rte 2099", "r t e twenty ninety nine"},
      {"Rte 2150", "r t e two one five o"},  // from 2100 on, digit by digit
      {"Rte 0123", "r t e o one two three"},
      {"Rte abcd", kFail},  // the value of four letters is taken
      {"Rte-5-", "r t e five"},
  });
}

TEST(Address, ReadsRoadPrefixesAnew) {
  expect_readings({
      {"US 12345", "u s twelve thousand three hundred forty five"},
      {"US12345", "u s twelve thousand three hundred forty five"},
      {"I 0", "i zero"},
      {"I 95", "i ninety five"},
      {"I-95", "i ninety five"},
      {"I05", "i five"},
      {"SR 520", "s r five twenty"},
      {"cr 7", "c r seven"},
      {"US 0405", "u s four o five"},
      {"US 2150", "u s twenty one fifty"},
      {"US 2100", "u s twenty one hundred"},
      {"US 00123", "u s one hundred twenty three"},
      {"US 1000001", "u s one million one"},
      {"Us 95", "u s ninety five"},
      {"USA 95", "u s a ninety five"},  // not a road prefix
      {"Hwy 95", "h w y ninety five"},
      {"I 95 N", "i ninety five north"},  // a third segment keeps the chain's entry
      {"I abcde", kFail},
      {"I abc", kFail},
  });
  EXPECT_EQ(read("I 1" + std::string(306, '0')), "!OverflowError");
}

TEST(Address, RemovesAndFromTheNumberWords) {
  expect_readings({
      {"Route 105 A", "route one hundred five a"},
      {"Route 1234 A", "route one thousand, two hundred thirty four a"},  // the comma stays
      {"Rte 75 Exit 105", "r t e seventy five exit one hundred five"},
  });
}

// Readings that would lose part of the token: a word holding "and" or "zero", a number after
// a blank, segments after the second.
TEST(Address, KeepsEveryWordAndNumberOfTheToken) {
  expect_readings({
      {"I 5 Anderson", "i five anderson"},
      {"Rte 5 Anderson", "r t e five anderson"},
      {"Zeroville 12", "zeroville twelve"},
      {"Route 12345", "route one two three four five"},
      {"Route 00012", "route twelve"},
      {"Suite 100 Floor 2", "suite one hundred floor two"},
      {"US 12345 Main", "u s twelve thousand three hundred forty five main"},
      {"I 10000 N", "i ten thousand north"},
      {"A1B2", "a one b two"},
      {"A1B2C", "a one b two c"},
      {"Hwy 12 N 5", "h w y twelve north five"},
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
