// The date verbaliser's frame: segments, the era pass, the trim of a doubled "the", the
// per-token guard, and what the dispatch makes of a failure value and of an escaping error.
#include <string>

#include "tests/verbalist/date/date_cases.h"
#include "text/unicode/pystr.h"
#include "verbalist/dispatch.h"

namespace verbalist::date_test {
namespace {

TEST(DateFrame, ReadsEraYears) {
  expect_readings({
      // Two runs: the year and the era letters.
      {"500 BC", "five hundred b c"},
      {"2009 AD", "two thousand nine a d"},
      {"1066 CE", "ten sixty six c e"},
      {"300 BCE", "three hundred b c e"},
      {"5 BC", "o five b c"},
      {"44 B.C.", "nineteen forty four b c"},
      {"1990AD", "nineteen ninety a d"},
      {"500 x y z BC", "five hundred b c"},  // five segments: only the era pass reads it
      {"12345 BC", kFail},
      {"500BC", kFail},  // the one-segment reading fails first
      // More runs: a day, a full month name, a year or none.
      {"5 January 500 BC", "the fifth of january five hundred b c"},
      {"5 January BC", "the fifth of january b c"},
      {"5th January 500 BC", kFail},  // "5th" is no integer
      // Not an era ending.
      {"AD 2009", "ad two thousand nine"},
      {"500 NC", "the five hundredth of nc"},
      {"5 Jan BC", kFail},  // an era after a month abbreviation
  });
}

TEST(DateFrame, TrimsADoubledThe) {
  expect_readings({
      {"the 5th Jan", "the fifth of january"},
      {"theatre 5 Jan", "theatre fifth of january"},
  });
}

TEST(DateFrame, LeavesShapesNoReadingCoversWithTheFailureValue) {
  expect_readings({
      {"--", kFail},
      {"", kFail},
      {"a b c d e", kFail},
      {"Jan 5 2009 x y", kFail},
      {"\u00e9t\u00e9 5", "t fifth"},  // letters outside ASCII only separate segments
  });
}

TEST(DateFrame, ReadsEveryTokenUnderItsOwnGuard) {
  const Entries entries = verbalisers::date({"500BC", "5 Jan", "Jan Feb", "1990s"});
  EXPECT_EQ(entries, (Entries{Entry::Failure(), Entry::Text("the fifth of january"),
                              Entry::Failure(), Entry::Text("nineteen nineties")}));
  EXPECT_TRUE(verbalisers::date({}).empty());
}

// A failure value leaves the dispatch's end-of-sentence flag as the token before set it; an
// error that leaves the verbaliser sets it from the token's own mark. "As" after a token that
// did not end a sentence is read as a plural letter.
TEST(DateFrame, FailureValueAndEscapingErrorDifferInTheDispatch) {
  const auto line = [](std::string date_token) {
    TokenList tokens = {"then,", std::move(date_token), "As"};
    return text::join(predict({"VERBATIM", "DATE", "VERBATIM"}, tokens), "|");
  };
  EXPECT_EQ(line("Jan 5 12345."), "then,|Jan 5 12345.|aeys");            // failure value
  EXPECT_EQ(line("Friday 25/13/2009."), "then,|Friday 25/13/2009.|As");  // KeyError
  EXPECT_EQ(line("Jan 5."), "then,|january fifth.|As");
}

}  // namespace
}  // namespace verbalist::date_test
