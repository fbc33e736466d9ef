// Parsing replies, checking their numbers, and writing request bodies in the spaced JSON layout.
#include "brisvane_relay/http/json_reply.h"

#include <cmath>
#include <limits>

#include "brisvane_relay/http/http_errors.h"

namespace brisvane_relay::http {

nlohmann::json parse_json_reply(const std::string& body) {
  try {
    return nlohmann::json::parse(body);
  } catch (const nlohmann::json::parse_error& e) {
    throw JSONDecodeError(e.what());
  }
}

long long reply_integer(const nlohmann::json& value) {
  constexpr long long kMax = std::numeric_limits<long long>::max();
  if (value.is_number_unsigned()) {
    if (value.get<unsigned long long>() <= static_cast<unsigned long long>(kMax)) {
      return value.get<long long>();
    }
  } else if (value.is_number_integer()) {
    return value.get<long long>();
  } else if (value.is_number_float()) {
    // 2^63 is exact as a double; every integral double in [-2^63, 2^63) converts.
    constexpr double kLimit = 9223372036854775808.0;
    const double d = value.get<double>();
    if (std::trunc(d) == d && d >= -kLimit && d < kLimit) return static_cast<long long>(d);
  }
  throw text::TypeError("expected an integer in the reply, not " +
                        (value.is_number() ? value.dump() : std::string(value.type_name())));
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
