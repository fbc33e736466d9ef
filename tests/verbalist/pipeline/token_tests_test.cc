// The token tests of the tokenizer's grouping loop.
#include <gtest/gtest.h>

#include "text/errors.h"
#include "verbalist/tokens/token_tests.h"
#include "verbalist/tokens/version_numbers.h"

namespace verbalist {
namespace {

// Both members view string literals, which last for the whole program, so the tables can be
// constexpr.
struct Case {
  std::string_view in, out;
};

// Each other character ends a run, non-ASCII letters too, and one blank joins the runs: "Zürich"
// gives "z rich". No blank is left at either end.
TEST(ExtractLetterOnly, JoinsAsciiLetterRuns) {
  constexpr Case kCases[] = {
      {"Hello, World!", "hello world"},
      {"No.", "no"},
      {"U.S.A.", "u s a"},
      {"café", "caf"},
      {"Zürich", "z rich"},
      {"$5", ""},
      {"", ""},
      {"n.o", "n o"},
      {"-- a --", "a"},
  };
  for (const auto& c : kCases) EXPECT_EQ(extract_letter_only(c.in), c.out) << c.in;
  // With false the case is kept, but the apostrophe still parts the runs.
  EXPECT_EQ(extract_letter_only("NASA's", false), "NASA s");
}

// The marks kept are . ( ) + and *, and digits may be of another script. A comma goes without a
// gap, so "1,000" gives "1000".
TEST(ExtractNumberOnly, KeepsDecimalDigitsAndFiveMarks) {
  constexpr Case kCases[] = {
      {"$5.50", "5.50"}, {"1,000", "1000"}, {"(555)", "(555)"}, {"5th", "5"},
      {"abc", ""},       {"+1*2", "+1*2"},  {"٣٤x", "٣٤"},      {"5²", "5"},  // ² is no decimal
  };
  for (const auto& c : kCases) EXPECT_EQ(extract_number_only(c.in), c.out) << c.in;
}

// A removed mark leaves no blank, so "c-d" becomes "cd". Unlike extract_number_only, this keeps
// "²".
TEST(RemovePunc, KeepsWordCharactersAndWhiteSpace) {
  constexpr Case kCases[] = {
      {"5,", "5"}, {"'99", "99"}, {"May.", "May"}, {"a_b c-d", "a_b cd"}, {"x²½", "x²½"},
  };
  for (const auto& c : kCases) EXPECT_EQ(remove_punc(c.in), c.out) << c.in;
}

// A value from 0 to 31 passes, and so does any text of four characters, number or not: "0032" and
// "May5" pass by length, "123" by neither rule.
TEST(ReturnNoneIfNotDate, KeepsDaysAndFourCharacterYears) {
  for (auto day_or_year : {"5", "31", "0", "2019", "0032", "May5", "+5", "٣١"}) {
    EXPECT_EQ(return_None_if_not_date(day_or_year), day_or_year) << day_or_year;
  }
  for (auto other : {"32", "123", "12345", "May", "", "99999999999999999999999"}) {
    EXPECT_EQ(return_None_if_not_date(other), std::nullopt) << other;
  }
  // These contain a digit but are no integer and not four characters long, so they throw; "May",
  // without a digit, gives nullopt. A caller has to expect both outcomes.
  for (auto not_integer : {"5.", "(5)", "1+2"}) {
    EXPECT_THROW(return_None_if_not_date(not_integer), text::ValueError) << not_integer;
  }
}

TEST(IsElidedYear, TwoDigitsAfterAnApostropheWithAnOptionalPlural) {
  for (auto elided : {"'59", "'80s", "'59.", "'90's,", "'07!"}) {
    EXPECT_TRUE(is_elided_year(elided)) << elided;
  }
  // "'59'" fails here because of its closing quote; is_quoted_number takes it instead.
  for (auto other : {"'5", "'594", "'59'", "'80ss", "59", "'ab", "'", "'5s"}) {
    EXPECT_FALSE(is_elided_year(other)) << other;
  }
}

TEST(IsQuotedNumber, NeedsTheClosingQuoteInTheSameToken) {
  for (auto quoted : {"'500'", "'1769.'", "'5,000'.", "'59'", "'80's'"}) {
    EXPECT_TRUE(is_quoted_number(quoted)) << quoted;
  }
  for (auto other : {"'59", "'Nov.'", "''", "'5", "500'", "'''"}) {
    EXPECT_FALSE(is_quoted_number(other)) << other;
  }
}

TEST(IsBracketedNumber, AnOpeningSquareBracketRightBeforeADigit) {
  for (auto bracketed : {"[1720.]", "[5", "[2,"}) {
    EXPECT_TRUE(is_bracketed_number(bracketed)) << bracketed;
  }
  // The bracket must be the first character, so "([5" fails, while a closing one is not required.
  for (auto other : {"[", "[a1]", "1720]", "{3}", "([5"}) {
    EXPECT_FALSE(is_bracketed_number(other)) << other;
  }
}

// A version is taken apart only when it has an epoch, or a revision after two or more points.
TEST(SplitVersion, NeedsAnEpochOrARevisionAfterTwoPoints) {
  struct VersionCase {
    std::string_view token, epoch, number, revision;
  };
  constexpr VersionCase kVersions[] = {
      {"9.0.2-1", "", "9.0.2", "1"},
      {"2:1.8.4-2", "2", "1.8.4", "2"},
      {"2:1.8", "2", "1.8", ""},
      {"5.3.3-1ubuntu2", "", "5.3.3", "1ubuntu2"},
  };
  for (const auto& v : kVersions) {
    const auto parts = split_version(v.token);
    // ASSERT, not EXPECT, because the next lines dereference parts.
    ASSERT_TRUE(parts) << v.token;
    EXPECT_EQ(parts->epoch, v.epoch) << v.token;
    EXPECT_EQ(parts->number, v.number) << v.token;
    EXPECT_EQ(parts->revision, v.revision) << v.token;
  }
  // "1.5-2" has one point and no epoch, "1.2.3-" has an empty revision, and a trailing comma is
  // not cut off first.
  for (const std::string_view no : {"1.5-2", "1.2.3", "10:30", "1.2.3-", "1.2.3-1,", "v1.2.3-1"}) {
    EXPECT_FALSE(split_version(no)) << no;
  }
}

TEST(RevisionHyphens, FindsTheHyphenAfterAVersionOnly) {
  // The results are byte offsets from 0: the hyphen of "9.0.2-1" is at 10, that of "2:1.8-2" at
  // 23. "1.5-2" adds none.
  EXPECT_EQ(revision_hyphens("pkg (9.0.2-1) and 2:1.8-2, 1.5-2 x"),
            (std::vector<std::size_t>{10, 23}));
  // A letter may begin the revision, but a second hyphen or the end of the text may not follow the
  // first.
  EXPECT_EQ(revision_hyphens("11.2.3-x 1.2.3--4 1.2.3-"), (std::vector<std::size_t>{6}));
}

}  // namespace
}  // namespace verbalist
