// The lookup key of a language name or code.
#include "brisvane_relay/languages/language_key.h"

#include "text/unicode/pystr.h"
#include "text/unicode/utf8.h"

namespace brisvane_relay::languages {

// Builds the lookup key in fixed steps: case, bracketed span, then white space, so two spellings
// match by plain string equality.
std::string language_key(std::string_view name) {
  std::string lowered = text::lower(name);
  const auto open = lowered.find('(');
  const auto close = lowered.rfind(')');
  // A lone or reversed bracket erases nothing; "a (b) c (d)" keeps only "a".
  if (open != std::string::npos && close != std::string::npos && open < close) {
    lowered.erase(open, close - open + 1);
  }
  std::string key;
  for (std::size_t pos = 0; pos < lowered.size();) {
    const char32_t c = text::next_code_point(lowered, pos);
    if (!text::is_space(c)) text::append_utf8(key, c);
  }
  return key;
}

}  // namespace brisvane_relay::languages
