// The verbatim verbaliser: symbols and Greek letters by name, dotted tokens, other tokens
// character by character, and "#".
#include <vector>

#include "tests/text/unicode/python_oracle.h"
#include "tests/verbalist/verbaliser_readings.h"
#include "text/unicode/utf8.h"
#include "verbalist/en_normalize_funcs/verbalisers.h"

namespace verbalist {
namespace {

using test_support::expect_readings;
using test_support::kFail;
using test_support::read;
using test_support::shown;

// After the leading "dot" the rest is spelled out, and that includes the names put in for digits
// and the dash: "5" becomes "five" and then "f i v e", "-" becomes "d a s h". "Dot" and "hash"
// stay whole words, and zero is the single letter "o". Capitals are lowered first.
TEST(Verbatim, ReadsDottedTokensCharacterByCharacter) {
  expect_readings(verbalisers::verbatim, {
                                             {".com", "dot c o m"},
                                             {".NET", "dot n e t"},
                                             {".5", "dot f i v e"},
                                             {".io2", "dot i o t w o"},
                                             {".a-b", "dot a d a s h b"},
                                             {".", "dot"},
                                             {"...", "dot dot dot"},
                                             {".#", "dot hash"},
                                             {".0", "dot o"},
                                         });
}

// A token is first looked up as a whole, and the match is exact: "florida" is found and kept,
// while "Florida" is not and gets spelled out. Greek names apply to a letter standing alone, so
// "αβ" is only spaced. "#" is "number" here but "hash" inside a longer token.
TEST(Verbatim, NamesWholeSymbolsAndGreekLetters) {
  expect_readings(verbalisers::verbatim, {
                                             {"#", "number"},
                                             {"&", "and"},
                                             {"€", "euro"},
                                             {"²", "squared"},
                                             {"florida", "florida"},
                                             {"Florida", "f l o r i d a"},
                                             {"π", "pi"},
                                             {"Ω", "omega"},
                                             {"ς", "sigma"},
                                             {"αβ", "α β"},
                                         });
}

// Every letter of the Greek alphabet, capital, small and the final sigma, alone is read by the
// name Unicode gives it.
TEST(Verbatim, ReadsEachGreekLetterByItsUnicodeName) {
  std::vector<std::string> letters;
  for (char32_t c = U'\u0391'; c <= U'\u03C9'; ++c) {
    // Skipping U+03A2 and U+03AA to U+03B0 leaves 24 capitals and 25 small letters, the final
    // sigma among them.
    if (c == U'\u03A2' || (c > U'\u03A9' && c < U'\u03B1')) continue;  // unassigned, accented
    letters.emplace_back();
    text::append_utf8(letters.back(), c);
  }
  std::vector<std::string> input;
  for (const auto& letter : letters) input.push_back(text_test::to_hex(letter));
  const auto names = text_test::run_python(GREEK_NAMES_ORACLE, input);
  // The skip returns from the test, so the names are never read when the oracle gave none.
  if (!names) GTEST_SKIP() << "no Python oracle";
  // The loop indexes the names by the position of the letter, so a short answer must stop the test
  // here.
  ASSERT_EQ(names->size(), letters.size());
  for (std::size_t k = 0; k < letters.size(); ++k) {
    EXPECT_EQ(read(verbalisers::verbatim, letters[k]), (*names)[k]) << letters[k];
  }
}

// Here a digit's name stays one word, "five", unlike after a leading dot. Symbol names for whole
// tokens do not apply either: "&&" stays "& &" although "&" alone is "and". Lower-casing "İ" gives
// an "i" and a combining dot, and no blank may come between the two.
TEST(Verbatim, SpacesOutLongerTokens) {
  expect_readings(verbalisers::verbatim, {
                                             {"#5", "hash five"},
                                             {"C#", "c hash"},
                                             {"##", "hash hash"},
                                             {"&&", "& &"},
                                             {"$5", "$ five"},
                                             {"R2D2", "r two d two"},
                                             {"100", "one o o"},
                                             {"3.14", "three . one four"},
                                             {"x-ray", "x - r a y"},
                                             {"OK!", "o k !"},
                                             {"İx", "i̇ x"},  // the full lower-case mapping
                                         });
}

// Spelling out starts at two characters. A single character without a name of its own is returned
// untouched, so "A" is not lowered and "7" is not read as "seven".
TEST(Verbatim, LeavesOtherSingleCharactersAsWritten) {
  expect_readings(verbalisers::verbatim, {
                                             {"A", "A"},
                                             {"7", "7"},
                                             {"0", "0"},
                                             {"+", "+"},
                                         });
}

TEST(Verbatim, LetsAnEmptyTokenLeave) {
  // The empty token throws, where measure returns an empty reading and money returns kFail.
  EXPECT_EQ(read(verbalisers::verbatim, ""), "!IndexError");
  const Entries entries = verbalisers::verbatim({"π", ".com"});
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(shown(entries[0]), "pi");
  EXPECT_EQ(shown(entries[1]), "dot c o m");
}

}  // namespace
}  // namespace verbalist
