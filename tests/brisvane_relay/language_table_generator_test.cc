// The language-table generator on two made-up languages, its output compiled in here: a quote
// and a backslash in a name, a letter outside ASCII before a digit, a name two languages share,
// an inverted name, and a bibliographic code the second file adds.
#include <gtest/gtest.h>

#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "brisvane_relay/languages/language_table.h"

namespace brisvane_relay::languages {
namespace {
#include "fixture_language_table.inc"

std::vector<std::pair<std::string_view, std::uint16_t>> pairs(std::span<const LanguageKey> keys) {
  std::vector<std::pair<std::string_view, std::uint16_t>> out;
  for (const auto& k : keys) out.emplace_back(k.key, k.row);
  return out;
}

TEST(MakeLanguageTable, WritesRowsAndKeysThatCompileToTheDataItRead) {
  ASSERT_EQ(std::size(kLanguageRows), 2u);
  EXPECT_EQ(kLanguageRows[0].alpha3, "qaa");
  EXPECT_EQ(kLanguageRows[0].alpha2, "");
  EXPECT_EQ(kLanguageRows[0].name, "Quote \"Q\" Back\\slash");
  EXPECT_EQ(kLanguageRows[1].alpha3, "qab");
  EXPECT_EQ(kLanguageRows[1].alpha2, "qb");
  EXPECT_EQ(kLanguageRows[1].name,
            "Bokm\xc3\xa5"
            "1");

  using Keys = std::vector<std::pair<std::string_view, std::uint16_t>>;
  EXPECT_EQ(pairs(kCodeKeys), (Keys{{"qaa", 0}, {"qab", 1}, {"qb", 1}, {"qbb", 1}}));
  // The shared name goes to the language with an ISO 639-1 code; the head of the inverted
  // name names the other.
  EXPECT_EQ(pairs(kNameKeys), (Keys{{"back\\slash", 0},
                                    {"back\\slash,quote\"q\"", 0},
                                    {"bokm\xc3\xa5"
                                     "1",
                                     1},
                                    {"quote\"q\"back\\slash", 1}}));
}

}  // namespace
}  // namespace brisvane_relay::languages
