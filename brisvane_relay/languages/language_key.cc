// The lookup key of a language name or code.
#include "brisvane_relay/languages/language_key.h"

#include "text/unicode/pystr.h"
#include "text/unicode/utf8.h"

namespace brisvane_relay::languages {

std::string spelling_key(std::string_view name) {
  const std::string lowered = text::lower(name);
  std::string key;
  for (std::size_t pos = 0; pos < lowered.size();) {
    const char32_t c = text::next_code_point(lowered, pos);
    if (!text::is_space(c)) text::append_utf8(key, c);
  }
  return key;
}

std::string language_key(std::string_view name) {
  std::string key = spelling_key(name);
  const auto open = key.find('(');
  const auto close = key.rfind(')');
  if (open != std::string::npos && close != std::string::npos && open < close) {
    key.erase(open, close - open + 1);
  }
  return key;
}

}  // namespace brisvane_relay::languages
