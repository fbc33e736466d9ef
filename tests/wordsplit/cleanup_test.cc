// The clean-up rewrites: one case per rule, and random texts against Python's re.
#include "wordsplit/cleanup.h"

#include <gtest/gtest.h>

#include <random>

#include "tests/text/unicode/python_oracle.h"
#include "text/unicode/pystr.h"

namespace {

// The text as it stands after the pieces were joined with blanks, and what the rewrites must make
// of it.
struct CleanupCase {
  std::string_view joined, result;
};
// Each rewrite passes once over the text, so leftovers of one pass stay: two blanks before "%"
// vanish, but three still leave two. The order matters as well, since a later rule sees what an
// earlier one produced, as in "a·\n\n", where the line feeds must be merged before the final dot
// is matched.
const CleanupCase kCases[] = {
    {"This is a test .", "This is a test."},
    {"We were there .We're here .", "We were there. We're here."},  // rules 1 and 3
    {"Hello ,   world ", "Hello,  world"},                          // one pass halves blanks
    {"Hello ;world ", "Hello ;world"},
    {"Hi (there )", "Hi (there )"},
    {"I don 't know ", "I don't know"},
    {"He said 'hi' to me", "He said'hi'to me"},
    {"I'M ", "I'M"},
    {"end .\n\n  Next ", "end.\nNext"},
    {"well -known ", "well-known"},
    {"a -b -c ", "a-b -c"},
    {"It costs 50 %.", "It costs 50%."},
    {"50  %", "50%"},
    {"50   %", "50  %"},
    {"Hello world ·", "Hello world ."},
    {"a·\n", "a."},    // "$" also matches before a final line feed
    {"a·\n\n", "a."},  // the line feeds are one by then
    {"a· b", "a· b"},
    {"Dr . Smith is here ", "Dr.Smith is here"},
    {"Dr. 5", "Dr.5"},
    {"dr. Smith", "dr. Smith"},
    {"Dr. ", "Dr."},
    {"U.S.A.", "U. S. A."},
    {"McDonald aBC aBcD éA", "Mc Donald a BC a Bc D é A"},
    {"", ""},
};

// On a failure the input is shown through repr, because many cases differ in nothing but blanks
// and line feeds.
TEST(Cleanup, AppliesTheRewritesInOrder) {
  for (const auto& c : kCases)
    EXPECT_EQ(wordsplit::cleanup(c.joined), c.result) << text::repr(c.joined);
}

TEST(Cleanup, AgreesWithPythonOnRandomTexts) {
  // The pieces are the characters the rewrites look for, next to near misses such as a no-break
  // space, a lone "r" and an underscore. The plain blank stands in the list twice and so turns up
  // more often.
  const std::vector<std::string> pieces = {
      " ",  " ", "  ", "A",   "a", "Z", ".", "?", "!",      ",",  "'", "-",      "%", "\n",
      "\t", "·", "Dr", "Dr.", "r", "é", "5", "_", "\u00a0", "你", ";", "\u2028", "x"};
  // A fixed seed repeats the same texts from run to run, so a failure can be reproduced.
  std::mt19937 rng(13);
  std::uniform_int_distribution<std::size_t> pick(0, pieces.size() - 1);
  std::vector<std::string> texts, input;
  for (int round = 0; round < 3000; ++round) {
    std::string s;
    // The loop counts down to 0 inclusive, which gives 1 to 25 pieces and never an empty text.
    for (int i = round % 25; i >= 0; --i) s += pieces[pick(rng)];
    texts.push_back(s);
    // Hex keeps the line feeds inside a text from being taken for the end of an input.
    input.push_back(text_test::to_hex(s));
  }
  const auto answers = text_test::run_python(ORACLE_DIR "/cleanup_oracle.py", input);
  if (!answers) GTEST_SKIP() << "no Python to compare with";
  ASSERT_EQ(answers->size(), texts.size());
  int failures = 0;
  // The loop ends after ten mismatches, enough to see a pattern without flooding the log.
  for (std::size_t i = 0; i < texts.size() && failures < 10; ++i) {
    // The script's answers start with "=", so even an empty result gives a non-empty answer. The
    // same mark is put in front of this side before comparing.
    const std::string mine = "=" + text_test::to_hex(wordsplit::cleanup(texts[i]));
    if (mine != (*answers)[i]) ++failures;
    EXPECT_EQ(mine, (*answers)[i]) << text::repr(texts[i]);
  }
}

}  // namespace
