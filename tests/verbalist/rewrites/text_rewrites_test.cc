// The rewrites that replace the matches of one pattern (or a few passes) by fixed text.
#include "verbalist/tokenize_text_english/text_rewrites.h"

#include "tests/verbalist/rewrites/rewrite_cases.h"

namespace verbalist {
namespace {

TEST(ReplaceColons, ColonBetweenNonDigitsBecomesComma) {
  constexpr RewriteCase kCases[] = {
      {"Note: this", "Note, this"},
      {"a  :  b", "a, b"},              // the blanks on both sides go with the colon
      {"10:30", "10:30"},               // a time keeps its colon
      {"Time: 10:30", "Time,  10:30"},  // the blank before the digit is not taken
      {"5 : b", "5 , b"},               // the match starts after the digit
      {": start", ": start"},           // nothing before the colon at the line start
      {"a:", "a:"},                     // nothing after it at the end
  };
  expect_rewrites(replace_colons, kCases);
}

TEST(FixSlashes, SlashBetweenNonDigitsBecomesBlank) {
  constexpr RewriteCase kCases[] = {
      {"and/or", "and or"}, {"a / b", "a   b"},   {"1/2", "1/2"},
      {"a/1", "a/1"},       {"/start", "/start"}, {"end/", "end/"},
  };
  expect_rewrites(fix_slashes, kCases);
}

TEST(FixX, TimesSignBetweenNumbersIsRead) {
  constexpr RewriteCase kCases[] = {
      {"3x4", "3 by 4"}, {"3 X 4", "3 by 4"}, {"x4", "x4"}, {"3x", "3x"}, {"3 x y", "3 x y"},
  };
  expect_rewrites(fix_x, kCases);
}

TEST(FixProducts, StarBetweenNumbersIsTimes) {
  constexpr RewriteCase kCases[] = {
      {"8*7", "8 times 7"}, {"8 * 7", "8 times 7"}, {"* 10.1", "* 10.1"},
      {"a*b", "a*b"},       {"2**", "2**"},
  };
  expect_rewrites(fix_products, kCases);
}

TEST(FixAmPm, AllSmallOrAllCapitalAfterANumber) {
  constexpr RewriteCase kCases[] = {
      {"5pm", "5 P.M."},
      {"10 am", "10 A.M."},
      {"5  pm", "5 P.M."},
      {"9AM and 5PM", "9 A.M. and 5 P.M."},
      {"5 Pm", "5 Pm"},  // mixed case stays
      {"am 5", "am 5"},
      // only a whole word: the letters of a longer word stay
      {"3 amps", "3 amps"},
      {"We saw 3 amazing films", "We saw 3 amazing films"},
      {"5 among them", "5 among them"},
      {"5PMs", "5PMs"},
      {"10 am.", "10 A.M.."},
      {"9am-5pm", "9 A.M.-5 P.M."},
  };
  expect_rewrites(fix_AM_PM, kCases);
}

TEST(DeleteCitations, BracketedNumbersBecomeBlank) {
  constexpr RewriteCase kCases[] = {
      {"fact[12] more", "fact  more"},
      {"[]", " "},
      {"[١٢]", " "},  // any script's digits
      {"[1]x[2]", " x "},
      {"[a]", "[a]"},
  };
  expect_rewrites(delete_citations, kCases);
}

TEST(Fix2D3D, DimensionLetterStandsApart) {
  constexpr RewriteCase kCases[] = {
      {"3-D", "3 d"}, {"2D", "2 d"}, {"3 - d", "3 d"}, {"10 days", "10 days"}, {"x-D", "x-D"},
  };
  expect_rewrites(fix_2_d_3_d, kCases);
}

TEST(FixKThousand, MagnitudeLetterStandsApart) {
  constexpr RewriteCase kCases[] = {
      {"5k", "5 k"}, {"10K", "10 k"}, {"5kbps", "5 kbps"}, {"k5", "k5"}, {"ok", "ok"},
  };
  expect_rewrites(fix_k_thousand, kCases);
}

TEST(FixHashtag, NumberSignHashtagAndSharp) {
  constexpr RewriteCase kCases[] = {
      {"#1", "number 1"},
      {"# 5", "number 5"},
      {"#tag", "hashtag tag"},
      {"#  x", "hashtag x"},
      {"in C#.", "in C sharp."},
      {"G#m", "Ghashtag m"},  // a letter follows, so the hashtag pass comes first
      {"h#", "h#"},           // only the note names A to G are sharp
      {"#", "#"},
  };
  expect_rewrites(fix_hashtag, kCases);
}

TEST(FixCommaAndLetters, CommaBetweenNonDigitsGetsABlank) {
  constexpr RewriteCase kCases[] = {
      {"cat,dog", "cat, dog"},
      {"cat, dog", "cat,  dog"},
      {"1,000", "1,000"},
      {"1,a", "1,a"},
      {",a", ",a"},
      {"a,", "a,"},
  };
  expect_rewrites(fix_comma_and_letters, kCases);
}

}  // namespace
}  // namespace verbalist
