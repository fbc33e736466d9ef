// Numbers followed by unit symbols, read through the three unit tables.
#include "verbalist/tokenize_text_english/unit_rewrite.h"

#include <set>

#include "tests/verbalist/rewrites/rewrite_cases.h"
#include "verbalist/en_normalize_funcs/units_dict.h"

namespace verbalist {
namespace {

std::string special(std::string_view s) {
  return _normalize_with_dictionary(s, units_dict_special());
}
std::string with_case(std::string_view s) {
  return _normalize_with_dictionary(s, units_dict_case_sensitive(), true);
}
std::string general(std::string_view s) {
  return _normalize_with_dictionary(s, units_dict());
}

// The name of `key` in the special or the general table (no key is in both), or nothing.
std::string_view name_of(std::string_view key) {
  for (const UnitTable* table : {&units_dict_special(), &units_dict()}) {
    for (const auto& [k, name] : *table) {
      if (k == key) return name;
    }
  }
  return {};
}

TEST(UnitTables, KeysAreUniqueAndKeptInTheirOrder) {
  struct Shape {
    const UnitTable& table;
    std::size_t size;
    std::pair<std::string_view, std::string_view> first, last;
  };
  const Shape kShapes[] = {
      {units_dict_special(), 66, {"$/kg", "dollars per kilogram"}, {"°ra", "degrees rankine"}},
      {units_dict_case_sensitive(), 40, {"MJ", "megajoules"}, {"g", "grams"}},
      {units_dict(), 142, {"btu", "British thermal unit"}, {"å", "angstroms"}},
  };
  for (const Shape& shape : kShapes) {
    ASSERT_EQ(shape.table.size(), shape.size);
    EXPECT_EQ(shape.table.front(), shape.first);
    EXPECT_EQ(shape.table.back(), shape.last);
    std::set<std::string_view> keys;
    for (const auto& [key, name] : shape.table) {
      EXPECT_TRUE(keys.insert(key).second) << key;
      EXPECT_FALSE(name.empty()) << key;
    }
  }
}

TEST(UnitTables, OddNamesAreKeptLetterForLetter) {
  const std::pair<std::string_view, std::string_view> kOdd[] = {
      {"$/ozt", "dollars pertroy ounce"},
      {"usqt", "USquarts"},
      {"impqt", "imperialquarts"},
      {"psi", "pound per square inche"},
      {"cuft", "cubic foots"},
      {"c-change", "Celsius changes"},
      {"μN", "micronewtons"},
      {"μn", "micronewtons"},
  };
  for (const auto& [key, name] : kOdd) EXPECT_EQ(name_of(key), name) << key;
}

// A rate per unit, "/ha" or "pd/ha" (people per hectare), reads "per" and that unit's own name
// in the singular, "hectares" without its "s".
TEST(UnitTables, RatesPerUnitReadTheUnitsOwnName) {
  std::size_t rates = 0;
  for (const auto& [key, name] : units_dict_special()) {
    const std::size_t slash = key.find('/');
    if (slash == std::string_view::npos) continue;
    const std::string_view before = key.substr(0, slash);
    if (!before.empty() && before != "pd") continue;
    ++rates;
    std::string singular(name_of(key.substr(slash + 1)));
    ASSERT_TRUE(singular.ends_with('s')) << key;
    singular.pop_back();
    EXPECT_EQ(name, (before.empty() ? "per " : "inhabitants per ") + singular) << key;
  }
  EXPECT_EQ(rates, 8u);
}

TEST(NormalizeWithDictionary, SpecialTableReadsSmallAndCapitalForms) {
  constexpr RewriteCase kCases[] = {
      {"50%", "50 percent"},
      {"100 km/h", "100 kilometers per hour"},
      {"5 KM/H", "5 kilometers per hour"},
      {"20°C", "20 degree celsius"},  // the capital form of "°c"
      {"20 ℃", "20 degree celsius"},
      {"5$/kg", "5 dollars per kilogram"},
      {"3 l/100km", "3 litres per hundred kilometer"},
      {"3 m²", "3 square meters"},
      {"7 °ra", "7 degrees rankine"},  // "°r" comes first but a letter follows it
      {"5 mpgu.s", "5 miles per yoo aesse gallon"},
      {"5 MPGU.S", "5 miles per yoo aesse gallon"},
      {"5 mpgU.S", "5 mpgU.S"},  // a key in mixed case is not read as written
      {"5 km/hr", "5 km/hr"},
  };
  expect_rewrites(special, kCases);
}

TEST(NormalizeWithDictionary, CaseSensitiveTableReadsAsWritten) {
  constexpr RewriteCase kCases[] = {
      {"5 MW", "5 megawatts"},
      {"2 M", "2 million"},
      {"3 m", "3 meters"},
      {"10 mm", "10 millimeters"},
      {"8 b", "8 bytes"},
      {"5 Mm", "5 megameters"},
      {"3 mmHg", "3 millimeters of mercury"},
      {"5 mM", "5 mM"},
      // a letter followed by a full stop and a letter is an initial, no unit
      {"In 740 B.C. the city fell.", "In 740 B.C. the city fell."},
      {"30 m.p.h.", "30 m.p.h."},
      {"5 M. and 3 B.", "5 million. and 3 billion."},
      {"2 M.5", "2 million.5"},
  };
  expect_rewrites(with_case, kCases);
}

TEST(NormalizeWithDictionary, GeneralTable) {
  constexpr RewriteCase kCases[] = {
      {"5km", "5 kilometers"},
      {"5 KM", "5 kilometers"},
      {"5  km", "5 kilometers"},
      {"3.5 kg", "3.5 kilograms"},
      {"-4 ft", "-4 feet"},
      {"10. kg", "10. kilograms"},  // a number may end in full stops
      {"1..5 kg", "1..5 kilograms"},
      {"1.5.3km", "1.5.3 kilometers"},   // the number read is "5.3"
      {"12-34km", "12-34 kilometers"},   // a number may start behind one that has no unit
      {"1,000 km", "1,000 kilometers"},  // only "000 km" is rewritten
      {"٣ kg", "٣ kilograms"},           // any script's digits
      {"x5km", "x5 kilometers"},         // the number need not start a word
      {"5 km.", "5 kilometers."},
      {"5 ltf", "5 long ton force"},  // "lt" comes first but a letter follows it
      // "in" is read as inches only where no word or number follows it
      {"a 12 in. pipe", "a 12 inches. pipe"},
      {"it is 12 in", "it is 12 inches"},
      {"12 IN, then", "12 inches, then"},
      {"He moved in 1990 in London.", "He moved in 1990 in London."},
      {"2 in 3", "2 in 3"},
      {"5 in the box", "5 in the box"},
      {"She turned 30 in '05.", "She turned 30 in '05."},  // past quotes and brackets too
      {"He scored 30 in \"the final\".", "He scored 30 in \"the final\"."},
      {"born 30 in (2019)", "born 30 in (2019)"},
      {"it was \u201C12 in\u201D", "it was \u201C12 inches\u201D"},
      {"a (12 in) pipe", "a (12 inches) pipe"},  // a closing bracket ends the phrase
      {"5 μm", "5 micrometers"},
      {"5 ΜN", "5 micronewtons"},  // the capital form of "μN"
      {"5 μN", "5 μN"},            // written in mixed case: no form of any key
      {"5 Å", "5 angstroms"},
      {"5 Km", "5 Km"},
      {"5 Kg", "5 Kg"},
      {"5 kmh", "5 kmh"},
      {"5km5", "5km5"},
      {"2 b", "2 b"},
      {"no number km", "no number km"},
      {"5km and 3 KG", "5 kilometers and 3 kilograms"},
  };
  expect_rewrites(general, kCases);
}

// After a currency sign a magnitude letter is part of the amount.
TEST(NormalizeWithDictionary, LeavesTheMagnitudeOfAnAmountOfMoney) {
  constexpr RewriteCase kCases[] = {
      {"It cost $5m last year.", "It cost $5m last year."},
      {"€2.5m", "€2.5m"},  // not the "5m" behind the point either
      {"$ 5 m", "$ 5 m"},
      {"US$1t and 3t", "US$1t and 3 tonnes"},
      {"$5M, 5M and $2 b", "$5M, 5 million and $2 b"},
      {"£5 mm", "£5 millimeters"},  // a unit that is no magnitude is still read
  };
  expect_rewrites(with_case, kCases);
}

TEST(NormalizeWithDictionary, AnyTableCanBeGiven) {
  const UnitTable table = {{"x", "first"}, {"xy", "second"}, {"X.Y", "dotted"}};
  // The first form in table order wins where it is not followed by a word character, even
  // when a longer one would match too; a lone letter before a full stop and a letter is an
  // initial, so the dotted form is read there.
  EXPECT_EQ(_normalize_with_dictionary("1 xy 2 x. 3x.y", table), "1 second 2 first. 3 dotted");
  EXPECT_EQ(_normalize_with_dictionary("3 X.Y 4 XY", table, true), "3 dotted 4 XY");
}

}  // namespace
}  // namespace verbalist
