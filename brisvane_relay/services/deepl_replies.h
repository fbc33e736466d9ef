// Reading DeepL's JSON-RPC replies. Each reader throws KeyError, IndexError or TypeError for a
// reply of another shape.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "brisvane_relay/http/http_session.h"
#include "brisvane_relay/services/translator.h"

namespace brisvane_relay::services::deepl {

// The `result` of a call's reply; DeeplTranslateException with the reply's error code for any
// status but 200, JSONDecodeError for a body that is not JSON.
nlohmann::json read_call_reply(const http::HttpResponse& response);

// The sentences of LMT_split_into_sentences' result: {"splitted_texts": [[sentence, ...]]}.
// TranslationError when there is none.
std::vector<std::string> read_sentences(const nlohmann::json& split);

// LMT_handle_jobs' result for `sentence_count` sentences: each translation's first beam,
// joined by blanks. TranslationError when a sentence has no translation, or the counts differ:
// the translations follow the sentences by position, so none may be missing.
// The source language is the result's "source_lang", else the `split` result's "lang".
Translator::Translation read_translations(const nlohmann::json& translated,
                                          const nlohmann::json& split, std::size_t sentence_count);

}  // namespace brisvane_relay::services::deepl
