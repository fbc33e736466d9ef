// The rewrites that collect spots first and then replace every occurrence of each spot.
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <random>
#include <string>
#include <vector>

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
      {"5-10", "5-10"},                        // a range needs a character on each side
      {"a 5-10", "a 5-10"},
      {"call 555-1234-567", "call 555-1234-567"},  // three numbers are no range
      {"a٣-٤b", "a٣-٤b"},                          // ranges are of ASCII digits only
      {"well-known", "well, known"},
      {"a - b", "a, b"},
      {"x-y-z", "x, y, z"},
      {"x -5", "x -5"},  // a digit follows the dash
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
  const std::string stem = ::testing::TempDir() + "collected_spots_" + std::to_string(getpid());
  const std::string input = stem + "_in.txt";
  const std::string output = stem + "_out.txt";
  const std::vector<std::string> pieces = {"a+",  "+",  "%", "%%", " ", "x",   "2",
                                           "2-2", "-",  "~", "(",  ")", "(x)", ",",
                                           ",.",  ",,", "1", "é",  "٣", ":"};
  std::mt19937 random(20261221);
  std::vector<std::string> lines;
  for (int i = 0; i < 400; ++i) {
    std::string line;
    const int length = 1 + static_cast<int>(random() % 24);
    for (int k = 0; k < length; ++k) line += pieces[random() % pieces.size()];
    lines.push_back(line);
  }
  {
    std::ofstream in(input, std::ios::binary);
    for (const auto& line : lines) in << line << '\n';
  }
  const std::string script = R"(import re, sys
SP = {'%': 'percent', '&': 'and', '+': 'plus', '=': 'equals'}
def in_turn(t, spots, speak):
    for s in spots:
        t = t.replace(s, speak(s))
    return t
def special(s):
    if len(s) == 3: return s[0] + ' ' + SP[s[1]] + s[2]
    if len(s) == 2 and s[1] in SP: return s[0] + ' ' + SP[s[1]] + ' '
    if len(s) == 2: return SP[s[0]] + s[1]
    return SP[s[0]]
def bracket(s):
    if len(s) == 3: return s[0] + (', ' if s[2] == ' ' else s[2])
    if len(s) == 2 and s[1] in '()':
        return '\n' if s[0] == '\n' else ', ' if s[0] == ' ' else s[0] + ', '
    return ''
def longest_first(found):
    return sorted(found, key=len)[::-1]
out = open(sys.argv[2], 'w', encoding='utf-8')
for t in open(sys.argv[1], encoding='utf-8').read().split('\n')[:-1]:
    a = in_turn(t, longest_first(re.findall(r'\w?[%&+=][^\w]?', t)), special)
    b = in_turn(t, longest_first(re.findall(r'[\w\s]?[()][^\w]?', t)), bracket)
    c = in_turn(t, re.findall(r'(?<=[^-\d\s]) *[0-9]+ *[-~] *[0-9]+ *(?=[^-\d\s])', t),
                lambda d: re.sub(r' *[-~] *', ' to ', d))
    c = re.sub(r'(?<=\D) *[-~] *(?=\D)', ', ', c)
    d = in_turn(t, re.findall(r',[^\w\s]', t), lambda p: p[1:])
    e = re.sub(r'(?<=\D) *: *(?=\D)', ', ', t)
    out.write('\t'.join([a, b, c, d, e]) + '\n')
)";
  const std::string script_path = stem + ".py";
  std::ofstream(script_path) << script;
  const std::string command =
      std::string(ETT_PYTHON) + " " + script_path + " " + input + " " + output + " 2>/dev/null";
  if (std::system(command.c_str()) != 0) GTEST_SKIP() << "no Python oracle at " << ETT_PYTHON;
  std::ifstream expected(output, std::ios::binary);
  std::string row;
  for (const auto& line : lines) {
    ASSERT_TRUE(std::getline(expected, row));
    const std::string ours = replace_special_chars(line) + '\t' + replace_brackets(line) + '\t' +
                             fix_dash_and_tilde_btwn_two_nums(line) + '\t' +
                             fix_comma_and_another_punc(line) + '\t' + replace_colons(line);
    EXPECT_EQ(ours, row) << "line: «" << line << "»";
  }
}

}  // namespace
}  // namespace verbalist
