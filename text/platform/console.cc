// Line-separator translation, the same on every platform once line_separator() is known.
#include "text/platform/console.h"

namespace text::platform {

void write_with_line_separators(std::ostream& out, std::string_view s) {
  const std::string_view separator = line_separator();
  for (std::size_t start = 0;;) {
    const std::size_t line_feed = s.find('\n', start);
    if (line_feed == std::string_view::npos) {
      out << s.substr(start);
      return;
    }
    out << s.substr(start, line_feed - start) << separator;
    start = line_feed + 1;
  }
}

}  // namespace text::platform
