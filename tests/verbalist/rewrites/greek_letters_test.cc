// Greek letters spelled out by name.
#include <set>

#include "tests/verbalist/rewrites/rewrite_cases.h"
#include "verbalist/tools_english/greek_letter_dict.h"

namespace verbalist {
namespace {

TEST(GreekDict, CapitalAndSmallLettersButNoSmallMu) {
  std::set<char32_t> letters;
  std::set<std::string_view> names;
  for (const auto& [letter, name] : greek_dict()) {
    EXPECT_TRUE(letters.insert(letter).second) << static_cast<unsigned>(letter);
    EXPECT_GE(letter, U'\u0391');
    EXPECT_LE(letter, U'\u03C9');
    names.insert(name);
  }
  EXPECT_EQ(letters.size(), 48u);
  EXPECT_EQ(names.size(), 24u);
  EXPECT_EQ(letters.count(U'μ'), 0u);
}

TEST(FixGreekLetters, LettersBecomeNamesBetweenBlanks) {
  constexpr RewriteCase kCases[] = {
      {"α-helix", " alpha -helix"},
      {"Δx", " delta x"},
      {"area = πr", "area =  pai r"},
      {"ΣΣ", " sigma  sigma "},
      {"ας", " alpha  sigma "},  // final sigma is a sigma
      {"Θ Ξ Υ Φ Χ Ψ", " theita   zai   oopsilon   phai   kai   psai "},
      {"Μ", " miu "},
      {"5 μm", "5 μm"},    // the small mu is the micro prefix of units
      {"ά µ ϑ", "ά µ ϑ"},  // accented letters and look-alike symbols are no entries
      {"no greek", "no greek"},
  };
  expect_rewrites(fix_greek_letters, kCases);
}

}  // namespace
}  // namespace verbalist
