// The shapes of Yandex's replies.
#include "brisvane_relay/services/yandex_replies.h"

#include "brisvane_relay/http/json_reply.h"
#include "brisvane_relay/services/errors.h"

namespace brisvane_relay::services::yandex {

using nlohmann::json;

// Parses the body before judging the status, so a refusal sent as JSON surfaces with Yandex's own
// code, and one without a "code" fails as a wrong shape.
json checked_reply(const http::HttpResponse& response) {
  json reply = http::parse_json_reply(response.body);
  const long long code = http::read_reply([&] { return http::reply_integer(reply.at("code")); });
  // Both conditions count: HTTP 200 with code 501 throws, and so does HTTP 500 with code 200.
  if (response.status >= 400 || code != 200) throw YandexTranslateException(code);
  return reply;
}

std::string read_detected_language(const json& detected) {
  return http::read_reply([&] { return detected.at("lang").get<std::string>(); });
}

std::string read_translation(const json& translated) {
  return http::read_reply([&] { return translated.at("text").at(0).get<std::string>(); });
}

}  // namespace brisvane_relay::services::yandex
