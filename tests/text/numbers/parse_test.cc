// int()/float() of text: tables of the cases the programs meet, then generated texts compared
// with Python's own answers (parse_oracle.py).
#include "text/numbers/parse.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>

#include "tests/text/unicode/python_oracle.h"
#include "text/errors.h"
#include "text/unicode/pystr.h"

namespace {

using namespace std::literals;

// Checks integer and float parsing with hand-written tables of accepted and refused texts, then
// with a sweep against Python. The tables run through both the throwing parsers and their try_
// counterparts, so the two must agree. In the sweep, generated_texts makes a repeatable list, a
// script receives each text as hex, and int_answer and float_answer write the local results in the
// script's reply format, so one string comparison covers value, verdict and message.
struct IntCase {
  std::string_view text, value;
};

constexpr IntCase kInts[] = {
    {" \t-7\n", "-7"},          // white space at both ends
    {"\u00a0+12\u3000", "12"},  // non-ASCII white space too
    {"1_000_000", "1000000"},   // single underscores between digits
    {"٣٤", "34"},               // any script's decimal digits
    {"1\u0968\uff13", "123"},   // mixed scripts in one number
    {"0007", "7"},              // leading zeros
    {"-0", "0"},                // zero has no sign
    {"-000", "0"},
    {"0_0", "0"},
    {"123456789012345678901234567890123456789", "123456789012345678901234567890123456789"},
};

// "\x1c" and "1" are separate literals because a hex escape takes every hex digit that follows, so
// "\x1c1" would be read as one escape. The sv suffix on "1\0" keeps the null byte in the view;
// without it the text would end at "1", which is a valid number.
constexpr std::string_view kNotInts[] = {
    "",
    " ",
    "_1",
    "1_",
    "1__0",
    "+-1",
    "- 1",
    "+",
    "²",
    "1.0",
    "1e3",
    "0x1",
    "1\x1c",
    "\x1c"
    "1",
    "1\0"sv,
    "١_",
    "inf",
    "1 2",
    "\u200b1",
    "٣\u0301",
};

TEST(ParseInt, AcceptsWhatPythonAccepts) {
  for (const auto& c : kInts) {
    EXPECT_EQ(text::parse_int(c.text).to_string(), c.value) << c.text;
    EXPECT_EQ(text::try_parse_int(c.text), text::parse_int(c.text)) << c.text;
  }
}

TEST(ParseInt, RejectsWhatPythonRejects) {
  for (auto t : kNotInts) {
    // repr makes control characters and invisible ones readable in a failure report.
    EXPECT_THROW(text::parse_int(t), text::ValueError) << text::repr(t);
    EXPECT_EQ(text::try_parse_int(t), std::nullopt) << text::repr(t);
  }
}

// The message quotes the text before white space is stripped, and an apostrophe inside switches
// the quotes to double ones. The limit of 200 counts the opening quote: 300 x's leave that quote
// and 199 x's, with no closing quote.
TEST(ParseInt, NamesTheTextAsPythonDoes) {
  auto message = [](std::string_view s) {
    try {
      text::parse_int(s);
    } catch (const text::ValueError& e) {
      return std::string(e.what());
    }
    return std::string("no error");
  };
  EXPECT_EQ(message("1__0"), "invalid literal for int() with base 10: '1__0'");
  EXPECT_EQ(message(" it's\t"), "invalid literal for int() with base 10: \" it's\\t\"");
  // Python cuts the quoted text after 200 characters.
  EXPECT_EQ(message(std::string(300, 'x')),
            "invalid literal for int() with base 10: '" + std::string(199, 'x'));
}

TEST(ParseInt, HasNoDigitLimit) {
  // Python by default refuses decimal texts of more than 4300 digits; these 5001 digits must still
  // convert.
  const std::string digits = "9" + std::string(5000, '0');
  EXPECT_EQ(text::parse_int("-" + digits).to_string(), "-" + digits);
}

TEST(BigInt, ConvertsAndOrdersByValue) {
  EXPECT_EQ(text::big_int_from_ascii("-007").to_string(), "-7");
  EXPECT_EQ(text::big_int_from_ascii("-0"), text::big_int(0));
  // The magnitude of INT64_MIN does not fit in an int64_t, so a conversion that negated first
  // would overflow.
  EXPECT_EQ(text::big_int(INT64_MIN).to_string(), "-9223372036854775808");
  EXPECT_EQ(text::big_int(42).to_string(), "42");
  // This reader is stricter than parse_int, which takes a plus sign, single underscores, outer
  // white space and other scripts' digits.
  for (auto bad : {"", "-", "+1", "1_0", " 1", "٣"}) {
    EXPECT_THROW(text::big_int_from_ascii(bad), text::ValueError) << bad;
  }
  // Sorted by value, so the indexes give the expected result: i=0, j=1 compares -100 with -99 and
  // must yield -1. Comparing as text would misplace 99 and 100, and ignoring the sign would
  // reverse the negative pairs.
  const char* const ascending[] = {"-100", "-99", "-1", "0", "1", "31", "99", "100"};
  for (std::size_t i = 0; i < std::size(ascending); ++i) {
    for (std::size_t j = 0; j < std::size(ascending); ++j) {
      const int order = text::compare(text::big_int_from_ascii(ascending[i]),
                                      text::big_int_from_ascii(ascending[j]));
      EXPECT_EQ(order, i < j ? -1 : i > j ? 1 : 0) << ascending[i] << " vs " << ascending[j];
    }
  }
}

struct FloatCase {
  std::string text;
  double value;
};

// Worked row: "1_0.2_5e0_1" is 10.25 times ten, 102.5. In the row of 1, 400 zeros and "e-400" the
// digits alone exceed a double, so the exponent has to count before the range is judged. The
// endless exponents give infinity for a mantissa of 1 but zero for a mantissa of 0.
const FloatCase kFloats[] = {
    {"1", 1.0},
    {"01", 1.0},
    {"1.", 1.0},
    {".5", 0.5},
    {"001.000", 1.0},
    {"1e3", 1000.0},
    {"-2.5E-1", -0.25},
    {" \n+1_0.2_5e0_1\t", 102.5},
    {"٣.٥", 3.5},
    {"1.0000000000000000001", 1.0},
    {"1e400", INFINITY},
    {"-1e400", -INFINITY},
    {"0." + std::string(400, '0') + "1", 0.0},  // underflow is a value, not a failure
    {"4.9e-324", 4.9e-324},                     // subnormal
    {"1" + std::string(400, '0') + "e-400", 1.0},
    {"1e99999999999999999999999", INFINITY},
    {"0e99999999999999999999999", 0.0},
    {"inf", INFINITY},
    {"-Infinity", -INFINITY},
    {"+iNF", INFINITY},
};

// "0x1p3" and "nan(1)" are forms C's strtod reads in full, and it would take the "inf" of "infin";
// all three must be refused here.
constexpr std::string_view kNotFloats[] = {
    "",     ".",    "1.2.3", "km",    "e5",   "1e",    "1e+",   "1_",   "_1",
    "1__0", "1_.5", "1._5",  "1_e5",  "1e_5", "0x1p3", "infin", "in f", "nan(1)",
    "- 1",  "1 2",  "..5",   "1\x1c", "²",    "1,5",   "inf_",  "1.5f",
};

TEST(ParseFloat, AcceptsWhatPythonAccepts) {
  for (const auto& c : kFloats) {
    EXPECT_EQ(text::parse_float(c.text), c.value) << c.text;
    EXPECT_EQ(text::try_parse_float(c.text), c.value) << c.text;
  }
  // NaN is unequal to itself and -0 equals 0, so the comparison in the table loop could not check
  // either of them.
  EXPECT_TRUE(std::isnan(text::parse_float(" NaN ")));
  EXPECT_TRUE(std::signbit(text::parse_float("-0")));
}

TEST(ParseFloat, RejectsWhatPythonRejects) {
  for (auto t : kNotFloats) {
    EXPECT_THROW(text::parse_float(t), text::ValueError) << text::repr(t);
    EXPECT_EQ(text::try_parse_float(t), std::nullopt) << text::repr(t);
  }
  try {
    text::parse_float("km");
    ADD_FAILURE() << "parsed km";
  } catch (const text::ValueError& e) {
    EXPECT_STREQ(e.what(), "could not convert string to float: 'km'");
  }
}

// --- Differential sweep against Python.

// Random texts from pieces that each exercise a rule: digits of several scripts, signs,
// underscores, white space of both kinds, points, exponents, words and letters.
std::vector<std::string> generated_texts() {
  // "_" and "." stand twice to be drawn twice as often.
  static const char* const kPieces[] = {
      "0", "1",  "5",  "9",      "٣",      "१",    "\uff17", "\U0001D7D9", "²",   "½",
      "+", "-",  "_",  "_",      ".",      ".",    "e",      "E",          "e-",  "e+",
      " ", "\t", "\n", "\u00a0", "\u3000", "\x1c", "\u0085", "inf",        "nan", "Infinity",
      "i", "n",  "k",  "x",      "0x",     ",",    "'",      "\u200b",
  };
  // The fixed seed and plain remainders give the same texts on each run; the standard's
  // distributions may differ between libraries.
  std::mt19937 random(4711);
  std::vector<std::string> texts;
  for (int i = 0; i < 4000; ++i) {
    std::string s;
    // Zero to seven pieces, so the empty text occurs too.
    for (unsigned n = random() % 8; n > 0; --n) s += kPieces[random() % std::size(kPieces)];
    texts.push_back(s);
  }
  // Well-formed numbers of all magnitudes, to check the values and not only the verdicts.
  for (int i = 0; i < 2000; ++i) {
    std::string s = random() % 2 ? "-" : "";
    for (unsigned n = 1 + random() % 25; n > 0; --n) s += static_cast<char>('0' + random() % 10);
    if (random() % 2) {
      s += '.';
      for (unsigned n = random() % 25; n > 0; --n) s += static_cast<char>('0' + random() % 10);
    }
    // Exponents run from -400 to 399, past both ends of a double's range. The cast comes before
    // the subtraction because the generator's values are unsigned: 5 - 400 would wrap instead of
    // giving -395.
    if (random() % 2) (s += 'e') += std::to_string(static_cast<int>(random() % 800) - 400);
    texts.push_back(s);
  }
  return texts;
}

std::string int_answer(std::string_view s) {
  try {
    return "I" + text::parse_int(s).to_string();
  } catch (const text::ValueError& e) {
    return "E" + text_test::to_hex(e.what());
  }
}

std::string float_answer(std::string_view s) {
  try {
    const double value = text::parse_float(s);
    // Comparing bits instead of printed digits catches a last-place rounding error and the sign of
    // zero; 1.0 gives "F3ff0000000000000". Sixteen digits and the terminator fit in the 20 bytes.
    char bits[20];
    std::snprintf(bits, sizeof bits, "%016llx",
                  static_cast<unsigned long long>(std::bit_cast<std::uint64_t>(value)));
    return std::string("F") + bits;
  } catch (const text::ValueError& e) {
    return "E" + text_test::to_hex(e.what());
  }
}

TEST(Parse, AgreesWithPythonOnGeneratedTexts) {
  const std::vector<std::string> texts = generated_texts();
  std::vector<std::string> input;
  // Hex keeps line feeds, tabs and non-ASCII bytes out of what is handed to the script.
  for (const auto& s : texts) input.push_back(text_test::to_hex(s));
  const auto answers = text_test::run_python(ORACLE_SCRIPT_DIR "/parse_oracle.py", input);
  if (!answers) GTEST_SKIP() << "no Python to compare with";
  // Answers are matched to texts by position, so a missing one would shift all that follow.
  ASSERT_EQ(answers->size(), texts.size());
  int failures = 0;
  // Stops after 20 mismatches, so that one broken rule does not flood the log.
  for (std::size_t i = 0; i < texts.size() && failures < 20; ++i) {
    std::string mine = int_answer(texts[i]) + " " + float_answer(texts[i]);
    if (mine != (*answers)[i]) ++failures;
    EXPECT_EQ(mine, (*answers)[i]) << text::repr(texts[i]);
  }
}

}  // namespace
