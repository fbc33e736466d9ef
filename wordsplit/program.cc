// Tested by program_test.cc.
#include "wordsplit/program.h"

#include <exception>

#include "text/cli/argparse.h"
#include "text/platform/console.h"
#include "text/platform/output_encoding.h"
#include "wordsplit/placement.h"

namespace wordsplit {
namespace {

int report_unwritten(std::ostream& err) {
  err << "OSError: the result could not be written to standard output\n";
  err.flush();
  return 1;
}

}  // namespace

int run(const std::vector<std::string>& args, const std::filesystem::path& word_counts_folder,
        std::ostream& out, std::ostream& err) {
  return run(
      args, [&] { return word_counts_folder; }, out, err);
}

int run(const std::vector<std::string>& args, const FolderFinder& find_word_counts_folder,
        std::ostream& out, std::ostream& err) {
  text::cli::ArgumentParser parser(text::cli::program_name(args.empty() ? "wordsplit" : args[0]));
  parser.add_option("--text", "");
  const std::vector<std::string> rest(args.empty() ? args.end() : args.begin() + 1, args.end());
  const auto parsed = parser.parse(rest, out, err);
  if (parsed.exit_status) {
    // Help that does not reach standard output is a failed write like any other.
    out.flush();
    return out ? *parsed.exit_status : report_unwritten(err);
  }

  std::string output;
  try {
    output = text::platform::to_output_encoding(
        textWordSegment(parsed["text"], find_word_counts_folder()));
  } catch (const std::exception& e) {
    // The fixed line callers look for, then the failing operation's own message.
    output = std::string(kExceptionLine) + e.what();
  }
  text::platform::write_with_line_separators(out, output + "\n");
  out.flush();
  // Nothing is left to write the exception line to: the failure goes to `err`.
  return out ? 0 : report_unwritten(err);
}

}  // namespace wordsplit
