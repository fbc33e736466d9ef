// What every translation client does before and after it talks to its service: check the text,
// resolve the destination language to the service's own code, and build the result.
#pragma once

#include <string>
#include <string_view>

#include "brisvane_relay/languages/language.h"

namespace brisvane_relay::services {

struct TranslationResult {
  std::string service;          // "Google", "DeepL", "Yandex"
  std::string source;           // the text as given
  std::string source_language;  // the service's code of the detected language ("en")
  languages::Language destination_language;
  std::string result;  // the translation
};

// The text form of a result: the translation, exactly as the service gave it.
inline const std::string& to_string(const TranslationResult& r) {
  return r.result;
}

class Translator {
 public:
  // What one exchange with a service gives.
  struct Translation {
    std::string text;
    std::string source_language;
  };

  virtual ~Translator() = default;

  // Translates `text` into `destination` (an ISO 639 code or an English language name), the
  // source language detected by the service. Throws ParameterValueError for a text that holds
  // only blanks, UnknownLanguage or UnsupportedLanguage for the destination, and the service's
  // failures (http_errors.h, errors.h; text::KeyError, IndexError or TypeError for a reply of
  // another shape than the service's, naming the service and the reply's address).
  TranslationResult translate(std::string_view text, std::string_view destination);

 protected:
  virtual std::string_view service_name() const = 0;
  // The service's code for `language`; throws UnsupportedLanguage.
  virtual std::string service_code(const languages::Language& language) const = 0;
  // One exchange with the service, from the detected source into `destination_code`.
  virtual Translation translate_text(const std::string& text,
                                     const std::string& destination_code) = 0;
  // Where the last reply came from, as a diagnostic may show it.
  virtual const std::string& last_reply_address() const = 0;

  [[noreturn]] void throw_unsupported(const languages::Language& language) const;

 private:
  // translate_text, with a reply of the wrong shape named by the service and its address.
  Translation translate_reporting_shape(std::string_view text, const std::string& code);
};

}  // namespace brisvane_relay::services
