// Tested by program_test.cc.
#include "wordsplit/program.h"

#include <exception>

#include "text/cli/argparse.h"
#include "text/platform/console.h"
#include "wordsplit/output_encoding.h"
#include "wordsplit/placement.h"

namespace wordsplit {

int run(const std::vector<std::string>& args, const std::filesystem::path& word_counts_folder,
        std::ostream& out, std::ostream& err) {
  text::cli::ArgumentParser parser(text::cli::program_name(args.empty() ? "wordsplit" : args[0]));
  parser.add_option("--text", "");
  const std::vector<std::string> rest(args.empty() ? args.end() : args.begin() + 1, args.end());
  const auto parsed = parser.parse(rest, out, err);
  if (parsed.exit_status) return *parsed.exit_status;

  std::string output;
  try {
    output = to_output_encoding(textWordSegment(parsed["text"], word_counts_folder));
  } catch (const std::exception& e) {
    // The fixed line callers look for, then the failing operation's own message.
    output = std::string("[Exception Error]: ") + " " + e.what();
  }
  text::platform::write_with_line_separators(out, output + "\n");
  out.flush();
  // Nothing is left to write the exception line to: the failure goes to `err`.
  if (!out) {
    err << "OSError: the result could not be written to standard output\n";
    err.flush();
    return 1;
  }
  return 0;
}

}  // namespace wordsplit
