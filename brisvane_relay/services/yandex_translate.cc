// Yandex: detect the source, then translate from it, both answered as {"code": 200, ...}.
#include "brisvane_relay/services/yandex_translate.h"

#include <random>

#include "brisvane_relay/http/form_encoding.h"
#include "brisvane_relay/services/errors.h"
#include "brisvane_relay/services/service_codes.h"
#include "brisvane_relay/services/yandex_replies.h"

namespace brisvane_relay::services {
namespace {

using nlohmann::json;

// Translates in two calls whose order is fixed, since the translation request needs the source
// language that detection returns. checked_reply examines each reply before its reader does, so a
// refused detection throws before any translation is requested. Both calls send the client id
// drawn once in the constructor and kept for the object's life.
constexpr const char kApiUrl[] = "https://translate.yandex.net/api/v1/tr.json/";

std::string random_client_id() {
  static constexpr char kHex[] = "0123456789abcdef";
  std::random_device seed;
  std::uniform_int_distribution<int> digit(0, 15);
  std::string id;
  // digit includes both ends, 0 to 15, so it selects '0' to 'f' and never the terminating null of
  // kHex.
  for (int i = 0; i < 32; ++i) id += kHex[digit(seed)];
  return id;
}

}  // namespace

YandexTranslate::YandexTranslate() : client_id_(random_client_id()) {}

std::string YandexTranslate::service_code(const languages::Language& language) const {
  const auto code = yandex_code(language);
  if (!code) throw_unsupported(language);
  return *code;
}

YandexTranslate::Translation YandexTranslate::translate_text(const std::string& text,
                                                             const std::string& destination) {
  const json detected = yandex::checked_reply(
      session_.get_with_form(std::string(kApiUrl) + "detect?" +
                                 http::form_encode({{"ucid", client_id_}, {"srv", "android"}}),
                             http::form_encode({{"text", text}, {"hint", "en"}})));
  const std::string source = yandex::read_detected_language(detected);

  // The direction is one value: source "en" and destination "de" give "en-de". The same source is
  // returned as the detected language.
  const json translated = yandex::checked_reply(session_.post_form(
      std::string(kApiUrl) + "translate?" +
          http::form_encode({{"ucid", client_id_}, {"srv", "android"}, {"format", "text"}}),
      http::form_encode({{"text", text}, {"lang", source + "-" + destination}})));
  return {yandex::read_translation(translated), source};
}

}  // namespace brisvane_relay::services
