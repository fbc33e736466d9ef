// A language's code for one service.
#include "brisvane_relay/services/service_codes.h"

#include <algorithm>

#include "brisvane_relay/services/deepl_codes_tsv.h"
#include "brisvane_relay/services/google_codes_tsv.h"
#include "brisvane_relay/services/yandex_codes_tsv.h"
#include "text/tsv_table.h"
#include "text/unicode/pystr.h"

namespace brisvane_relay::services {
namespace {

// Picks the code a service uses for a language, or nothing when that service's table lacks it. The
// tables are built at compile time from the TSV data. The three public functions share
// service_language_code and differ in table, overrides and, for DeepL, letter case.
constexpr auto kGoogleCodes = text::tsv_values<kGoogleCodesTsv>();
constexpr auto kDeeplCodes = text::tsv_values<kDeeplCodesTsv>();
constexpr auto kYandexCodes = text::tsv_values<kYandexCodesTsv>();

}  // namespace

std::optional<std::string> service_language_code(const languages::Language& language,
                                                 std::initializer_list<CodeOverride> special,
                                                 std::span<const std::string_view> supported) {
  std::string code = language.alpha2.empty() ? language.alpha3 : language.alpha2;
  for (const auto& entry : special) {
    if (entry.alpha3 == language.alpha3) code = entry.code;
  }
  // Applied last, so a tag beats an override: for Google, zho without a tag gives "zh-CN", but
  // with the tag "zh-TW" it stays "zh-TW".
  if (!language.tag.empty()) code = language.tag;
  if (std::find(supported.begin(), supported.end(), code) == supported.end()) return std::nullopt;
  return code;
}

std::optional<std::string> google_code(const languages::Language& language) {
  return service_language_code(language, {{"zho", "zh-CN"}, {"jav", "jw"}}, kGoogleCodes);
}

std::optional<std::string> deepl_code(const languages::Language& language) {
  auto code = service_language_code(language, {}, kDeeplCodes);
  // Upper-cased only after the lookup, which compares exact spelling: "de" is looked up, "DE" is
  // returned.
  if (code) code = text::upper(*code);
  return code;
}

std::optional<std::string> yandex_code(const languages::Language& language) {
  return service_language_code(language, {}, kYandexCodes);
}

}  // namespace brisvane_relay::services
