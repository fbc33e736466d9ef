// Roman numerals: the conversion and the line rewrite that reads capital numerals as ordinals.
#include "verbalist/tools_english/roman_numerals.h"

#include "tests/verbalist/rewrites/rewrite_cases.h"
#include "text/errors.h"

namespace verbalist {
namespace {

TEST(RomanToArabic, ReadsFromTheRightWithoutCheckingTheForm) {
  const std::pair<std::string_view, long long> kCases[] = {
      {"XIV", 14}, {"MCMXC", 1990}, {"iv", 4}, {"IIII", 4},          {"IC", 99},
      {"VX", 5},   {"IIX", 10},     {"", 0},   {"MMMMCMXCIX", 4999},
  };
  for (const auto& [numeral, value] : kCases) EXPECT_EQ(roman_to_arabic(numeral), value) << numeral;
}

TEST(RomanToArabic, UnknownLetterIsAKeyError) {
  EXPECT_THROW(roman_to_arabic("XIVa"), text::KeyError);
  EXPECT_THROW(roman_to_arabic("X5"), text::KeyError);
  // As written, the way the number verbalisers look letters up: a small letter is unknown.
  EXPECT_EQ(roman_to_arabic("XIV", true), 14);
  EXPECT_THROW(roman_to_arabic("xiv", true), text::KeyError);
}

TEST(RomanToWords, NumeralsOfTwoOrMoreLettersBecomeOrdinals) {
  constexpr RewriteCase kCases[] = {
      {"Louis XIV was king", "Louis the fourteenth was king"},
      {"World War II ended", "World War the second ended"},
      {"II. Methods", "second, Methods"},  // at the line start: no "the", and a comma
      {"Chapter IV, part 2", "Chapter the fourth part 2"},  // the piece's marks go
      {"see (XIV)", "see the fourteenth"},
      {"In MCMXC", "In the one thousand, nine hundred and ninetieth"},
      {"a CD", "a the four hundredth"},  // capital words that are numerals are read
      {"Henry VIII and Louis XIV", "Henry the eighth and Louis the fourteenth"},
      {"I saw Rocky II", "I saw Rocky the second"},  // one-letter numerals stay
      {"V is X", "V is X"},
      {"Mix XIV", "Mix the fourteenth"},  // capitals only
      {"XIVth II5", "XIVth II5"},         // not a whole word
      {"MMMMM IIII", "MMMMM IIII"},       // not well formed
      {"\ta  b\t", "a b"},                // white space is normalised
  };
  expect_rewrites(roman_to_words, kCases);
}

// A numeral that is no piece of its own (a capital word that is no numeral, a letter of a
// word with marks, a numeral inside a longer piece) is passed over; the later ones are read.
TEST(RomanToWords, NumeralThatIsNoPieceDoesNotHoldBackLaterOnes) {
  constexpr RewriteCase kCases[] = {
      {"I DID READ CHAPTER IX", "I DID READ CHAPTER the ninth"},
      {"DID II", "DID the second"},
      {"I'm reading Chapter IV now.", "I'm reading Chapter the fourth now."},
      {"In A.D. 1066 and Henry VIII died.", "In A.D. 1066 and Henry the eighth died."},
      {"World-War-II and III", "World-War-II and the third"},
      {"X.I.V and XIV", "X.I.V and the fourteenth"},
      {"I'm sure I am IV", "I'm sure I am the fourth"},
  };
  expect_rewrites(roman_to_words, kCases);
}

}  // namespace
}  // namespace verbalist
