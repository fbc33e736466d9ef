// The shapes of Google's three kinds of reply.
#include "brisvane_relay/services/google_replies.h"

#include "brisvane_relay/http/json_reply.h"

namespace brisvane_relay::services::google {
namespace {

using nlohmann::json;

// Turns three JSON shapes into the same pair of text and source language, with "auto" standing in
// where no language is found. Each reader does its lookups inside the callable it hands to
// http::read_reply, and reaches required elements through at(), which throws when they are
// missing.
std::string string_or(const json& object, const char* key, std::string fallback) {
  const auto it = object.find(key);
  return it != object.end() && it->is_string() ? it->get<std::string>() : fallback;
}

}  // namespace

Translator::Translation read_segments(const json& reply) {
  return http::read_reply([&]() -> Translator::Translation {
    std::string text;
    for (const auto& segment : reply.at(0)) text += segment.at(0).get<std::string>();
    // The size test has to come first, because operator[] on a const array does no bounds check.
    const bool has_source = reply.size() > 2 && reply[2].is_string();
    return {text, has_source ? reply[2].get<std::string>() : "auto"};
  });
}

Translator::Translation read_extension_reply(const json& reply) {
  return http::read_reply([&]() -> Translator::Translation {
    const json& first = reply.at(0);
    // ["hola"] gives hola with "auto"; [["hola", "en"]] gives hola with "en".
    if (first.is_string()) return {first.get<std::string>(), "auto"};
    return {first.at(0).get<std::string>(),
            first.size() > 1 ? first[1].get<std::string>() : "auto"};
  });
}

Translator::Translation read_sentences(const json& reply, std::string_view separator) {
  return http::read_reply([&]() -> Translator::Translation {
    std::string text;
    bool first = true;
    for (const auto& sentence : reply.at("sentences")) {
      if (!sentence.contains("trans")) continue;  // transliteration entries
      // `first` changes only after an entry with "trans", so skipped entries add no separator.
      if (!first) text += separator;
      text += sentence.at("trans").get<std::string>();
      first = false;
    }
    std::string source = string_or(reply, "src", "");
    if (source.empty() && reply.contains("ld_result")) {
      const json& detection = reply.at("ld_result");
      // Order matters: "extended_srclangs" is read only if "srclangs" left `source` empty.
      for (const char* list : {"srclangs", "extended_srclangs"}) {
        if (source.empty() && detection.contains(list) && !detection.at(list).empty()) {
          source = detection.at(list).at(0).get<std::string>();
        }
      }
    }
    return {text, source.empty() ? "auto" : source};
  });
}

}  // namespace brisvane_relay::services::google
