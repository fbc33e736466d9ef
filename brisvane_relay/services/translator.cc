// The steps every client shares: the text check, the destination and the result.
#include "brisvane_relay/services/translator.h"

#include "brisvane_relay/services/errors.h"
#include "text/errors.h"
#include "text/unicode/pystr.h"
#include "text/unicode/utf8.h"

namespace brisvane_relay::services {
namespace {

// Characters that leave nothing to translate: white space and the invisible format characters
// that often come with it (zero-width spaces and joiners, the byte-order mark).
bool is_blank(char32_t c) {
  return text::is_space(c) || c == U'\u180E' || (c >= U'\u200B' && c <= U'\u200D') ||
         c == U'\u2060' || c == U'\uFEFF';
}

void check_text(std::string_view text) {
  // Also rejects bytes that are not UTF-8 (ValueError), before anything is sent.
  for (const char32_t c : text::decode_utf8(text)) {
    if (!is_blank(c)) return;
  }
  throw ParameterValueError("Parameter 'text' must not be empty");
}

}  // namespace

TranslationResult Translator::translate(std::string_view text, std::string_view destination) {
  check_text(text);
  languages::Language language = languages::resolve_language(destination);
  if (language.is_auto()) {
    throw ParameterValueError(
        "Parameter source_language cannot be equal to the destination_language parameter");
  }
  const std::string code = service_code(language);
  Translation translation = translate_reporting_shape(text, code);
  return {std::string(service_name()), std::string(text), std::move(translation.source_language),
          std::move(language), std::move(translation.text)};
}

Translator::Translation Translator::translate_reporting_shape(std::string_view text,
                                                              const std::string& code) {
  const auto shape_message = [&](const text::Error& e) {
    return std::string(service_name()) + "'s reply is not of its usual shape: " + e.what() + " (" +
           last_reply_address() + ")";
  };
  try {
    return translate_text(std::string(text), code);
  } catch (const text::KeyError& e) {
    throw text::KeyError(shape_message(e));
  } catch (const text::IndexError& e) {
    throw text::IndexError(shape_message(e));
  } catch (const text::TypeError& e) {
    throw text::TypeError(shape_message(e));
  }
}

void Translator::throw_unsupported(const languages::Language& language) const {
  throw UnsupportedLanguage("The language " + language.name + " is not supported by " +
                            std::string(service_name()));
}

}  // namespace brisvane_relay::services
