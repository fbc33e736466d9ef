// Messages of the services' own refusals, from each service's table of known codes.
#include "brisvane_relay/services/errors.h"

#include <map>

namespace brisvane_relay::services {
namespace {

// Builds the text of a service's refusal from its numeric code. A constructor passes its own table
// of known codes here, and the base class puts the number in front of the sentence found. The
// result is an owned string, so the table can be a temporary that ends with the constructor call.
// An unlisted code is not a failure: it gets a general sentence that repeats the number.
std::string message_for(const std::map<long long, std::string_view>& known, long long code) {
  const auto it = known.find(code);
  if (it != known.end()) return std::string(it->second);
  return "Unknown error. Error code: " + std::to_string(code);
}

}  // namespace

// The number appears in the text and is also kept for status_code(), so callers need not parse it
// back: 413 gives "413 | ERR_TEXT_TOO_LONG".
BaseTranslateException::BaseTranslateException(std::string_view kind, long long status_code,
                                               const std::string& message)
    : TranslatorError(kind, std::to_string(status_code) + " | " + message),
      status_code_(status_code) {}

DeeplTranslateException::DeeplTranslateException(long long status_code)
    : DeeplTranslateException("DeeplTranslateException", status_code) {}

// Takes the kind as a parameter so a derived error can report its own name yet share this table. A
// code outside it, say 7, reads "7 | Unknown error. Error code: 7".
DeeplTranslateException::DeeplTranslateException(std::string_view kind, long long status_code)
    : BaseTranslateException(kind, status_code,
                             message_for({{1042911, "Too many requests."}}, status_code)) {}

// The codes of Yandex's public translation interface.
YandexTranslateException::YandexTranslateException(long long status_code)
    : BaseTranslateException("YandexTranslateException", status_code,
                             message_for(
                                 {
                                     {401, "ERR_KEY_INVALID"},
                                     {402, "ERR_KEY_BLOCKED"},
                                     {403, "ERR_DAILY_REQ_LIMIT_EXCEEDED"},
                                     {404, "ERR_DAILY_CHAR_LIMIT_EXCEEDED"},
                                     {408, "ERR_MONTHLY_CHAR_LIMIT_EXCEEDED"},
                                     {413, "ERR_TEXT_TOO_LONG"},
                                     {422, "ERR_UNPROCESSABLE_TEXT"},
                                     {501, "ERR_LANG_NOT_SUPPORTED"},
                                     {503, "ERR_SERVICE_NOT_AVAILABLE"},
                                 },
                                 status_code)) {}

}  // namespace brisvane_relay::services
