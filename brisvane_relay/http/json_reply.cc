#include "brisvane_relay/http/json_reply.h"

#include "brisvane_relay/http/http_errors.h"

namespace brisvane_relay::http {

nlohmann::json parse_json_reply(const std::string& body) {
  try {
    return nlohmann::json::parse(body);
  } catch (const nlohmann::json::parse_error& e) {
    throw JSONDecodeError(e.what());
  }
}

std::string json_with_spaced_separators(const nlohmann::ordered_json& value) {
  constexpr bool kEnsureAscii = true;
  if (value.is_object()) {
    std::string out = "{";
    for (auto it = value.begin(); it != value.end(); ++it) {
      if (it != value.begin()) out += ", ";
      out += nlohmann::ordered_json(it.key()).dump(-1, ' ', kEnsureAscii);
      out += ": ";
      out += json_with_spaced_separators(it.value());
    }
    return out + "}";
  }
  if (value.is_array()) {
    std::string out = "[";
    for (std::size_t i = 0; i < value.size(); ++i) {
      if (i > 0) out += ", ";
      out += json_with_spaced_separators(value[i]);
    }
    return out + "]";
  }
  return value.dump(-1, ' ', kEnsureAscii);
}

}  // namespace brisvane_relay::http
