// The character-by-character rewrites: quotation marks, accented letters, repeated marks.
#include "tests/verbalist/rewrites/rewrite_cases.h"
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

}  // namespace
}  // namespace verbalist
