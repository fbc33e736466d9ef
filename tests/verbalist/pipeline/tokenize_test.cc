// The tokenizer's grouping loop, run on lines cut at blanks (the rewrite chain is tested with
// the rewrites themselves).
#include <gtest/gtest.h>

#include <set>

#include "text/unicode/pystr.h"
#include "verbalist/tokenize_text_english/tokenize.h"

namespace verbalist {
namespace {

const std::set<std::string, std::less<>> kWords = {"hello", "it", "cost", "may"};

bool english(std::string_view word) {
  return kWords.count(word) != 0;
}

// The tokens of `line`, joined by "|".
std::string group(std::string_view line) {
  return text::join(group_tokens(text::split(line), english), "|");
}

struct Case {
  std::string_view line, tokens;
};

TEST(GroupTokens, GroupsMoneyAndDates) {
  constexpr Case kCases[] = {
      {"misess Smith paid € 5 million on May 5, 2019.",
       "misess|Smith|paid|€ 5 million|on|May 5, 2019."},
      {"It cost 5 million euros.", "It|cost|5 million euros."},  // reaches back over two pieces
      {"€ 5.50", "€|5.50"},                                      // a decimal is no neighbour
      {"USD 5", "USD 5"},
      {"$ 1,000 k", "$ 1,000 k"},
      {"May 5 2019", "May 5 2019"},
      {"5 May 2019", "5 May 2019"},
      {"2019 May 5", "2019 May 5"},
      {"on 5 May", "on|5 May"},
      {"in 1999 May", "in|May 1999"},  // the year moves behind the month
      {"May '09", "May '09"},
      {"March 2020", "March 2020"},
      {"May 5 10", "May|5|10"},          // a second candidate that is no year stops it
      {"5 May 6 June", "5|May|6|June"},  // used candidates are not candidates again
      {"May x 2019", "May|x|2019"},
      {"jan. 5th", "jan. 5th"},
      {"05/01 May Day", "05/01|May|Day"},  // a month and day of its own is no year
      {"May 1/2", "May|1/2"},
  };
  for (const auto& c : kCases) EXPECT_EQ(group(c.line), c.tokens) << c.line;
}

// A code that is also an English word names a currency only in capitals.
TEST(GroupTokens, ReadsCodesThatAreEnglishWordsAsWordsInSmallLetters) {
  constexpr Case kCases[] = {
      {"all 5 of them", "all|5|of|them"},
      {"Add 1 cup of milk.", "Add|1|cup|of|milk."},
      {"It costs 5 all told.", "It|costs|5|all|told."},
      {"€ 5 top", "€ 5|top"},  // nor is it a neighbour of an amount
      {"Cup 5", "Cup|5"},
      {"ALL 5 of them", "ALL 5|of|them"},
      {"It cost 5 CUP.", "It|cost|5 CUP."},
      {"5 usd", "5 usd"},  // a code that is no word needs no capitals
  };
  for (const auto& c : kCases) EXPECT_EQ(group(c.line), c.tokens) << c.line;
}

// An amount with its sign takes the magnitude after it, and one with a magnitude of its own
// stays whole.
TEST(GroupTokens, KeepsAnAmountWithItsMagnitude) {
  constexpr Case kCases[] = {
      {"$10 million", "$10 million"},
      {"It cost $5 million.", "It|cost|$5 million."},
      {"$5 k and $2 bn", "$5 k|and|$2 bn"},
      {"US$5", "US$|5"},  // a sign after letters is cut off as before
      {"It cost $5m last year.", "It|cost|$5m|last|year."},
      {"They raised €5m.", "They|raised|€5m."},
      {"a £2.5bn deal", "a|£2.5bn|deal"},
      {"$5 10", "$5|10"},  // a number is no magnitude
      {"$5 million usd", "$5 million|usd"},
      {"$5mx", "$|5|mx"},  // no magnitude: cut as any mixed word
      {"€ 5 million", "€ 5 million"},
  };
  for (const auto& c : kCases) EXPECT_EQ(group(c.line), c.tokens) << c.line;
}

TEST(GroupTokens, CutsWordsMixingLettersAndDigits) {
  constexpr Case kCases[] = {
      {"abc123 1990s", "abc|123|1990s"},
      {"21st a1b2 COVID-19", "21st|a|1|b|2|COVID-|19"},
      // a number with only an ordinal ending or a plural "s" stays whole, marks after it too
      {"21st. 3RD 2nd, 4Th 1990's 1990s.", "21st.|3RD|2nd,|4Th|1990's|1990s."},
      {"1990s.] 21st\")", "1990s.]|21st\")"},  // closing marks too
      {"21sts 3rdly s21st 1990S 5x 1990ss", "21|sts|3|rdly|s|21|st|1990|S|5|x|1990|ss"},
      {"Hello. (5) ٣x", "Hello.|(5)|٣|x"},
      // a point between digits stays in the number, and a version with its revision whole
      {"1.17.x v1.2.3 a1.b2", "1.17|.x|v|1.2.3|a|1|.b|2"},
      {"5.3.3-1ubuntu2, 2:1.8.4-2", "5.3.3-1ubuntu2,|2:1.8.4-2"},
      // a decade after a prefix and a hyphen stays whole, and the hyphen goes
      {"the mid-1990s, pre-1960's.", "the|mid|1990s,|pre|1960's."},
      {"mid-1990 mid-90th x-1990ss",
       "mid-|1990|mid-|90|th|x-|1990|ss"},  // Hello. has no digit run; Arabic-Indic digits cut
  };
  for (const auto& c : kCases) EXPECT_EQ(group(c.line), c.tokens) << c.line;
}

// A group that reaches back takes every token its pieces produced, and never a piece that
// another group already holds.
TEST(GroupTokens, NeverLosesOrRepeatsAPiece) {
  constexpr Case kCases[] = {
      {"May 5 euros", "May 5|euros"},
      {"5th May 2019", "5th May 2019"},
      {"5m usd", "5m usd"},
      {"usd 5 May", "usd 5|May"},
      {"March 2019 500 usd", "March 2019|500 usd"},
      {"on 21st June", "on|21st June"},
  };
  for (const auto& c : kCases) EXPECT_EQ(group(c.line), c.tokens) << c.line;
}

// An apostrophe for a left-out century goes, since no reading says it; an opening single
// quote before a number or a date is a token of its own, so that what it quotes reads bare.
TEST(GroupTokens, SeparatesSingleQuotesFromNumbers) {
  constexpr Case kCases[] = {
      {"the '80s and '90's.", "the|80s|and|90's."},
      {"in '59, then", "in|59,|then"},
      {"paid '500' for it", "paid|'|500'|for|it"},
      {"dated 'Nov. 9, 1769.'", "dated|'|Nov. 9, 1769.'"},
      {"'May 5' or 'May'", "'|May 5'|or|'May'"},  // a month alone is no date group
      {"May '09", "May '09"},                     // a short year beside a month keeps its mark
      {"He was born on 5 Jan '05.", "He|was|born|on|5 Jan '05."},  // and between day and month
      {"'Yesterday' '5 '594", "'Yesterday'|'5|'594"},
  };
  for (const auto& c : kCases) EXPECT_EQ(group(c.line), c.tokens) << c.line;
}

TEST(GroupTokens, LowerCasesEnglishWordsInCapitals) {
  constexpr Case kCases[] = {
      {"HELLO, IT COST NASA", "hello,|it|cost|NASA"},
      {"US U.S. Us", "US|U.S.|Us"},
      {"MAY 5", "may 5"},  // lowered first, then grouped as a date
  };
  for (const auto& c : kCases) EXPECT_EQ(group(c.line), c.tokens) << c.line;
}

TEST(GroupTokens, AsksForTheWordListOnlyForCapitals) {
  std::vector<std::string> asked;
  auto recording = [&](std::string_view word) {
    asked.emplace_back(word);
    return false;
  };
  group_tokens(text::split("Hello world, it is 5 USD and US. O'NEIL"), recording);
  EXPECT_EQ(asked, (std::vector<std::string>{"usd", "o neil"}));
}

TEST(GroupTokens, EmptyLineGivesNoTokens) {
  EXPECT_TRUE(group_tokens({}, english).empty());
}

TEST(Tokenize, RewritesTheLineBeforeCuttingIt) {
  EXPECT_EQ(text::join(tokenize("Mrs. Smith paid € 5 million on May 5, 2019."), "|"),
            "misess|Smith|paid|€ 5 million|on|May 5, 2019.");
  for (auto emptied : {"", " \t\r", "[12]"}) EXPECT_TRUE(tokenize(emptied).empty()) << emptied;
}

}  // namespace
}  // namespace verbalist
