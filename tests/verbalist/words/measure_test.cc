// The measure verbaliser: the amount, the unit names of units_dict, the singular, the minus,
// ranges, and the reading of units alone.
#include <string>

#include "tests/verbalist/verbaliser_readings.h"
#include "verbalist/en_normalize_funcs/verbalisers.h"

namespace verbalist {
namespace {

using test_support::expect_readings;
using test_support::kFail;
using test_support::read;
using test_support::shown;

// The amount is read first and the unit text is looked up on its own, so grouping commas vanish
// and a leading point gets no "zero". Capitals still match in "5KG" and "5LB". A blank before the
// unit is allowed, but a blank inside it is not: "5USgal" finds the gallon, while "5 US gal"
// leaves only the amount.
TEST(Measure, ReadsAnAmountAndItsUnits) {
  expect_readings(verbalisers::measure, {
                                            {"5km", "five kilometers"},
                                            {"3.5kg", "three point five kilograms"},
                                            {"12,000km", "twelve thousand kilometers"},
                                            {".5km", "point five kilometers"},
                                            {"5 km", "five kilometers"},
                                            {"5KG", "five kilograms"},
                                            {"5LB", "five pounds"},
                                            {"2.2lbs", "two point two pounds"},
                                            {"5USgal", "five U S gallons"},
                                            {"5 US gal", "five"},  // "us" and "gal" are no keys
                                            {"5μN", "five micronewtons"},
                                            {"5µN", "five"},  // the micro sign is not mu
                                            {"5å", "five angstroms"},
                                            {"5hp", "five horsepower"},
                                        });
}

// The value decides the singular, not the spelling: "01km" and "1.0km" both count as one, though
// the second is still spoken with its "point zero". Cutting a final "s" would not be enough to
// form these names, as "inch", "foot" and "mile per hour" show, and "horsepower" has the same form
// for one and for five.
TEST(Measure, ReadsAnAmountOfOneInTheSingular) {
  expect_readings(verbalisers::measure, {
                                            {"1km", "one kilometer"},
                                            {"01km", "one kilometer"},
                                            {"1.0km", "one point zero kilometer"},
                                            {"1lb", "one pound"},
                                            {"1in", "one inch"},
                                            {"1ft", "one foot"},
                                            {"1sqft", "one square foot"},
                                            {"1mph", "one mile per hour"},
                                            {"1degc", "one degree celsius"},
                                            {"1degr", "one degree rankine"},
                                            {"1lbf", "one pound force"},
                                            {"1hp", "one horsepower"},
                                        });
}

// The sign does not affect the test for one, so "-1km" stays singular. A range takes the plural
// even when its upper end is one, as in "0-1km". A leading minus rules out a range: "-10-20km"
// reads its first amount with the unit, and the 20 is dropped without an error.
TEST(Measure, ReadsAMinusAndARange) {
  expect_readings(verbalisers::measure,
                  {
                      {"-1km", "minus one kilometer"},
                      {"-5", "minus five"},
                      {"10-20km", "ten to twenty kilometers"},
                      {"10 - 20 km", "ten to twenty kilometers"},
                      {"0-1km", "zero to one kilometers"},
                      {"1.5-2.5kg", "one point five to two point five kilograms"},
                      {"-10-20km", "minus ten kilometers"},  // no range
                  });
}

// With no unit to name, the reading stops right after the amount and has no trailing blank, unlike
// the money verbaliser, which gives "five " for the same token. The same holds when a sign such as
// "℃" is dropped.
TEST(Measure, ReadsABareAmountAsANumber) {
  expect_readings(verbalisers::measure, {
                                            {"5", "five"},
                                            {"1", "one"},
                                            {"5℃", "five"},
                                            {"3.5", "three point five"},
                                        });
}

// An unknown unit is no failure: the amount is read and the unit vanishes, so the reading alone
// does not tell "5mm" from "5". The unit text must match a key as a whole. "5km/h" and "5km5.5"
// both begin with the known "km", yet neither falls back to kilometers.
TEST(Measure, DropsUnitsThatOnlyOtherTablesKnow) {
  expect_readings(verbalisers::measure, {
                                            {"5mm", "five"},
                                            {"5g", "five"},
                                            {"5m²", "five"},
                                            {"5km/h", "five"},
                                            {"5KM", "five"},  // keeps its case: no key
                                            {"5yds", "five"},
                                            {"5km5.5", "five"},
                                        });
}

// Without a readable amount the unit is named in the singular, and an unknown unit gives an empty
// text entry, neither an error nor "None". Where text before the unit cannot be read as an amount,
// as in "$5km" or "1.2.3km", that text is lost but the joining blank stays in front. These blanks
// are part of the expected reading.
TEST(Measure, ReadsUnitsAloneWithoutAnAmount) {
  expect_readings(verbalisers::measure, {
                                            {"km", "kilometer"},
                                            {"kmh", ""},
                                            {"$5km", " kilometer"},
                                            {"1.2.3km", " kilometer"},
                                            {"ft", "foot"},
                                            {"-", "minus "},
                                            {"℃", ""},
                                            {"", ""},
                                            {"inf", " inf"},  // a unit piece that reads as a number
                                        });
}

TEST(Measure, LowerCasesByTheUnicodeMapping) {
  // U+039C lower-cases to the small mu U+03BC, which makes the piece "μg", a known key. A mapping
  // limited to ASCII would leave the capital and lose the unit.
  EXPECT_EQ(read(verbalisers::measure, "5\u039Cg"), "five micrograms");  // capital mu
  EXPECT_EQ(read(verbalisers::measure, "5\u039CN"), "five");  // "N" keeps the piece's case
}

// A number too small for a double still counts as read: it is no amount of one.
TEST(Measure, ReadsAnAmountBeyondTheRangeOfADouble) {
  // The token stands for ten to the power of minus 401, which a double can only round to zero. The
  // digits must still be spoken and the plural kept, so an underflow must not be taken for a
  // failed number.
  const std::string reading = read(verbalisers::measure, "0." + std::string(400, '0') + "1km");
  EXPECT_TRUE(reading.starts_with("zero point o o")) << reading;
  EXPECT_TRUE(reading.ends_with(" o one kilometers")) << reading;
}

TEST(Measure, LetsOverflowLeaveAndReadsEachTokenApart) {
  // The number has 307 digits. Ten to the power of 306 still fits in a double, so the limit met
  // here is not the range of that type.
  EXPECT_EQ(read(verbalisers::measure, "1" + std::string(306, '0') + "km"), "!OverflowError");
  EXPECT_TRUE(verbalisers::measure({}).empty());
  // Called directly, since read() accepts just one entry per call. "kmh" has an empty reading but
  // must keep its place, so that entries and tokens still match by position.
  const Entries entries = verbalisers::measure({"5km", "kmh", "1lb"});
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(shown(entries[0]), "five kilometers");
  EXPECT_EQ(shown(entries[1]), "");
  EXPECT_EQ(shown(entries[2]), "one pound");
}

}  // namespace
}  // namespace verbalist
