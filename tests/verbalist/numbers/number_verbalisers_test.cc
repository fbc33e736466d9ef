// The cardinal, decimal, digit, ordinal and fraction verbalisers, one table of readings each.
#include <gtest/gtest.h>

#include <string>

#include "tests/verbalist/verbaliser_readings.h"
#include "verbalist/en_normalize_funcs/verbalisers.h"

namespace verbalist {
namespace {

using test_support::expect_readings;
using test_support::kFail;
using test_support::read;
using test_support::shown;

// Commas are dropped wherever they stand, without a check on group size, so "1,2,3" joins to 123.
// The sign is spoken only for a value below zero: "-5" is "minus five" but "-0" is plain "zero".
// What remains has to be one integer in the sense of Python's int(), which takes a leading plus
// and underscores between digits; an inner hyphen or a slash therefore gives the failure value,
// and so does a sign with no digits after it.
TEST(Cardinal, ReadsWholeNumbers) {
  expect_readings(verbalisers::cardinal, {
                                             {"1,234", "one thousand two hundred thirty four"},
                                             {"1,2,3", "one hundred twenty three"},
                                             {"-5", "minus five"},
                                             {"-1,000", "minus one thousand"},
                                             {"-0", "zero"},
                                             {"0", "zero"},
                                             {"007", "seven"},
                                             {"12-", "twelve"},  // one trailing hyphen is dropped
                                             {"-12-", "minus twelve"},
                                             {"5--", kFail},
                                             {"-", kFail},
                                             {"-,", kFail},
                                             {"1-2", kFail},
                                             {"+44", "forty four"},
                                             {"1_000_000", "one million"},
                                             {"1/2/3", kFail},
                                         });
}

// Text left over after the number is not read; it becomes a bare "'s", whether it is letters
// ("12abc") or a second segment ("XIV 2"). Numerals are not checked for proper form: "IIX" comes
// to ten, which fits 1 - 1 + 10, each letter weighed against its right neighbour alone.
TEST(Cardinal, ReadsRomanNumeralsAndSuffixes) {
  expect_readings(verbalisers::cardinal, {
                                             {"XIV", "fourteen"},
                                             {"MCMXC", "one thousand nine hundred ninety"},
                                             {"IIX", "ten"},
                                             {"ABC", "one hundred"},  // only the C is a segment
                                             {"XIV 2", "fourteen's"},
                                             {"1990s", "one thousand nine hundred ninety's"},
                                             {"1990's", "one thousand nine hundred ninety's"},
                                             {"12abc", "twelve's"},
                                             {"-5s", "minus five's"},
                                             {"XIVth", "fourteen's"},
                                             {"12-abc", kFail},
                                         });
}

// Digits on both sides of a gap are joined into one number, so "12abc34" is 1234, while the same
// letters at the end of a token would give "'s". Blanks can stand in for thousands separators, but
// a comma group followed by a blank group fails.
TEST(Cardinal, ReadsDigitGroupsSplitByBlanksOrLetters) {
  expect_readings(
      verbalisers::cardinal,
      {
          {"5 000", "five thousand"},
          {"1,000 000", kFail},
          {"1 000 000", "one million"},
          {"12abc34", "one thousand two hundred thirty four"},
          {"1 2 \u0663", "one hundred twenty three"},  // int() reads digits of any script
      });
}

// A magnitude word after the number is spoken as it stands. Other trailing letters would turn into
// "'s", so a change to the suffix rule must keep these words apart from it.
TEST(Cardinal, KeepsAMagnitudeWord) {
  expect_readings(verbalisers::cardinal, {
                                             {"5 million", "five million"},
                                             {"3 thousand", "three thousand"},
                                             {"2 billion", "two billion"},
                                         });
}

// The reading "0" here is a text, neither the word "zero" nor the failure value, and it stands for
// a token in which no rule found a number. The start of the token counts: "a1" gives "0" although
// it holds a digit. A point sends the token to the decimal reading, even when there is no digit at
// all, as in "U.S.".
TEST(Cardinal, LeavesWhatNoRuleReadsAndHandsPointsToDecimal) {
  expect_readings(verbalisers::cardinal, {
                                             {"abc", "0"},
                                             {",5", "0"},
                                             {"a1", "0"},
                                             {"", "0"},
                                             {"3.5", "three point five"},
                                             {"U.S.", "point U"},
                                         });
}

// The limit lies between 10^306 - 1, which is 306 nines, and 10^306, which has 307 digits.
TEST(Cardinal, ReadsUpTo306DigitsAndOverflowsBeyond) {
  // 306 digits make 102 groups of three, so the top group is counted in centillions (10^303). The
  // first 29 characters end inside that word, enough to show that the largest scale was reached
  // without spelling out the whole reading.
  EXPECT_EQ(read(verbalisers::cardinal, std::string(306, '9')).substr(0, 29),
            "nine hundred ninety nine cent");
  EXPECT_EQ(read(verbalisers::cardinal, "1" + std::string(306, '0')), "!OverflowError");
}

// Entries are matched to tokens by position, so a token that cannot be read must still fill its
// place, or the later readings would shift.
TEST(Cardinal, GivesOneEntryPerTokenAndAFailureStaysLocal) {
  const Entries entries = verbalisers::cardinal({"12", "5--", "abc", "7"});
  // The assertion has to stop the test on a wrong size, because the lines below index up to entry
  // 3.
  ASSERT_EQ(entries.size(), 4u);
  EXPECT_EQ(shown(entries[0]), "twelve");
  EXPECT_EQ(shown(entries[1]), kFail);
  // "abc" gets a reading, so it is not marked as a failure the way "5--" is.
  EXPECT_EQ(shown(entries[2]), "0");
  EXPECT_EQ(shown(entries[3]), "seven");
}

// A zero after the point is "o", with one exception: a fraction that is a single 0, with a whole
// part before it and no unit after it, is "zero". So "3.0" ends in "zero", but "3.00", "3.0m" and
// ".0" use "o". Trailing zeros are kept, as in "3.50".
TEST(Decimal, ReadsTheDigitsAfterThePointOneByOne) {
  // Letters are spoken last and keep their case, wherever they stood: "ab1.5" ends in "ab". Only
  // the first run of letters survives, so "12a3.4b" joins 12 and 3 to 123, keeps the a and loses
  // the b; "km/h" likewise stops at "km".
  expect_readings(verbalisers::decimal,
                  {
                      {"3.14", "three point one four"},
                      {"-2.5", "minus two point five"},
                      {"0.5", "zero point five"},
                      {".5", "point five"},
                      {"-.5", "minus point five"},
                      {"3.0", "three point zero"},
                      {"0.0", "zero point zero"},
                      {"3.00", "three point o o"},
                      {"3.05", "three point o five"},
                      {"3.50", "three point five o"},
                      {"3.0m", "three point o m"},
                      {".0", "point o"},
                      {"3.5m", "three point five m"},
                      {"3.5M", "three point five M"},
                      {"4.5GHz", "four point five GHz"},
                      {"3.5km/h", "three point five km"},
                      {"ab1.5", "one point five ab"},
                      {"1,234.5", "one thousand two hundred thirty four point five"},
                      {"101.1", "one hundred one point one"},
                      {"12", "twelve"},
                      {"5.", "five point"},
                      {"1.2.3", "one point two point three"},
                      {"1.5-2", "minus one point five two"},
                      {"12a3.4b", "one hundred twenty three point four a"},
                  });
}

// Every point is heard, so that «1.5.2» is not taken for 1.52; a version's epoch and revision
// are read in their order, and its hyphen is no minus.
TEST(Decimal, ReadsEveryPointAndTheWholeOfAVersion) {
  // A hyphen is read as "dash" when something follows it and the token has an epoch or more than
  // one point. "1:2.0-10" qualifies by its epoch despite its single point; "1.2.3-" has nothing
  // after the hyphen, which then counts as a minus. Digits after a point are read singly, but a
  // revision is a whole number: "17" in "1.17.x" is "one seven", while "-10" is "dash ten".
  expect_readings(verbalisers::decimal,
                  {
                      {"1.5.2", "one point five point two"},
                      {"8.2.0289", "eight point two point o two eight nine"},
                      {"9.0.2", "nine point o point two"},
                      {".5.2", "point five point two"},
                      {"1..5", "one point five"},  // a run of points is one point
                      {"1.2.", "one point two point"},
                      {"1.17.x", "one point one seven point x"},
                      {"9.0.2-1", "nine point o point two dash one"},
                      {"2:1.8.4-2", "two colon one point eight point four dash two"},
                      {"2:1.8.4", "two colon one point eight point four"},
                      {"1:2.0-10", "one colon two point zero dash ten"},
                      {"5.3.3-1ubuntu2", "five point three point three dash one ubuntu two"},
                      {"1.2.3-0.1", "one point two point three dash zero point one"},
                      {"1.5-2", "minus one point five two"},  // one point and no epoch: no version
                      {"1.2.3-", "minus one point two point three"},
                  });
}

// Tokens without a number still get a reading here, possibly an empty one, and not the failure
// value. The blanks in " abc" and "minus  abc" belong to the expected text. Digits of other
// scripts are skipped, whereas cardinal reads them.
TEST(Decimal, ReadsOddTokensAsWritten) {
  expect_readings(verbalisers::decimal,
                  {
                      {"%", ""},
                      {"", ""},
                      {"-", "minus "},
                      {"abc", " abc"},
                      {"-abc", "minus  abc"},
                      {".", "point"},
                      {"..", "point"},
                      {"\u22122.5", "two point five"},  // only the hyphen-minus is a sign
                      {"\u0663.\u0665", "point"},
                      {"\u00B2", ""},
                  });
  // The whole part has the same 306-digit limit as a cardinal, and the error leaves the
  // verbaliser.
  EXPECT_EQ(read(verbalisers::decimal, "1" + std::string(306, '0') + ".5"), "!OverflowError");
  // No tokens give no entries; an empty token, as in the table, gives one entry with an empty
  // reading.
  EXPECT_TRUE(verbalisers::decimal({}).empty());
}

// Everything but 0 to 9 is skipped, points, brackets and hyphens included, so a token without such
// digits reads as empty and does not fail. Zero is "o" even when it stands alone, unlike the
// "zero" of cardinal.
TEST(Digit, ReadsEachAsciiDigit) {
  expect_readings(verbalisers::digit,
                  {
                      {"2007", "two o o seven"},
                      {"0", "o"},
                      {"007", "o o seven"},
                      {"10", "one o"},
                      {"12.5", "one two five"},
                      {"(555)010-9999", "five five five o one o nine nine nine nine"},
                      {"A4", "four"},
                      {"1\u00BD", "one"},
                      {"abc", ""},
                      {"\u00B2", ""},
                      {"\u0663", ""},
                      {"", ""},
                  });
  EXPECT_TRUE(verbalisers::digit({}).empty());
}

// The ending is not compared with the number: "21th" reads like "21st", and a plural "s" also
// makes an ordinal. Points, slashes and commas vanish and the digits join, so "1.5th" is 15 and
// "2/3rd" is 23. Negative values fail, but "-0th" is read because its value is zero.
TEST(Ordinal, ReadsNumbersWithEndings) {
  expect_readings(verbalisers::ordinal, {
                                            {"1st", "first"},
                                            {"2nd", "second"},
                                            {"3rd", "third"},
                                            {"11th", "eleventh"},
                                            {"12th", "twelfth"},
                                            {"20th", "twentieth"},
                                            {"21st", "twenty first"},
                                            {"101st", "one hundred first"},
                                            {"1,234th", "one thousand two hundred thirty fourth"},
                                            {"21th", "twenty first"},
                                            {"1990s", "one thousand nine hundred ninetieth"},
                                            {"1.5th", "fifteenth"},
                                            {"2/3rd", "twenty third"},
                                            {"0th", "zeroth"},
                                            {"-0th", "zeroth"},
                                            {"007th", "seventh"},
                                            {"-5th", kFail},
                                            {"th", kFail},
                                            {"xiv", kFail},
                                            {"1-2nd", kFail},
                                        });
}

// Numerals get a leading "the", which numbers in digits do not. Only capitals count towards the
// value: in "Louis" the L gives 50 and the final small "s" gives "'s". A capital S adds nothing,
// and "th" is dropped.
TEST(Ordinal, ReadsRomanNumeralsByTheirCapitals) {
  expect_readings(verbalisers::ordinal,
                  {
                      {"XIV", "the fourteenth"},
                      {"XIVs", "the fourteenth's"},
                      {"XIVS", "the fourteenth"},
                      {"XVIth", "the sixteenth"},
                      {"MCMXCIV", "the one thousand nine hundred ninety fourth"},
                      {"Louis", "the fiftieth's"},
                  });
}

TEST(Ordinal, LetsEmptyTokensAndOverflowLeave) {
  // An error that escapes ends the whole call, so the other tokens of the list get no entries
  // either. Cardinal and decimal do give a reading for an empty token.
  EXPECT_EQ(read(verbalisers::ordinal, ""), "!IndexError");
  EXPECT_EQ(read(verbalisers::ordinal, "1" + std::string(306, '0') + "th"), "!OverflowError");
}

// The denominator is spoken as an ordinal except for 2 ("half"), 4 ("quarter") and 0 or 1
// ("over"). It is plural when the numerator is above one, hence "zero half". Leading zeros do not
// hide the special cases: "04/04" is "four quarters". A blank, a letter or U+2044 divides as well
// as a slash does, and digits after a second slash join the denominator, so "3/4/5" is 3 over 45.
TEST(Fraction, ReadsSimpleFractions) {
  expect_readings(verbalisers::fraction, {
                                             {"3/4", "three quarters"},
                                             {"1/4", "one quarter"},
                                             {"1/2", "one half"},
                                             {"3/2", "three halves"},
                                             {"2/2", "two halves"},
                                             {"0/2", "zero half"},
                                             {"5/1", "five over one"},
                                             {"2/3", "two thirds"},
                                             {"1/8", "one eighth"},
                                             {"3/21", "three twenty firsts"},
                                             {"21/100", "twenty one one hundredths"},
                                             {"2/0", "two over zero"},
                                             {"0/00", "zero over zero"},
                                             {"04/04", "four quarters"},
                                             {"-3/4", "minus three quarters"},
                                             {"1,000/3", "one thousand thirds"},
                                             {"\u00BD", "one half"},
                                             {"3 4", "three quarters"},
                                             {"3x4", "three quarters"},
                                             {"3\u20444", "three quarters"},
                                             {"3/4/5", "three forty fifths"},
                                             {"3/4in", "three quarters"},
                                         });
}

// Three numbers are taken as whole part, numerator and denominator, with or without a slash. A
// numerator of one becomes "a" or "an", chosen by sound and not by digit: 8, 11, 18 and 80 take
// "an". In "-1-1/2" the first hyphen is the sign and the second only joins.
TEST(Fraction, ReadsMixedNumbers) {
  expect_readings(verbalisers::fraction,
                  {
                      {"1 1/8", "one and an eighth"},
                      {"1 1/80", "one and an eightieth"},
                      {"1 1/2", "one and a half"},
                      {"2 1/1", "two and a over one"},
                      {"2 3/4", "two and three quarters"},
                      {"-2 3/4", "minus two and three quarters"},
                      {"3\u00BD", "three and a half"},
                      {"3 \u00BD", "three and a half"},
                      {"2\u2154", "two and two thirds"},
                      {"1 2 3", "one and two thirds"},
                      // The article goes by the spoken denominator.
                      {"1 1/11", "one and an eleventh"},
                      {"1 1/18", "one and an eighteenth"},
                      {"1 1/08", "one and an eighth"},
                      {"1 1/3", "one and a third"},
                      // A hyphen between digits joins the whole part to the fraction.
                      {"1-1/2", "one and a half"},
                      {"-1-1/2", "minus one and a half"},
                  });
}

// An empty reading means that no fraction was found, as with one number or with four. The failure
// value means that a fraction was begun but its numerator or denominator is empty.
TEST(Fraction, ReadsNoFractionAsWrittenAndFailsOnEmptyParts) {
  expect_readings(verbalisers::fraction,
                  {
                      {"5", ""},
                      {"abc", ""},
                      {"1 2 3/4", ""},
                      {"\u2155", ""},
                      {"-5", "minus five"},  // a negative whole number keeps its number
                      // A lone minus sign is read; a sign before text that is no number
                      // keeps the token as written rather than drop the text.
                      {"-", "minus "},
                      {"--", "minus "},
                      {"-abc", ""},
                      {"3/", kFail},
                      {"2 3/", kFail},
                      {"/2x3", kFail},
                  });
  // Beside "2 3/" in the table only the numerator differs. A one needs its article picked from the
  // spoken denominator, and with none there the result is an index error instead of the failure
  // value.
  EXPECT_EQ(read(verbalisers::fraction, "2 1/"), "!IndexError");
  // The denominator is bound by the same limit: 1 and 306 zeros make 307 digits.
  EXPECT_EQ(read(verbalisers::fraction, "1/1" + std::string(306, '0')), "!OverflowError");
  EXPECT_TRUE(verbalisers::fraction({}).empty());
}

}  // namespace
}  // namespace verbalist
