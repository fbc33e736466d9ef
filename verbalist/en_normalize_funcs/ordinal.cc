// The ORDINAL verbaliser: «21st» -> «twenty first», «XIV» -> «the fourteenth», the plural
// «XIVs» -> «the fourteenth's». The first character alone decides between the two readings.
#include <string>
#include <string_view>

#include "text/numbers/number_words.h"
#include "text/numbers/parse.h"
#include "verbalist/en_normalize_funcs/reading_guard.h"
#include "verbalist/en_normalize_funcs/verbalisers.h"
#include "verbalist/tools_english/roman_numerals.h"

namespace verbalist::verbalisers {
namespace {

constexpr std::string_view kRomans = "MDCLXVI";
constexpr std::string_view kNumbers = "-0123456789";

std::string kept(std::string_view t, std::string_view keep) {
  std::string out;
  for (const char c : t)
    if (keep.find(c) != std::string_view::npos) out += c;
  return out;
}

Entry read_ordinal(std::string& t) {
  if (t.empty()) throw text::IndexError("string index out of range");
  std::string words;
  if (kRomans.find(t[0]) != std::string_view::npos) {
    const bool plural = t.back() == 's';
    t = kept(t, kRomans);
    words = "the " + text::ordinal_words(roman_to_arabic(t, /*as_written=*/true));
    if (plural) words += "'s";
  } else {
    t = kept(t, kNumbers);
    words = text::ordinal_words(text::big_int_from_ascii(t));
  }
  return Entry::Text(text::fix_number_words(words));
}

}  // namespace

Entries ordinal(TokenList tokens) {
  return read_each(tokens, Entry::None(), read_ordinal);
}

}  // namespace verbalist::verbalisers
