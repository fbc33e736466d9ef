// The currency and month tables, and the table files read by code that keeps its rows to
// itself: sizes, order and the keys their readers rely on.
#include <gtest/gtest.h>

#include "text/tsv_table.h"
#include "verbalist/en_normalize_funcs/currency_dicts.h"
#include "verbalist/en_normalize_funcs/verbatim_greek_tsv.h"
#include "verbalist/tools_english/abbreviations_tsv.h"
#include "verbalist/tools_english/month_tables.h"

namespace verbalist {
namespace {

// The sizes are asserted before the rows are indexed: ASSERT ends the test at once, so a shorter
// table is reported as a wrong size and not read past its end.
TEST(CurrencyTables, HaveTheirSizesAndOrder) {
  EXPECT_EQ(currency_dict().size(), 21u);
  EXPECT_EQ(currency_code_dict().size(), 305u);
  EXPECT_EQ(number_abbrev_dict().size(), 5u);
  // 305 codes and 5 magnitudes make 310 rows, so the codes take indices 0 to 304 and the
  // magnitudes 305 to 309.
  ASSERT_EQ(combined_dict().size(), 310u);
  EXPECT_EQ(combined_dict().rows()[304].first, "zwr");
  EXPECT_EQ(combined_dict().rows()[305].first, "k");  // the magnitudes follow the codes
  EXPECT_EQ(currency_dict().rows().front(), (CurrencyTable::Row{"$", "dollars"}));
  EXPECT_EQ(currency_dict().rows().back(), (CurrencyTable::Row{"₫", "dong"}));
  EXPECT_EQ(currency_code_dict().rows().front(),
            (CurrencyTable::Row{"aed", "united arab emirates dirhams"}));
}

TEST(CurrencyTables, LookUpExactKeysOnly) {
  EXPECT_EQ(currency_code_dict().find("usd"), "u s dollars");
  EXPECT_FALSE(currency_code_dict().contains("USD"));
  EXPECT_FALSE(number_abbrev_dict().contains("K"));
  EXPECT_EQ(currency_code_dict().find("dash"), "dashs");
  // The mark in the name is the letter U+02BB, not an ASCII apostrophe, so retyping it with a
  // plain quote fails the comparison.
  EXPECT_EQ(currency_code_dict().find("top"), "tongan paʻangas");
  EXPECT_EQ(combined_dict().find("m"), "million");
  EXPECT_FALSE(combined_dict().contains("million"));
  EXPECT_EQ(currency_dict().find("₤"), "liras");  // U+20A4, not the pound sign
  EXPECT_EQ(currency_dict().find("£"), "pounds");
  // An empty name must not occur in the table, since back() is undefined on an empty string.
  for (const auto& [code, name] : currency_code_dict().rows()) {
    EXPECT_TRUE(code.size() == 3 || code == "dash") << code;
    EXPECT_EQ(name.back(), 's') << code;
  }
}

// The flat lists are read by position, so a row added to one table shifts every later index here.
TEST(CurrencyTables, FlatListsFollowTableOrder) {
  ASSERT_EQ(currency_codes().size(), 21u);
  EXPECT_EQ(currency_codes()[7], "€");
  // Each key is followed directly by its name, whereas country_codes() holds all 305 codes first
  // and then all 305 names.
  EXPECT_EQ(currency_units(),
            (std::vector<std::string_view>{"k", "thousand", "m", "million", "b", "billion", "t",
                                           "trillion", "q", "quadrillion"}));
  ASSERT_EQ(country_codes().size(), 610u);
  EXPECT_EQ(country_codes()[304], "zwr");
  EXPECT_EQ(country_codes()[305], "united arab emirates dirhams");
  // 21 symbols, 10 unit words and 610 codes and names make 641: the units begin at index 21 and
  // the codes at 21 + 10 = 31.
  ASSERT_EQ(currencies().size(), 641u);
  EXPECT_EQ(currencies()[20], "₫");
  EXPECT_EQ(currencies()[21], "k");
  EXPECT_EQ(currencies()[31], "aed");
}

TEST(CurrencyTables, KnowTheCodesThatAreEnglishWords) {
  for (const std::string_view code : {"all", "cup", "top", "mop", "try", "dash"}) {
    EXPECT_TRUE(is_english_word_code(code)) << code;
  }
  // A match needs the exact spelling of a listed code: capitals, a plural and an English word that
  // is no code all fail.
  for (const std::string_view code : {"usd", "eur", "CUP", "cups", "kid"}) {
    EXPECT_FALSE(is_english_word_code(code)) << code;
  }
  std::size_t words = 0;
  // Each true result adds 1 to the sum.
  for (const auto& [code, name] : currency_code_dict().rows()) words += is_english_word_code(code);
  EXPECT_EQ(words, 28u);  // every entry of the list is a code of the table
  EXPECT_EQ(magnitude_abbrev_dict().find("bn"), "billion");
  // The longer abbreviation is found through magnitude_abbrev_dict() alone, as combined_dict()
  // takes just the five short ones.
  EXPECT_FALSE(combined_dict().contains("bn"));
}

TEST(MonthTables, MapToFullNames) {
  EXPECT_EQ(month_full.front(), "january");
  EXPECT_EQ(month_full.back(), "december");
  EXPECT_EQ(month_sim_name("sept"), "september");
  EXPECT_EQ(month_sim_name("sep"), "september");
  EXPECT_EQ(month_sim_name("May"), std::nullopt);  // exact keys
  EXPECT_EQ(month_num_name("05"), "may");
  // Months are matched as strings, not as numbers: one leading zero is accepted, but "010" is not
  // read as 10.
  EXPECT_EQ(month_num_name("5"), "may");
  EXPECT_EQ(month_num_name("13"), std::nullopt);
  EXPECT_EQ(month_num_name("010"), std::nullopt);
  int words = 0;
  for (auto w : month_full) words += is_month_word(w);
  for (const auto& [abbreviation, name] : month_sim) words += is_month_word(abbreviation);
  // The total counts entries, not distinct words, so a spelling held by both tables counts twice.
  EXPECT_EQ(words, 25);
  EXPECT_FALSE(is_month_word("janu"));
}

TEST(TableFiles, HoldTheAbbreviationsInTheirOrder) {
  // Being constexpr, the rows are parsed while compiling; the 3 is the number of columns in a row.
  constexpr auto rows = text::tsv_rows<kAbbreviationsTsv, 3>();
  ASSERT_EQ(rows.size(), 53u);
  EXPECT_EQ(rows.front(), (text::TsvRow<3>{"mrs", "misess", "never"}));
  EXPECT_EQ(rows[12], (text::TsvRow<3>{"drs", "doctors", "never"}));  // long after "dr"
  EXPECT_EQ(rows[25], (text::TsvRow<3>{"no", "number", "always"}));
  EXPECT_EQ(rows[42], (text::TsvRow<3>{"tues", "tuesday ", "never"}));  // the blank is kept
  EXPECT_EQ(rows[46], (text::TsvRow<3>{"sat", "saturday", "in small letters"}));
  EXPECT_EQ(rows.back(), (text::TsvRow<3>{"a.i", "aey ai", "never"}));
}

TEST(TableFiles, HoldTheGreekLettersOfTheVerbatimReader) {
  constexpr auto rows = text::tsv_rows<kVerbatimGreekTsv, 2>();
  ASSERT_EQ(rows.size(), 49u);
  EXPECT_EQ(rows.front(), (text::TsvRow<2>{"ς", "sigma"}));  // the final sigma first
  // This key is the Greek capital alpha, which looks like a Latin A but differs in its bytes.
  EXPECT_EQ(rows[1], (text::TsvRow<2>{"Α", "alpha"}));
  EXPECT_EQ(rows.back(), (text::TsvRow<2>{"ω", "omega"}));
}

}  // namespace
}  // namespace verbalist
