// Abbreviations written with a full stop, expanded in the table's order.
#include "tests/verbalist/rewrites/rewrite_cases.h"
#include "verbalist/tools_english/abbrev_list.h"

namespace verbalist {
namespace {

TEST(ExpandAbbreviations, StemAtAWordStartFollowedByAFullStop) {
  constexpr RewriteCase kCases[] = {
      {"Mrs. Smith", "misess Smith"},
      {"DR. Who", "doctor Who"},  // case is ignored
      {"Drs.", "doctors"},        // "dr" needs the full stop right after it
      {"tbsp.", "tablespoons"},
      {"Tues. 5", "tuesday  5"},  // this expansion ends in a blank
      {"St. John St.", "street John street"},
      {"Sat. and Sun.", "saturday and sunday"},
      {"(Mr. X", "(mister X"},
      {"eMr. X", "eMr. X"},  // a word boundary is needed before the stem
      {"1st. place", "1st. place"},
      {"Mon 5", "Mon 5"},  // no full stop, no abbreviation
      {"Mr.Mrs.", "mistermisess"},
      {"mr.no. 5", "misterno. 5"},  // each entry reads the text the one before left
      {"ſt. Paul", "street Paul"},  // the long s matches "s" without regard to case
      {"aı.", "aey ai"},            // so does the dotless i "i"
  };
  expect_rewrites(expand_abbreviations, kCases);
}

TEST(ExpandAbbreviations, FullStopInsideAStemIsLiteral) {
  constexpr RewriteCase kCases[] = {
      {"B.A.", "bachelor of arts"},
      {"a B.S. degree", "a bachelor of science degree"},
      {"A.I.", "aey ai"},
      {"AI.", "aey ai"},
      // Once any character could stand for the stem's full stop and these became degrees.
      {"take the bus.", "take the bus."},
      {"a bra.", "a bra."},
      {"ami.", "ami."},
  };
  expect_rewrites(expand_abbreviations, kCases);
}

TEST(ExpandAbbreviations, NumberAbbreviationOnlyBeforeANumber) {
  constexpr RewriteCase kCases[] = {
      {"No. 5", "number 5"},    {"no.5", "number5"},
      {"NO.  ٣", "number  ٣"},  {"say no.", "say no."},  // a sentence-final "no" stays a word
      {"No. five", "No. five"}, {"no. and no. 2", "no. and number 2"},
  };
  expect_rewrites(expand_abbreviations, kCases);
}

// Stems that are also everyday words are read as abbreviations in small letters only before a
// number; written with a capital they always are.
TEST(ExpandAbbreviations, EverydayWordsInSmallLettersOnlyBeforeANumber) {
  constexpr RewriteCase kCases[] = {
      {"The cat sat.", "The cat sat."},
      {"in the sun.", "in the sun."},
      {"a chap. Then", "a chap. Then"},
      {"apt. 5", "apartments 5"},
      {"vol. 3", "volume 3"},
      {"Sat. 5", "saturday 5"},
      {"On Sat.", "On saturday"},
      {"Gen. Lee", "general Lee"},
      {"SUN.", "sunday"},
      {"the co. and Co.", "the co. and company"},
      {"on the st. and Mon.", "on the street and monday"},  // not everyday words: always read
  };
  expect_rewrites(expand_abbreviations, kCases);
}

}  // namespace
}  // namespace verbalist
