// The address verbaliser's year reading: the table of readings, and every case against the
// same reading written in Python (true division and number words as Python has them).
#include "verbalist/en_normalize_funcs/address/dateyear.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "tests/text/unicode/python_oracle.h"
#include "text/errors.h"
#include "text/unicode/pystr.h"

namespace verbalist::address {
namespace {

// The reading as text, "None" for no result, "!Kind" for an error.
std::string reading(std::string_view a) {
  try {
    const auto words = dateyear(a);
    return words ? *words : "None";
  } catch (const text::Error& e) {
    return "!" + std::string(e.kind());
  }
}

struct Case {
  std::string_view argument, reading;
};

constexpr Case kReadings[] = {
    {"0", "zero"},
    {"7", "seven"},
    {"42", "forty two"},
    {"100", "one hundred"},
    {"101", "one o one"},
    {"110", "one ten"},
    {"120", "one twenty"},
    {"405", "four o five"},
    {"0405", "four o five"},  // the leading zero is dropped before the tests
    {"415", "four fifteen"},
    {"999", "nine ninety nine"},
    {"1000", "one thousand"},
    {"1005", "ten o five"},
    {"1100", "eleven hundred"},
    {"1905", "nineteen o five"},
    {"1984", "nineteen eighty four"},
    {"2000", "two thousand"},
    {"2001", "two thousand one"},
    {"2009", "two thousand nine"},
    {"2010", "twenty ten"},
    {"2100", "twenty-one hundred"},  // multiples of 100 keep their hyphens
    {"9999", "ninety nine ninety nine"},
    {"10000", "ten thousand"},
    {"12300", "one hundred twenty-three hundred"},
    {"21000", "twenty-one thousand"},
    {"101000", "one hundred one thousand"},
    {"1234000", "one thousand, two hundred thirty-four thousand"},  // commas stay
    {"12345", "None"},
    {"abc", "abc"},  // not an integer: given back as it came
    {"", ""},
    // Past 2^53 the rounded quotient is whole although 100 does not divide the number.
    {"1000000000000000001", "one quadrillion thousand"},
    {"9007199254740993", "None"},
};

TEST(DateYear, ReadsNumbersAsYearsAreSpoken) {
  for (const auto& c : kReadings) EXPECT_EQ(reading(c.argument), c.reading) << c.argument;
}

TEST(DateYear, OverflowsForANumberBeyondTheDoubleRange) {
  // 1.8e310 / 100 is past the largest double: the division itself overflows.
  EXPECT_EQ(reading("18" + std::string(309, '0') + "1"), "!OverflowError");
}

TEST(DateYear, MatchesTheReadingWrittenInPython) {
  const auto answers = text_test::run_python(DATEYEAR_ORACLE, {});
  if (!answers) GTEST_SKIP() << "Python is not available";
  int differences = 0;
  for (const std::string& line : *answers) {
    const auto fields = text::split(line, "\t");
    ASSERT_EQ(fields.size(), 2u) << line;
    const std::string got = reading(fields[0]);
    if (got != fields[1] && ++differences <= 10)
      ADD_FAILURE() << fields[0] << "\n  expected " << fields[1] << "\n  got      " << got;
  }
  EXPECT_GT(answers->size(), 10000u) << "the oracle gave too few numbers";
  EXPECT_EQ(differences, 0);
}

TEST(DateYear, NoResultCannotBeJoined) {
  EXPECT_THROW(joinable(std::nullopt), text::TypeError);
  EXPECT_EQ(joinable(std::string("one ten")), "one ten");
}

}  // namespace
}  // namespace verbalist::address
