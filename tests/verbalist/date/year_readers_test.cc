// The year readers of the date verbaliser: dateyear, yearpluss, ties and isinteger.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "text/errors.h"
#include "verbalist/en_normalize_funcs/date/year_readers.h"

namespace verbalist::dates {
namespace {

struct YearCase {
  std::string_view text;
  std::optional<std::string_view> reading;  // nullopt: no result
};

void expect_years(YearReading (*reader)(std::string_view), std::initializer_list<YearCase> cases) {
  for (const auto& c : cases) {
    const YearReading r = reader(c.text);
    if (c.reading) {
      EXPECT_EQ(r, std::optional<std::string>(*c.reading)) << c.text;
    } else {
      EXPECT_EQ(r, std::nullopt) << c.text;
    }
  }
}

TEST(Dateyear, ReadsByTheFirstRuleThatHolds) {
  expect_years(dateyear,
               {
                   // Multiples of 1000 and of 100 keep the number words' hyphens.
                   {"2000", "two thousand"},
                   {"10000", "ten thousand"},
                   {"1900", "nineteen hundred"},
                   {"2100", "twenty-one hundred"},
                   {"800", "eight hundred"},
                   {"12300", "one hundred twenty-three hundred"},
                   // 2000 to 2009.
                   {"2005", "two thousand five"},
                   // Four digits.
                   {"1905", "nineteen o five"},
                   {"1005", "one thousand five"},
                   {"1984", "nineteen eighty four"},
                   {"2015", "twenty fifteen"},
                   {"1010", "ten ten"},
                   // Three digits.
                   {"105", "one hundred five"},
                   {"123", "one twenty three"},
                   {"0905", "nine hundred five"},  // leading zeros are dropped first
                                                   // Two digits: from 30 on a year of the 1900s.
                   {"15", "twenty fifteen"},
                   {"29", "twenty twenty nine"},
                   {"30", "nineteen thirty"},
                   {"45", "nineteen forty five"},
                   // One digit.
                   {"09", "nine"},
                   {"0", "zero"},
                   // No rule covers five digits or more outside the multiples of 100.
                   {"12345", std::nullopt},
                   {"100001", std::nullopt},
                   // Not an integer: handed back.
                   {"jan", "jan"},
                   {"'09", "'09"},
                   {"", ""},
               });
}

TEST(Dateyear, TestsMultiplesOnTheDigitsWhateverTheirLength) {
  const std::string huge_year = "1" + std::string(40, '0') + "5";  // far beyond 2^64
  EXPECT_EQ(dateyear(huge_year), std::nullopt);
  const std::string round = "3" + std::string(30, '0');
  EXPECT_EQ(dateyear(round), "three octillion thousand");
  // A multiple of 1000 beyond the largest number word is the number words' overflow.
  EXPECT_THROW(dateyear("1" + std::string(320, '0')), text::OverflowError);
}

TEST(Yearpluss, ReadsPluralYearsAndDecades) {
  expect_years(yearpluss, {
                              {"2000", "two thousands"},
                              {"1800", "eighteen hundreds"},
                              // Decades.
                              {"1990", "nineteen nineties"},
                              {"2010", "twenty tens"},
                              {"80", "eighties"},
                              {"10", "tens"},
                              // 2000 to 2009.
                              {"2005", "two thousand fives"},
                              {"2006", "two thousand sixes"},
                              // Four characters, leading zeros counted.
                              {"1905", "nineteen o fives"},
                              {"1906", "nineteen o sixes"},
                              {"0905", "nine o fives"},
                              {"1005", "ten o fives"},
                              {"1985", "nineteen eighty fives"},
                              {"1986", "nineteen eighty sixes"},
                              {"1916", "nineteen sixteens"},
                              // Three characters.
                              {"105", "one hundred fives"},
                              {"116", "one sixteens"},
                              {"126", "one twenty sixes"},
                              // Two characters.
                              {"00", "o o"},
                              {"05", "o fives"},
                              {"06", "o sixes"},
                              {"66", "sixty sixes"},
                              {"16", "sixteens"},
                              // One character.
                              {"6", "sixes"},
                              {"0", "zeros"},
                              {"12345", std::nullopt},
                              {"x", "x"},
                          });
}

TEST(Ties, GivesDecadeWords) {
  EXPECT_EQ(ties("10"), "tens");
  EXPECT_EQ(ties("90"), "nineties");
  EXPECT_EQ(ties("45"), "45");  // an integer that is no decade comes back as itself
  EXPECT_EQ(ties("x"), "x");
}

TEST(Isinteger, AcceptsWhatIntAccepts) {
  EXPECT_TRUE(isinteger("007"));
  EXPECT_TRUE(isinteger(" -12 "));
  EXPECT_FALSE(isinteger(""));
  EXPECT_FALSE(isinteger("12a"));
  EXPECT_FALSE(isinteger("'90"));
}

TEST(YearText, JoiningNoResultIsATypeError) {
  EXPECT_EQ(year_text(std::string("nine")), "nine");
  EXPECT_THROW(year_text(std::nullopt), text::TypeError);
}

}  // namespace
}  // namespace verbalist::dates
