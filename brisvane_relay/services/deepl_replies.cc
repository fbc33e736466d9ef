// The shapes of DeepL's replies.
#include "brisvane_relay/services/deepl_replies.h"

#include "brisvane_relay/http/json_reply.h"
#include "brisvane_relay/services/errors.h"

namespace brisvane_relay::services::deepl {

using nlohmann::json;

// Takes DeepL's JSON apart in stages: read_call_reply unwraps the JSON-RPC envelope,
// read_sentences takes the sentence list from the split result, and read_translations joins the
// answers, whose number must equal the sentence count. The body is parsed before the status is
// looked at, so a 429 with a page that is not JSON ends in JSONDecodeError, not
// DeeplTranslateException. The lookups run inside http::read_reply, so a missing key surfaces as
// one of the header's error kinds.
json read_call_reply(const http::HttpResponse& response) {
  const json reply = http::parse_json_reply(response.body);
  return http::read_reply([&]() -> json {
    if (response.status != 200) {
      throw DeeplTranslateException(http::reply_integer(reply.at("error").at("code")));
    }
    return reply.at("result");
  });
}

std::vector<std::string> read_sentences(const json& split) {
  auto sentences = http::read_reply(
      [&] { return split.at("splitted_texts").at(0).get<std::vector<std::string>>(); });
  // The text is never blank, so no sentence at all would print an empty translation.
  if (sentences.empty()) throw TranslationError("DeepL split the text into no sentences");
  return sentences;
}

Translator::Translation read_translations(const json& translated, const json& split,
                                          std::size_t sentence_count) {
  return http::read_reply([&]() -> Translator::Translation {
    const json& translations = translated.at("translations");
    // size() also answers for values that are not lists, giving 1 for a string and the member
    // count for an object, so a matching count alone would not prove a list.
    if (!translations.is_array()) throw text::TypeError("the translations are not a list");
    if (translations.size() != sentence_count) {
      throw TranslationError("DeepL gave " + std::to_string(translations.size()) +
                             " translations for " + std::to_string(sentence_count) + " sentences");
    }
    std::string result;
    for (std::size_t i = 0; i < translations.size(); ++i) {
      const json& beams = translations[i].at("beams");
      if (beams.empty()) {
        throw TranslationError("DeepL gave sentence " + std::to_string(i + 1) + " of " +
                               std::to_string(sentence_count) + " no translation");
      }
      if (i > 0) result += ' ';
      result += beams.at(0).at("postprocessed_sentence").get<std::string>();
    }
    const auto source = translated.find("source_lang");
    // The split result is consulted only when "source_lang" is absent or not a string; "auto"
    // stands in when "lang" is absent too.
    return {result, source != translated.end() && source->is_string()
                        ? source->get<std::string>()
                        : split.value("lang", std::string("auto"))};
  });
}

}  // namespace brisvane_relay::services::deepl
