// The generated ISO 639 table behind three accessors.
#include "brisvane_relay/languages/language_table.h"

namespace brisvane_relay::languages {
namespace {
#include "language_table.inc"
}  // namespace

std::span<const LanguageRow> language_rows() {
  return kLanguageRows;
}
std::span<const LanguageKey> code_keys() {
  return kCodeKeys;
}
std::span<const LanguageKey> name_keys() {
  return kNameKeys;
}

}  // namespace brisvane_relay::languages
