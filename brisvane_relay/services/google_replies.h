// Reading Google's replies, one reader for each form of the request. Each throws KeyError,
// IndexError or TypeError for a reply of another shape.
#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

#include "brisvane_relay/services/translator.h"

namespace brisvane_relay::services::google {

// [[[translation, original, ...], ...], null, "en"]: the segments' translations run together;
// element 2 is the detected language.
Translator::Translation read_segments(const nlohmann::json& reply);

// [[translation, detected]] when the source is detected, [translation] otherwise.
Translator::Translation read_extension_reply(const nlohmann::json& reply);

// {"sentences": [{"trans": ..., "orig": ...}, ...], "src": ...}: the translations joined by
// `separator`; the detected language from "src", else from "ld_result".
Translator::Translation read_sentences(const nlohmann::json& reply, std::string_view separator);

}  // namespace brisvane_relay::services::google
