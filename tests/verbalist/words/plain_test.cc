// The plain verbaliser: American spelling, words as written, digits through the cardinal and
// date verbalisers, and mixed tokens piece by piece.
#include <string>

#include "tests/verbalist/verbaliser_readings.h"
#include "verbalist/en_normalize_funcs/verbalisers.h"

namespace verbalist {
namespace {

using test_support::expect_readings;
using test_support::kFail;
using test_support::read;
using test_support::shown;

TEST(Plain, GivesTheAmericanSpellingInLowerCase) {
  expect_readings(verbalisers::plain, {
                                          {"colour", "color"},
                                          {"Colour", "color"},
                                          {"COLOURS", "colors"},
                                          {"analyse", "analyze"},
                                          {"theatre", "theater"},
                                          {"disc,", "disk,"},
                                      });
}

TEST(Plain, GivesWordsWithoutDigitsAsWritten) {
  expect_readings(verbalisers::plain, {
                                          {"London", "London"},
                                          {"December", "December"},
                                          {"", ""},
                                          {",", ","},
                                          {"\u0663\u0664", "\u0663\u0664"},  // no ASCII digit
                                      });
}

TEST(Plain, HandsDigitsWithoutLettersToCardinal) {
  for (const std::string_view token : {"1,000", "12", "5-", "1/2", "10:30"})
    EXPECT_EQ(read(verbalisers::plain, token), read(verbalisers::cardinal, token)) << token;
  EXPECT_EQ(read(verbalisers::plain, "1,000"), "one thousand");
  EXPECT_EQ(read(verbalisers::plain, "--5--"), kFail);
}

// The date verbaliser's entry is taken unchanged, whatever it is.
TEST(Plain, HandsDigitsWithAMonthToDate) {
  for (const std::string_view token : {"Jan2009", "5May", "Ma5y", "sept.5", "12-DEC-2020"})
    EXPECT_EQ(read(verbalisers::plain, token), read(verbalisers::date, token)) << token;
  EXPECT_EQ(read(verbalisers::plain, "Jan2009"), "january two thousand nine");
  EXPECT_EQ(read(verbalisers::plain, "June05"), "june fifth");
}

TEST(Plain, ReadsOtherMixesPieceByPiece) {
  expect_readings(
      verbalisers::plain,
      {
          {"x5", "x five"},
          {"a1b2", "a one b two"},
          {"5x5", " five x five"},  // a leading digit: a leading blank
          {"a-1", "a- one"},
          {"abc12def", "abc twelve def"},  // the text after the digits stays
          {"5m²", " five m²"},
          {"a1\u0663", "a one"},  // one run of two scripts; cardinal reads its ASCII digit
          {"a1²", kFail},         // superscript digits have no cardinal reading
          {"x\u0663a1", kFail},
          // a point between digits is the number's, not a full stop
          {"v1.2.3", "v one point two point three"},
          {"5.3.3-1ubuntu2", " five point three point three - one ubuntu two"},
          {"a1.b2", "a one .b two"},
      });
}

TEST(Plain, ReturnsTheFirstTokensEntryOnly) {
  const Entries entries = verbalisers::plain({"colour", "x5"});
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(shown(entries[0]), "color");
  EXPECT_THROW(verbalisers::plain({}), text::IndexError);
  EXPECT_EQ(read(verbalisers::plain, "x1" + std::string(306, '0')), "!OverflowError");
}

}  // namespace
}  // namespace verbalist
