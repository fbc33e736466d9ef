// Turning a language into a service's own code, checked against the codes the service
// translates into.
#pragma once

#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "brisvane_relay/languages/language.h"

namespace brisvane_relay::services {

// The language's region tag, else its ISO 639-1 code, or for a language that has none its
// ISO 639-3 code, unless `special` (pairs of ISO 639-3 code and service code) names another for
// a language without a tag; nothing when that code is not in `supported`.
struct CodeOverride {
  std::string_view alpha3;
  std::string_view code;
};
std::optional<std::string> service_language_code(const languages::Language& language,
                                                 std::initializer_list<CodeOverride> special,
                                                 std::span<const std::string_view> supported);

// Each service's code for `language`, as it is sent; nothing when the service does not
// translate into it. The codes each accepts are kept as data in its .tsv file.
std::optional<std::string> google_code(const languages::Language& language);
std::optional<std::string> deepl_code(const languages::Language& language);  // "DE"
std::optional<std::string> yandex_code(const languages::Language& language);

}  // namespace brisvane_relay::services
