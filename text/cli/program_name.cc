// The program name shown in usage lines: what follows the last path separator of argv[0].
#include "text/cli/argparse.h"
#include "text/platform/path_syntax.h"

namespace text::cli {

std::string program_name(std::string_view argv0) {
  // A drive letter without a separator ("C:tool.exe") is no part of the name either.
  if (text::platform::has_drive_letters() && argv0.size() >= 2 && argv0[1] == ':') {
    argv0.remove_prefix(2);
  }
  const std::size_t separator = argv0.find_last_of(text::platform::path_separators());
  return std::string(separator == std::string_view::npos ? argv0 : argv0.substr(separator + 1));
}

}  // namespace text::cli
