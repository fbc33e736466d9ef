// The money verbaliser: signs, codes, magnitude letters, cents and the singular.
#include <string>

#include "tests/verbalist/verbaliser_readings.h"
#include "verbalist/en_normalize_funcs/verbalisers.h"

namespace verbalist {
namespace {

using test_support::expect_readings;
using test_support::kFail;
using test_support::read;
using test_support::shown;

// A sign with no amount is named in the plural, and "dong" has no separate plural form. This holds
// for a single sign only: "$$" is a failure, as a later test shows.
TEST(Money, NamesALoneSign) {
  expect_readings(verbalisers::money, {
                                          {"$", "dollars"},
                                          {"¢", "cents"},
                                          {"€", "euros"},
                                          {"₫", "dong"},
                                      });
}

// The sign may stand before or after the amount, with or without a blank, and its name is spoken
// last in each case.
TEST(Money, ReadsAmountsWithASign) {
  expect_readings(verbalisers::money,
                  {
                      {"$5", "five dollars"},
                      {"$ 5", "five dollars"},
                      {"5 $", "five dollars"},
                      {"€5", "five euros"},
                      {"50¢", "fifty cents"},
                      {"£12", "twelve pounds"},
                      {"$1,234", "one thousand two hundred thirty four dollars"},
                      {"5", "five "},  // no sign: the reading ends in a blank
                  });
}

// The value is compared, not the text, so "$1.00" and "$01" are singular too, and cents of zero
// are left unspoken. Names found through a code follow the same rule: "1 usd" ends in "dollar".
// "Yen" and "dong" stay as they are.
TEST(Money, ReadsAnAmountOfOneInTheSingular) {
  expect_readings(verbalisers::money, {
                                          {"$1", "one dollar"},
                                          {"$1.00", "one dollar"},
                                          {"€1", "one euro"},
                                          {"¥1", "one yen"},
                                          {"1¢", "one cent"},
                                          {"₫1", "one dong"},
                                          {"1 usd", "one u s dollar"},
                                          {"1", "one "},
                                          {"$01", "one dollar"},
                                      });
}

// The digits alone say one here, but the amount is a thousand or more. The choice of the singular
// therefore has to look at the magnitude as well as the number, or "$1m" would end in "dollar".
TEST(Money, KeepsThePluralAfterAMagnitude) {
  expect_readings(verbalisers::money, {
                                          {"$1m", "one million dollars"},
                                          {"$1k", "one thousand dollars"},
                                          {"$1b", "one billion dollars"},
                                          {"$1t", "one trillion dollars"},
                                          {"$1q", "one quadrillion dollars"},
                                      });
}

// The fraction becomes a count of cents when it has one or two digits. A single digit stands for
// tenths, so "$3.5" gives 5 times 10, fifty cents, while "$3.05" gives five. A zero fraction is
// dropped, and three digits as in "$3.505" fall back to the decimal reading. Each part agrees with
// its own count: "$1.50" has one dollar and "$2.01" one cent.
TEST(Money, ReadsDollarsAndCents) {
  expect_readings(
      verbalisers::money,
      {
          {"$3.50", "three dollars and fifty cents"},
          {"$3.05", "three dollars and five cents"},
          {"$1,234.56", "one thousand two hundred thirty four dollars and fifty six cents"},
          {"$0.99", "zero dollars and ninety nine cents"},
          {"$5.00", "five dollars"},
          {"$3.0", "three dollars"},
          {"£3.50", "three pounds and fifty cents"},  // cents whatever the currency
          {"3.50", "three  and fifty cents"},         // no sign: two blanks
          {"$1.50", "one dollar and fifty cents"},    // the dollar agrees with its count
          {"$2.01", "two dollars and one cent"},
          {"$3.5", "three dollars and fifty cents"},  // one digit: tenths
          {"$0.1", "zero dollars and ten cents"},
          {"$3.505", "three point five o five dollars"},  // no count of cents says it
      });
}

// A magnitude switches off the split into cents: "$2.5b" keeps its decimal point instead of naming
// fifty cents. A code after the amount takes the place of the dollar sign in "$5 usd", but next to
// a euro sign both names are spoken, the code's first. Letters glued to the sign, as in "US$5",
// are not looked up as a code and are read in lower case.
TEST(Money, ReadsMagnitudesAndCodes) {
  expect_readings(verbalisers::money, {
                                          {"$5m", "five million dollars"},
                                          {"$5 k", "five thousand dollars"},
                                          {"$2.5b", "two point five billion dollars"},
                                          {"$3.5m", "three point five million dollars"},
                                          {"$10 million", "ten million dollars"},
                                          {"€5M", "five million euros"},
                                          {"£2bn", "two billion pounds"},
                                          {"$1.5tn", "one point five trillion dollars"},
                                          {"$1bn", "one billion dollars"},
                                          {"5 usd", "five u s dollars"},
                                          {"USD 5", "five u s dollars"},
                                          {"$5 usd", "five u s dollars"},
                                          {"€5 usd", "five u s dollars euros"},
                                          {"2 GBP", "two pound sterlings"},
                                          {"US$5", "five us dollars"},
                                          {"5\u00A0usd", "five u s dollars"},  // any white space
                                      });
}

// The reading has a fixed order of amount, magnitude, currency, wherever the token puts them, so
// "usd 5m" and "5m usd" come out alike. With two codes, "5 eur usd" reads just as "€5 usd" does. A
// word that is neither code nor magnitude is spoken as written.
TEST(Money, PutsTheMagnitudeBeforeTheCurrency) {
  expect_readings(verbalisers::money, {
                                          {"usd 5m", "five million u s dollars"},
                                          {"5m usd", "five million u s dollars"},
                                          {"5 million usd", "five million u s dollars"},
                                          {"usd 5 million", "five million u s dollars"},
                                          {"5 eur usd", "five u s dollars euros"},
                                          {"5 foo bar baz", "five foo"},  // first of three
                                      });
}

// The minus moves to the front of the reading whether it stands before or after the sign. It does
// not count in the test for one, so "-$1" stays singular.
TEST(Money, KeepsAMinusAndItsSign) {
  expect_readings(verbalisers::money, {
                                          {"-$5", "minus five dollars"},
                                          {"$-5", "minus five dollars"},
                                          {"-5 usd", "minus five u s dollars"},
                                          {"-$1", "minus one dollar"},
                                          {"-5", "minus five "},
                                      });
}

TEST(Money, KeepsANameThatIsNoPlural) {
  // The singular cannot come from cutting a final "s" off whatever name is found: that would turn
  // this one into "bitcoin plu".
  EXPECT_EQ(read(verbalisers::money, "1 xbc"), "one bitcoin plus");
  EXPECT_EQ(read(verbalisers::money, "1 xbt"), "one bitcoin");
}

// These failures come back as an ordinary text entry holding kFail, not as an exception, which
// read() would show as "!Kind". An amount needs digits before its point: "$.50" fails here,
// although the measure verbaliser reads ".5km". An empty token fails as well, where measure gives
// an empty reading.
TEST(Money, FailsWithoutADigitOrWithAnEmptyPart) {
  expect_readings(verbalisers::money, {
                                          {"usd", kFail},
                                          {"$$", kFail},
                                          {"k m", kFail},
                                          {"$.50", kFail},
                                          {"$1..", kFail},
                                          {"$1..5", kFail},
                                          {"", kFail},
                                      });
}

TEST(Money, LetsOverflowLeaveAndReadsEachTokenApart) {
  // Unlike the failures above, an overflow is not turned into kFail. It is thrown through the
  // verbaliser, so a caller has to handle both forms.
  EXPECT_EQ(read(verbalisers::money, "$1" + std::string(306, '0')), "!OverflowError");
  EXPECT_TRUE(verbalisers::money({}).empty());
  // The failing "usd" fills its own slot with kFail and does not stop the tokens after it, so the
  // entries stay in step with the list.
  const Entries entries = verbalisers::money({"$5", "usd", "$", "$1"});
  ASSERT_EQ(entries.size(), 4u);
  EXPECT_EQ(shown(entries[0]), "five dollars");
  EXPECT_EQ(shown(entries[1]), kFail);
  EXPECT_EQ(shown(entries[2]), "dollars");
  EXPECT_EQ(shown(entries[3]), "one dollar");
}

}  // namespace
}  // namespace verbalist
