// A destination language as callers name it: an ISO 639 code ("de", "deu", "ger") or an English
// name ("German", "modern greek"), resolved against the ISO 639 table.
#pragma once

#include <string>
#include <string_view>

namespace brisvane_relay::languages {

struct Language {
  std::string alpha3;  // "deu"; "auto" for automatic detection
  std::string alpha2;  // "de"; empty when the language has no ISO 639-1 code
  std::string name;    // "German"
  // The region tag of a written form that ISO 639 does not tell apart and a service translates
  // into: "zh-TW" for Traditional Chinese; empty for a language as ISO 639 names it.
  std::string tag;

  bool is_auto() const { return alpha3 == "auto"; }
};

// The language `name_or_code` names. "auto" gives the detection marker, "zh-CN" Chinese, "zh-TW"
// and "Chinese (Traditional)" Traditional Chinese, and "jw" (a service's code) Javanese.
// Throws UnknownLanguage for an empty or blank argument and for one that names no language.
Language resolve_language(std::string_view name_or_code);

}  // namespace brisvane_relay::languages
