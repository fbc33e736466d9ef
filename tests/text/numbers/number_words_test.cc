// The number words against Debian's python3-num2words (run as a subprocess), plus the
// clean-up helpers.
#include "text/numbers/number_words.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "text/errors.h"

namespace {

text::BigInt integer(std::string_view s) {
  text::BigInt n;
  n.negative = !s.empty() && s[0] == '-';
  n.digits = std::string(n.negative ? s.substr(1) : s);
  return n;
}

std::string words_or_error(const text::BigInt& n, bool ordinal) {
  try {
    return ordinal ? text::ordinal_words(n) : text::cardinal_words(n);
  } catch (const text::OverflowError&) {
    return "!OverflowError";
  } catch (const text::TypeError&) {
    return "!TypeError";
  }
}

std::vector<std::string> split_tabs(const std::string& line) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
    fields.push_back(line.substr(start, tab - start));
  fields.push_back(line.substr(start));
  return fields;
}

TEST(NumberWords, MatchTheReferenceConverter) {
  const std::string command = std::string(ETT_PYTHON) + " " + NUMBER_WORDS_ORACLE;
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  ASSERT_TRUE(pipe) << command;
  std::string line;
  int rows = 0, differences = 0;
  for (int c; (c = std::fgetc(pipe.get())) != EOF;) {
    if (c != '\n') {
      line += static_cast<char>(c);
      continue;
    }
    const auto fields = split_tabs(line);
    line.clear();
    ASSERT_EQ(fields.size(), 3u);
    ++rows;
    const text::BigInt n = integer(fields[0]);
    for (const bool ordinal : {false, true}) {
      const std::string expected = fields[ordinal ? 2 : 1];
      const std::string got = words_or_error(n, ordinal);
      if (got != expected && ++differences <= 10) {
        ADD_FAILURE() << fields[0] << (ordinal ? " ordinal" : " cardinal") << "\n  expected "
                      << expected << "\n  got      " << got;
      }
    }
  }
  EXPECT_GT(rows, 10000) << "the oracle did not run: " << command;
  EXPECT_EQ(differences, 0);
}

TEST(NumberWords, NamesTheOverflowAndTheNegativeOrdinal) {
  try {
    text::cardinal_words(integer("-1" + std::string(306, '0')));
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
  EXPECT_EQ(text::fix_number_words("one thousand, two hundred and thirty-four"),
            "one thousand two hundred thirty four");
  EXPECT_EQ(text::fix_number_words("ninety-nine"), "ninety nine");
  EXPECT_EQ(text::fix_number_words("one thousand"), "one thousand");  // "thousand" keeps "and"
}

TEST(DigitsToWords, ReadsEachDigit) {
  EXPECT_EQ(text::digits_to_words("105"), "one o five");
  EXPECT_EQ(text::digits_to_words("00"), "o o");
  EXPECT_EQ(text::digits_to_words(""), "");
}

}  // namespace
