// The error kinds of the translation clients. Each names itself in diagnostics through
// text::Error::kind(). The relay tolerates two of them (see program.h): UnsupportedMethod and
// DeeplTranslateException, siblings that do not derive from each other.
#pragma once

#include <string>
#include <string_view>

#include "text/errors.h"

namespace brisvane_relay::services {

// Every failure the clients themselves detect (network and reply-format failures have their
// own kinds in http/).
class TranslatorError : public text::Error {
 protected:
  using text::Error::Error;
};

// A feature the service's client does not implement.
struct UnsupportedMethod : TranslatorError {
  explicit UnsupportedMethod(const std::string& message)
      : TranslatorError("UnsupportedMethod", message) {}

 protected:
  UnsupportedMethod(std::string_view kind, const std::string& message)
      : TranslatorError(kind, message) {}
};

// A destination that names no language, or a blank one.
struct UnknownLanguage : TranslatorError {
  explicit UnknownLanguage(const std::string& message)
      : TranslatorError("UnknownLanguage", message) {}
};

// A language the chosen service does not translate into.
struct UnsupportedLanguage : TranslatorError {
  explicit UnsupportedLanguage(const std::string& message)
      : TranslatorError("UnsupportedLanguage", message) {}
};

// An argument the client refuses: an empty text, or "auto" as the destination.
struct ParameterValueError : TranslatorError {
  explicit ParameterValueError(const std::string& message)
      : TranslatorError("ParameterValueError", message) {}
};

// The service answered, but its answer leaves part of the text untranslated.
struct TranslationError : TranslatorError {
  explicit TranslationError(const std::string& message)
      : TranslatorError("TranslationError", message) {}
};

// The service refused every form of the request with an HTTP error status.
struct RequestStatusError : TranslatorError {
  explicit RequestStatusError(const std::string& message)
      : TranslatorError("RequestStatusError", message) {}
};

// A service's own refusal, carrying the service's error code. Text form: "1042911 | Too many
// requests.", the message taken from the service's table of known codes.
class BaseTranslateException : public TranslatorError {
 public:
  long long status_code() const { return status_code_; }

 protected:
  BaseTranslateException(std::string_view kind, long long status_code, const std::string& message);

 private:
  long long status_code_;
};

// DeepL's JSON-RPC interface answered with an error object (in practice: too many requests).
class DeeplTranslateException : public BaseTranslateException {
 public:
  explicit DeeplTranslateException(long long status_code);

 protected:
  DeeplTranslateException(std::string_view kind, long long status_code);
};

// Yandex answered with an error code (an invalid session, a blocked client, ...).
class YandexTranslateException : public BaseTranslateException {
 public:
  explicit YandexTranslateException(long long status_code);
};

}  // namespace brisvane_relay::services
