// The character-by-character rewrites: quotation marks, accented letters, repeated marks.
#include <bit>
#include <random>
#include <string>
#include <vector>

#include "tests/text/unicode/python_oracle.h"
#include "tests/verbalist/rewrites/rewrite_cases.h"
#include "text/unicode/pystr.h"
#include "verbalist/tokenize_text_english/text_rewrites.h"

namespace verbalist {
namespace {

TEST(FixQuotations, ApostrophesStayDoubleQuotesGo) {
  constexpr RewriteCase kCases[] = {
      {"don’t", "don't"},      {"`quoted'", "'quoted'"},
      {"‘single’", "single'"},  // the opening single quote vanishes
      {"“double”", "double"},  {"say \"hi\"", "say hi"},
  };
  expect_rewrites(fix_quotations, kCases);
}

TEST(FixForeignChars, AccentedLettersByTheirLowerCaseForm) {
  constexpr RewriteCase kCases[] = {
      {"café", "cafeh"},
      {"Zürich", "Zuerich"},
      {"naïve", "naive"},
      {"façade", "fasade"},
      {"Ærø", "aerø"},  // capitals are read by the small letter; "ø" is no key
      {"ŒUVRE", "euUVRE"},
      {"İ", "İ"},  // its lower case is two characters, no key
      {"plain ascii", "plain ascii"},
      {"château", "chaateau"},
      // Every letter of the table, small and capital.
      {"ä á â à é è ê ë î í ï ç ö ô ü û æ œ Ä Á Â À É È Ê Ë Î Í Ï Ç Ö Ô Ü Û Æ Œ",
       "eh a aa ah eh eh e e i i i s o o ue eu ae eu eh a aa ah eh eh e e i i i s o o ue eu ae eu"},
  };
  expect_rewrites(fix_foreign_chars, kCases);
}

TEST(RemoveRepeatedSymbolsAndSpaces, RepeatedRunsOfNonWordCharactersCollapse) {
  constexpr RewriteCase kCases[] = {
      {"!!!", "!"},
      {"a  b", "a b"},
      {", , ", ", "},
      {". . .", ". ."},  // the last full stop has no blank after it
      {"?!?!?!", "?!"},
      {"-- --", "- -"},   // the shortest repeating run at each spot wins
      {" ,  , ", " , "},  // ...and may be longer than one character
      {"a\n\n\n\nb", "a\nb"},
      {"e\u0301\u0301", "e\u0301"},  // combining marks are no word characters
      {"aa", "aa"},                  // letters, digits and "_" are never reduced
      {"11", "11"},
      {"éé", "éé"},
      {"__", "__"},
      {"", ""},
  };
  expect_rewrites(remove_repeated_symbols_and_spaces, kCases);
}

// A square-free sequence of "!", "?" and "," (t(k + 1) - t(k) of the Thue-Morse sequence t):
// no run of it is ever followed by a copy of itself.
std::string square_free_marks(std::size_t length) {
  auto t = [](std::size_t k) { return std::popcount(k) % 2; };
  std::string out;
  for (std::size_t k = 0; k < length; ++k) out += "!?,"[t(k + 1) + 1 - t(k)];
  return out;
}

// Random runs against Python's re.sub(r"(\W+?)\1+", r"\1", s): a few marks drawn from a small
// set so that repeats of every length occur, repeated blocks, and square-free stretches with a
// change here and there, between words and Unicode marks.
TEST(RemoveRepeatedSymbolsAndSpaces, AgreesWithPythonOnRandomRuns) {
  const std::vector<std::string> marks = {"!", "?", ",", " ", ".", "\n", "\u0301", "€"};
  const std::vector<std::string> words = {"a", "1", "é", "_"};
  std::mt19937 random(2026);
  std::vector<std::string> texts, input;
  for (int i = 0; i < 600; ++i) {
    const std::size_t kinds = 2 + random() % 3;
    const std::size_t length = 1 + random() % 300;
    std::string s;
    if (i % 3 == 0) {
      std::string block;
      for (std::size_t k = 0, b = 1 + random() % 6; k < b; ++k) block += marks[random() % kinds];
      while (s.size() < length) s += random() % 8 == 0 ? words[random() % words.size()] : block;
    } else if (i % 3 == 1) {
      s = square_free_marks(length);
      for (int k = 0; k < 3; ++k) s[random() % s.size()] = "!?, "[random() % 4];
    } else {
      while (s.size() < length) {
        s += random() % 10 == 0 ? words[random() % words.size()] : marks[random() % kinds];
      }
    }
    texts.push_back(s);
    input.push_back(text_test::to_hex(s));
  }
  const auto answers = text_test::run_python(SPACED_SYMBOLS_ORACLE, input);
  if (!answers) GTEST_SKIP() << "no Python oracle";
  ASSERT_EQ(answers->size(), texts.size());
  for (std::size_t i = 0; i < texts.size(); ++i) {
    EXPECT_EQ(remove_repeated_symbols_and_spaces(texts[i]), text_test::from_hex((*answers)[i]))
        << text::replace_all(texts[i], "\n", "\\n");
  }
}

}  // namespace
}  // namespace verbalist
