// Tested through the figures of accuracy_bench.cc and doc_bench.cc.
#include "bench/verbalist/reading_checks.h"

#include <algorithm>

#include "text/unicode/pystr.h"
#include "text/unicode/utf8.h"
#include "verbalist/tokenize_text_english/web_addresses.h"

namespace verbalist::bench {

// Answers yes-or-no questions about text and keeps no state between calls: one test takes a list
// of words already split, the other two take raw UTF-8 and decode or split it themselves.
bool longest_letter_run_reaches(const Words& words, std::size_t length) {
  std::size_t run = 0;
  for (const std::string& word : words) {
    run = word.size() == 1 && word[0] >= 'a' && word[0] <= 'z' ? run + 1 : 0;
    if (run >= length) return true;
  }
  return false;
}

bool holds_digit(std::string_view s) {
  return std::ranges::any_of(text::decode_utf8(s), [](char32_t c) { return text::is_decimal(c); });
}

bool holds_web_address(std::string_view input) {
  return std::ranges::any_of(text::split(input), [](const std::string& piece) {
    // Closing marks go first, so "librivox.org," still ends in ".org"; the size test below then
    // turns down a bare ".org" with no name before it.
    const std::string_view name = text::rstrip(piece, ".,;:!?)\"'");
    for (const std::string_view ending : {".com", ".org", ".net", ".gov", ".edu", ".uk"}) {
      if (name.size() > ending.size() && name.ends_with(ending)) return true;
    }
    return holds_address(piece);
  });
}

}  // namespace verbalist::bench
