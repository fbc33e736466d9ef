// A language's code for one service.
#include "brisvane_relay/services/service_codes.h"

#include <algorithm>

namespace brisvane_relay::services {

std::optional<std::string> service_language_code(const languages::Language& language,
                                                 std::initializer_list<CodeOverride> special,
                                                 std::span<const std::string_view> supported) {
  std::string code = language.alpha2.empty() ? language.alpha3 : language.alpha2;
  for (const auto& entry : special) {
    if (entry.alpha3 == language.alpha3) code = entry.code;
  }
  if (std::find(supported.begin(), supported.end(), code) == supported.end()) return std::nullopt;
  return code;
}

}  // namespace brisvane_relay::services
