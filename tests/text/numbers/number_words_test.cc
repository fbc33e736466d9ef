// The number words against Debian's python3-num2words (run as a subprocess), plus the
// clean-up helpers.
#include "text/numbers/number_words.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/text/unicode/python_oracle.h"
#include "text/errors.h"
#include "text/unicode/pystr.h"

namespace {

// Compares the cardinal and ordinal words of big integers with the lines a Python script prints,
// then checks error texts and the small helpers on fixed examples. words_or_error turns the two
// expected exceptions into marker strings, so a refused number is compared with the oracle's
// column like any other answer; an exception of another type escapes and fails the test.
std::string words_or_error(const text::BigInt& n, bool ordinal) {
  try {
    return ordinal ? text::ordinal_words(n) : text::cardinal_words(n);
  } catch (const text::OverflowError&) {
    return "!OverflowError";
  } catch (const text::TypeError&) {
    return "!TypeError";
  }
}

TEST(NumberWords, MatchTheReferenceConverter) {
  // The oracle writes its own numbers: value, cardinal and ordinal, tab-separated.
  const auto answers = text_test::run_python(NUMBER_WORDS_ORACLE, {});
  if (!answers) GTEST_SKIP() << "Python is not available";
  int differences = 0;
  for (const std::string& line : *answers) {
    const auto fields = text::split(line, "\t");
    // Stops the test before a short line could be indexed past its end below.
    ASSERT_EQ(fields.size(), 3u) << line;
    const text::BigInt n = text::big_int_from_ascii(fields[0]);
    for (const bool ordinal : {false, true}) {
      const std::string expected = fields[ordinal ? 2 : 1];
      const std::string got = words_or_error(n, ordinal);
      // The counter rises only on a mismatch, since && skips it otherwise. The first ten are
      // printed in full and the rest are just counted for the final check.
      if (got != expected && ++differences <= 10) {
        ADD_FAILURE() << fields[0] << (ordinal ? " ordinal" : " cardinal") << "\n  expected "
                      << expected << "\n  got      " << got;
      }
    }
  }
  // A script that stopped early would otherwise pass with no differences at all.
  EXPECT_GT(answers->size(), 10000u) << "the oracle gave too few numbers";
  EXPECT_EQ(differences, 0);
}

TEST(NumberWords, NamesTheOverflowAndTheNegativeOrdinal) {
  try {
    // This is minus 10 to the power 306. The message is expected to open with the magnitude inside
    // abs(), hence "abs(10" without a sign.
    text::cardinal_words(text::big_int_from_ascii("-1" + std::string(306, '0')));
    FAIL();
  } catch (const text::OverflowError& e) {
    EXPECT_EQ(std::string(e.what()).substr(0, 6), "abs(10");
  }
  try {
    text::ordinal_words(-3);
    FAIL();
  } catch (const text::TypeError& e) {
    EXPECT_STREQ(e.what(), "Cannot treat negative num -3 as ordinal.");
  }
}

TEST(FixNumberWords, DropsCommasAndAndTurnsHyphensIntoBlanks) {
  // Removing "and" must take one of its blanks along: "hundred and thirty" becomes "hundred
  // thirty" with a single blank.
  EXPECT_EQ(text::fix_number_words("one thousand, two hundred and thirty-four"),
            "one thousand two hundred thirty four");
  EXPECT_EQ(text::fix_number_words("ninety-nine"), "ninety nine");
  EXPECT_EQ(text::fix_number_words("one thousand"), "one thousand");  // "thousand" keeps "and"
}

TEST(DigitsToWords, ReadsEachDigit) {
  // Zero is read as the letter "o", and leading zeros are kept, so "00" gives two words.
  EXPECT_EQ(text::digits_to_words("105"), "one o five");
  EXPECT_EQ(text::digits_to_words("00"), "o o");
  EXPECT_EQ(text::digits_to_words(""), "");
}

}  // namespace
