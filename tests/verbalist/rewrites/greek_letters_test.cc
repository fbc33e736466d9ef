// Greek letters spelled out by name.
#include <map>
#include <set>

#include "tests/text/unicode/python_oracle.h"
#include "tests/verbalist/rewrites/rewrite_cases.h"
#include "text/unicode/utf8.h"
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

// Each name is the last word of the letter's Unicode name, or the spelling the system speaks
// for it.
TEST(GreekDict, NamesAreTheUnicodeNamesOrTheirSpokenSpellings) {
  const std::map<std::string, std::string_view> kSpoken = {
      {"theta", "theita"},     {"mu", "miu"},   {"xi", "zai"},  {"pi", "pai"},
      {"upsilon", "oopsilon"}, {"phi", "phai"}, {"chi", "kai"}, {"psi", "psai"},
  };
  std::vector<std::string> input;
  for (const auto& entry : greek_dict()) {
    std::string letter;
    text::append_utf8(letter, entry.first);
    input.push_back(text_test::to_hex(letter));
  }
  const auto unicode_names = text_test::run_python(GREEK_NAMES_ORACLE, input);
  if (!unicode_names) GTEST_SKIP() << "no Python oracle";
  ASSERT_EQ(unicode_names->size(), greek_dict().size());
  for (std::size_t k = 0; k < input.size(); ++k) {
    const std::string& unicode_name = (*unicode_names)[k];
    const auto spoken = kSpoken.find(unicode_name);
    EXPECT_EQ(greek_dict()[k].second, spoken == kSpoken.end() ? unicode_name : spoken->second)
        << text_test::from_hex(input[k]);
  }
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
