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

  bool is_auto() const { return alpha3 == "auto"; }
};

// The language `name_or_code` names. "auto" gives the detection marker and "zh-CN" Chinese.
// Throws UnknownLanguage for an empty or blank argument and for one that names no language.
Language resolve_language(std::string_view name_or_code);

}  // namespace brisvane_relay::languages
