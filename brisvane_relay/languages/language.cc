// Resolving a destination by exact code first, then by English name.
#include "brisvane_relay/languages/language.h"

#include <algorithm>
#include <optional>

#include "brisvane_relay/languages/language_key.h"
#include "brisvane_relay/languages/language_table.h"
#include "brisvane_relay/services/errors.h"
#include "text/unicode/pystr.h"

namespace brisvane_relay::languages {
namespace {

std::optional<std::uint16_t> find_key(std::span<const LanguageKey> keys, std::string_view key) {
  const auto it =
      std::lower_bound(keys.begin(), keys.end(), key,
                       [](const LanguageKey& k, std::string_view v) { return k.key < v; });
  if (it == keys.end() || it->key != key) return std::nullopt;
  return it->row;
}

Language from_row(std::uint16_t index) {
  const LanguageRow& row = language_rows()[index];
  return {std::string(row.alpha3), std::string(row.alpha2), std::string(row.name), ""};
}

// Tags and codes the services use that ISO 639 lacks, and the ISO code each stands for.
struct CodeAlias {
  std::string_view key;
  std::string_view iso_key;
};
constexpr CodeAlias kCodeAliases[] = {
    {"zh-cn", "zh"},  // the common tag of Simplified Chinese
    {"jw", "jv"},     // Google's code of Javanese
};

// Traditional Chinese, by its tag or by the name the services give it; the name is matched
// with its parenthesis, which the ISO lookup drops ("Chinese (Traditional)" is no "Chinese").
bool names_traditional_chinese(std::string_view name_or_code) {
  const std::string spelling = spelling_key(name_or_code);
  return spelling == "zh-tw" || spelling == "chinese(traditional)";
}

}  // namespace

Language resolve_language(std::string_view name_or_code) {
  if (text::strip(name_or_code).empty()) {
    throw services::UnknownLanguage("You need to pass in a language");
  }
  std::string key = language_key(name_or_code);
  if (key == "auto") return {"auto", "", "Automatic", ""};
  if (names_traditional_chinese(name_or_code)) {
    return {"zho", "zh", "Chinese (Traditional)", "zh-TW"};
  }
  for (const auto& alias : kCodeAliases) {
    if (key == alias.key) key = alias.iso_key;
  }
  if (auto row = find_key(code_keys(), key)) return from_row(*row);
  if (auto row = find_key(name_keys(), key)) return from_row(*row);
  // Escaped as repr() would: the argument may hold control characters meant for the terminal.
  throw services::UnknownLanguage("Couldn't recognize the given language (" +
                                  text::repr(name_or_code) + ")");
}

}  // namespace brisvane_relay::languages
