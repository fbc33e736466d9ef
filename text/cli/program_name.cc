// The program name shown in usage lines: what follows the last path separator of argv[0].
#include "text/cli/argparse.h"

namespace text::cli {

std::string program_name(std::string_view argv0) {
#ifdef _WIN32
  // A drive letter without a separator ("C:tool.exe") is no part of the name either.
  if (argv0.size() >= 2 && argv0[1] == ':') argv0.remove_prefix(2);
  const std::size_t separator = argv0.find_last_of("/\\");
#else
  const std::size_t separator = argv0.rfind('/');
#endif
  return std::string(separator == std::string_view::npos ? argv0 : argv0.substr(separator + 1));
}

}  // namespace text::cli
