// Reading Yandex's replies, {"code": 200, ...} when it accepted the request. Each reader throws
// KeyError, IndexError or TypeError for a reply of another shape.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "brisvane_relay/http/http_session.h"

namespace brisvane_relay::services::yandex {

// The parsed reply; YandexTranslateException with its code unless the status is below 400 and
// the code 200, JSONDecodeError for a body that is not JSON.
nlohmann::json checked_reply(const http::HttpResponse& response);

// The detection's {"lang": "en"}.
std::string read_detected_language(const nlohmann::json& detected);

// The translation's {"text": [translation, ...]}: the first element.
std::string read_translation(const nlohmann::json& translated);

}  // namespace brisvane_relay::services::yandex
