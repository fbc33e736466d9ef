// Whole lines through the tokenizer, where the order of the rewrite chain decides the tokens.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "text/unicode/pystr.h"
#include "verbalist/tokenize_text_english/tokenize.h"

namespace verbalist {
namespace {

struct LineCase {
  std::string_view line;
  std::string_view tokens;  // joined with "|"
};

TEST(RewriteChain, OrderOfTheRewritesShowsInTheTokens) {
  constexpr LineCase kCases[] = {
      // Units with symbols are read before the general units and before slashes: not
      // «kilometers h».
      {"Speed 100 km/h now", "Speed|100|kilometers|per|hour|now"},
      // Units are read before the times sign, so "4 in." is a measure before "3x4" is split.
      {"Box 3x4 in. size", "Box|3|by|4|inches.|size"},
      // Brackets go before ranges are read, and Roman numerals after both.
      {"Louis XIV (1638-1715) was king", "Louis|the|fourteenth|1638|to|1715,|was|king"},
      // The colon before a number keeps a blank, the Roman numeral loses its comma, and the
      // abbreviation is expanded last.
      {"St. Louis IX: 1214", "street|Louis|the|ninth|1214"},
      // Repeated marks are cut before the commas get their blank.
      {"see (page 5) now!!", "see,|page|5,|now!"},
      // The en dash is made a dash first, so the range is read.
      {"pages 10–20.", "pages|10|to|20."},
      // Accented letters are read before the symbols and the commas.
      {"café & crème,naïve", "cafeh|and|crehme,|naive"},
      // The brackets give the comma that then stands before «!», and the comma goes.
      {"Yes,! he said (page 5).", "Yes!|he|said,|page|5."},
      // "no." is a number sign only before a number.
      {"No. 5 and say no.", "number|5|and|say|no."},
  };
  for (const LineCase& c : kCases) {
    EXPECT_EQ(text::join(tokenize(c.line), "|"), c.tokens) << "line: «" << c.line << "»";
  }
}

}  // namespace
}  // namespace verbalist
