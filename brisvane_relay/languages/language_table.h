// The ISO 639 languages, generated at build time from Debian's iso-codes data by
// make_language_table.cc, so the program needs no data file at run time (it runs on Windows
// too) and the table follows the data package without being copied into the sources.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace brisvane_relay::languages {

struct LanguageRow {
  std::string_view alpha3;  // ISO 639-3 (or 639-2/T) identifier: "deu"
  std::string_view alpha2;  // ISO 639-1 code, empty when the language has none
  std::string_view name;    // English reference name: "German"
};

// One lookup key (see language_key.h) and the row it names.
struct LanguageKey {
  std::string_view key;
  std::uint16_t row;
};

// All rows, in the order of the ISO 639-3 data followed by the 639-2 collective codes.
std::span<const LanguageRow> language_rows();
// Every 639-1, 639-2/B, 639-2/T and 639-3 code, sorted by key.
std::span<const LanguageKey> code_keys();
// English names, sorted by key. Where several languages share a name, the one with an ISO 639-1
// code wins, then the first in table order; the head of an inverted name ("Greek" of
// "Greek, Modern (1453-)") names a language only when no language has that exact name.
std::span<const LanguageKey> name_keys();

}  // namespace brisvane_relay::languages
