// The rewrites that collect spots first and then replace every occurrence of each spot.
#include <random>
#include <string>
#include <vector>

#include "tests/text/unicode/python_oracle.h"
#include "tests/verbalist/rewrites/rewrite_cases.h"
#include "verbalist/tokenize_text_english/text_rewrites.h"

namespace verbalist {
namespace {

TEST(ReplaceSpecialChars, SymbolsAreSpokenWithTheirNeighbours) {
  constexpr RewriteCase kCases[] = {
      {"R&D", "R and D"},
      {"AT&T", "AT and T"},
      {"a + b", "a plus b"},
      {"x=y", "x equals y"},
      {"1+1=2", "1 plus 1 equals 2"},  // equal lengths: the later spot "1=" goes first
      {"5%)", "5 percent)"},
      {"% of", "percent of"},
      {"+5", "plus5"},  // no word character before, none but a word character after
      {"50% and 50%", "50 percent and 50 percent "},
      {"1+=2", "1 plus=2"},  // the mark after the symbol may be another symbol
      {"+=", "+ equals "},
      {"no symbols here", "no symbols here"},
  };
  expect_rewrites(replace_special_chars, kCases);
}

TEST(ReplaceBrackets, ParenthesesBecomePausesOrVanish) {
  constexpr RewriteCase kCases[] = {
      {"see (page 5) now", "see, page 5, now"},
      {"f(x)", "f, x, "},
      {"(a)", "a, "},
      {"(-5)", "5, "},
      {"word.).", "word."},  // the parenthesis and the mark after it vanish
      {"a\n(b)", "a\nb, "},  // a line break before the parenthesis stays alone
      {"(a) and (a)", "a, and, a, "},
      {"x (y)", "x, y, "},
  };
  expect_rewrites(replace_brackets, kCases);
}

TEST(FixDashAndTilde, RangesBetweenNumbersOtherDashesAsCommas) {
  constexpr RewriteCase kCases[] = {
      {"ages 5-10 years", "ages 5 to 10 years"},
      {"pages 10 ~ 20.", "pages 10 to 20."},
      {"a 5 - 10 b", "a 5 to 10 b"},
      {"(1-5)", "(1 to 5)"},
      {"a 5-10b 5-10", "a 5 to 10b 5 to 10"},  // every occurrence of a found range
      // the line's ends, brackets and quotes are sides of a range as words are
      {"5-10", "5 to 10"},
      {"THE BOY, 1727-1741", "THE BOY, 1727 to 1741"},
      {"1812-1882, ", "1812 to 1882, "},
      {"'1812-1882' ", "'1812 to 1882' "},
      {" 5 - 10 ", " 5 to 10 "},
      {"5-10-", "5-10-"},
      {"call 555-1234-567", "call 555-1234-567"},  // three numbers are no range
      {"a٣-٤b", "a٣-٤b"},                          // ranges are of ASCII digits only
      {"well-known", "well, known"},
      {"a - b", "a, b"},
      {"x-y-z", "x, y, z"},
      {"x -5", "x -5"},  // a digit follows the dash
      // the hyphen after a number with two or more points, or after an epoch, starts a
      // revision
      {"libglu, 9.0.2-1, unstable", "libglu, 9.0.2-1, unstable"},
      {"libx11, 2:1.8.4-2, unstable", "libx11, 2:1.8.4-2, unstable"},
      {"a 2:1.8-2 b", "a 2:1.8-2 b"},
      {"pkg 5.3.3-1ubuntu2 x", "pkg 5.3.3-1ubuntu2 x"},
      {"see 1.2.3-4 or 3-4 x", "see 1.2.3-4 or 3 to 4 x"},  // the same spot elsewhere is a range
      {"a 1.5-2 b", "a 1.5 to 2 b"},                        // one point: a range
  };
  expect_rewrites(fix_dash_and_tilde_btwn_two_nums, kCases);
}

TEST(FixCommaAndAnotherPunc, CommaGivesWayToTheMarkAfterIt) {
  constexpr RewriteCase kCases[] = {
      {",.", "."},        {",,", ","},    {"yes,!", "yes!"},
      {"x,.y,.", "x.y."}, {",,,", ",,"},  // one spot ",," is found, and its one occurrence replaced
      {"a, b", "a, b"},   {"a,b", "a,b"}, {",é", ",é"},
  };
  expect_rewrites(fix_comma_and_another_punc, kCases);
}

// Lines built from pieces that make the same spot again and again, and spots that touch, so
// that a replacement can make a new occurrence of a spot already replaced («2-2-2-2»). Python
// runs each rewrite as collect, order and replace-all, one spot after the other; the colons
// and the dashes between words, which are scanned by hand, are checked against its patterns.
TEST(CollectThenReplace, AgreesWithPythonOnLinesOfRepeatedSpots) {
  const std::vector<std::string> pieces = {"a+",  "+",  "%", "%%", " ", "x",   "2",
                                           "2-2", "-",  "~", "(",  ")", "(x)", ",",
                                           ",.",  ",,", "1", "é",  "٣", ":"};
  std::mt19937 random(20261221);
  std::vector<std::string> lines, input;
  for (int i = 0; i < 400; ++i) {
    std::string line;
    const int length = 1 + static_cast<int>(random() % 24);
    for (int k = 0; k < length; ++k) line += pieces[random() % pieces.size()];
    lines.push_back(line);
    input.push_back(text_test::to_hex(line));
  }
  const auto answers = text_test::run_python(ORACLE_DIR "/collected_spots_oracle.py", input);
  if (!answers) GTEST_SKIP() << "no Python oracle";
  ASSERT_EQ(answers->size(), lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    const std::string ours = replace_special_chars(line) + '\t' + replace_brackets(line) + '\t' +
                             fix_dash_and_tilde_btwn_two_nums(line) + '\t' +
                             fix_comma_and_another_punc(line) + '\t' + replace_colons(line);
    EXPECT_EQ(ours, text_test::from_hex((*answers)[i])) << "line: «" << line << "»";
  }
}

}  // namespace
}  // namespace verbalist
