// The letter fixes applied to verbaliser results.
#include <gtest/gtest.h>

#include "verbalist/letter_fixes.h"

namespace verbalist {
namespace {

struct Case {
  std::string_view in, out;
};

TEST(AlphabetPronunciation, NamesEveryLetterInEitherCase) {
  EXPECT_EQ(letter_name('A'), "aey");
  EXPECT_EQ(letter_name('h'), "eightch");
  EXPECT_EQ(letter_name('W'), "double yoo");
  EXPECT_EQ(letter_name('z'), "zett");
  EXPECT_EQ(letter_name('5'), std::nullopt);
  EXPECT_EQ(letter_name('['), std::nullopt);  // between the two ASCII letter ranges
}

TEST(FixLetters, NamesSingleLetterPieces) {
  constexpr Case kCases[] = {
      {"n a t o", "en aey tee o"},
      {"a b c's", "aey bee c's"},
      {"a  b", "aey  bee"},  // the empty piece between two blanks stays
      {" x ", " axe "},
      {"ı ſ é", "ai ass é"},  // dotless i and long s upper-case to I and S
      {"", ""},
  };
  for (const auto& c : kCases) EXPECT_EQ(fix_letters(c.in), c.out) << c.in;
}

TEST(FixElectronic, JoinsASpelledComStandingAlone) {
  constexpr Case kCases[] = {
      {"e x a m p l e dot c o m", "ee axe aey am pee aell ee dot com"},
      {"c o m", "com"},
      {"dot c o m slash x", "dot com slash axe"},
      {"c o m m a", "see o am am aey"},              // a spelled comma is no "com"
      {"t e l e c o m", "tee ee aell ee see o am"},  // nor is the end of a longer word
      {"dot com", "dot com"},
  };
  for (const auto& c : kCases) EXPECT_EQ(fix_electronic(c.in), c.out) << c.in;
}

TEST(FixTelephone, TurnsPausesIntoCommas) {
  EXPECT_EQ(fix_telephone("five five five sil one two"), "five five five , one two");
  EXPECT_EQ(fix_telephone("one sil"), "one sil");  // no blank after the last pause
}

TEST(FixPluralAlphabets, NamesPluralLetters) {
  struct PluralCase {
    std::string_view in;
    bool prev_word_eos;
    std::string_view out;
  };
  constexpr PluralCase kCases[] = {
      {"A's", true, "aeys"}, {"b's", false, "bees"},  {"Bs", false, "bees"},
      {"As", false, "aeys"}, {"As", true, "As"},      {"bs", false, "bs"},
      {"ABs", false, "ABs"}, {"A's.", false, "A's."}, {"Is", true, "Is"},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(fix_plural_alphabets(c.in, c.prev_word_eos), c.out) << c.in << " " << c.prev_word_eos;
  }
}

}  // namespace
}  // namespace verbalist
