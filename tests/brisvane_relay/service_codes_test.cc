// The language codes each service translates into, as compiled in from their table files, and
// the choice of a language's code for a service.
#include <gtest/gtest.h>

#include <algorithm>
#include <exception>
#include <optional>
#include <span>
#include <string>

#include "brisvane_relay/services/deepl_codes_tsv.h"
#include "brisvane_relay/services/google_codes_tsv.h"
#include "brisvane_relay/services/service_codes.h"
#include "brisvane_relay/services/yandex_codes_tsv.h"
#include "text/tsv_table.h"
#include "text/unicode/pystr.h"

namespace brisvane_relay::services {
namespace {

constexpr auto kGoogle = text::tsv_values<kGoogleCodesTsv>();
constexpr auto kDeepl = text::tsv_values<kDeeplCodesTsv>();
constexpr auto kYandex = text::tsv_values<kYandexCodesTsv>();

bool holds(std::span<const std::string_view> codes, std::string_view code) {
  return std::find(codes.begin(), codes.end(), code) != codes.end();
}

TEST(ServiceCodes, EachServiceHoldsItsCodesInOrder) {
  ASSERT_EQ(kGoogle.size(), 109u);
  EXPECT_EQ(kGoogle.front(), "af");
  EXPECT_EQ(kGoogle[44], "jw");
  EXPECT_EQ(kGoogle[107], "zh-CN");  // the region is kept in its case
  EXPECT_EQ(kGoogle.back(), "zh-TW");
  ASSERT_EQ(kDeepl.size(), 29u);
  EXPECT_EQ(kDeepl.front(), "bg");
  EXPECT_EQ(kDeepl.back(), "uk");
  ASSERT_EQ(kYandex.size(), 96u);
  EXPECT_EQ(kYandex.front(), "af");
  EXPECT_EQ(kYandex[52], "mhr");
  EXPECT_EQ(kYandex.back(), "zu");
  EXPECT_FALSE(holds(kYandex, "haw"));
  EXPECT_FALSE(holds(kGoogle, "fil"));
}

TEST(ServiceCodes, TakeTheServicesOwnCodeWhereItHasOne) {
  const languages::Language chinese{"zho", "zh", "Chinese", ""};
  const languages::Language traditional{"zho", "zh", "Chinese (Traditional)", "zh-TW"};
  const languages::Language filipino{"fil", "", "Filipino", ""};
  const languages::Language hawaiian{"haw", "", "Hawaiian", ""};
  EXPECT_EQ(service_language_code(chinese, {{"zho", "zh-CN"}}, kGoogle), "zh-CN");
  EXPECT_EQ(service_language_code(traditional, {{"zho", "zh-CN"}}, kGoogle), "zh-TW");
  EXPECT_EQ(service_language_code(chinese, {}, kYandex), "zh");
  EXPECT_EQ(service_language_code(traditional, {}, kYandex), std::nullopt);
  EXPECT_EQ(service_language_code(hawaiian, {}, kGoogle), "haw");  // the 639-3 code
  EXPECT_EQ(service_language_code(hawaiian, {}, kYandex), std::nullopt);
  EXPECT_EQ(service_language_code(filipino, {}, kDeepl), std::nullopt);
}

// Each code a service lists is one a caller can name: looked up as a destination, it comes
// back as the code that service is sent.
TEST(ServiceCodes, ReachEveryCodeOfEachServicesTableThroughTheLookup) {
  using CodeOf = std::optional<std::string> (*)(const languages::Language&);
  const struct {
    const char* service;
    std::span<const std::string_view> table;
    CodeOf code_of;
    bool sent_in_capitals;
  } services[] = {
      {"Google", kGoogle, google_code, false},
      {"DeepL", kDeepl, deepl_code, true},
      {"Yandex", kYandex, yandex_code, false},
  };
  for (const auto& s : services) {
    for (const std::string_view code : s.table) {
      const std::string sent = s.sent_in_capitals ? text::upper(code) : std::string(code);
      try {
        EXPECT_EQ(s.code_of(languages::resolve_language(code)), sent) << s.service << " " << code;
      } catch (const std::exception& e) {
        ADD_FAILURE() << s.service << " " << code << ": " << e.what();
      }
    }
  }
}

}  // namespace
}  // namespace brisvane_relay::services
