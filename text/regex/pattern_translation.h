// Rewrites a pattern in Python's `re` syntax into PCRE2 syntax with Python's meanings:
// \w \W \d \D \s \S \b \B become explicit Unicode classes and lookarounds, \Z \v \uXXXX
// \UXXXXXXXX \xhh and octal escapes get PCRE2's spelling, and under IGNORECASE the letters
// i/I/İ/ı are made one class, as Python matches them. Tested by regex_test.cc.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace text::regex_internal {

struct TranslatedPattern {
  std::string pcre2;
  // origin[k] is the offset in the Python pattern of the text that produced byte k of pcre2,
  // so that PCRE2's error offsets can be reported against the pattern the caller wrote.
  std::vector<std::size_t> origin;
};

// Throws std::invalid_argument for Python escapes that are malformed ("\u12", "\x4").
TranslatedPattern translate_pattern(std::string_view python_pattern, bool ignore_case);

}  // namespace text::regex_internal
