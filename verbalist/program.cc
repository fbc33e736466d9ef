// Tested by tests/verbalist/pipeline/program_test.cc.
#include "verbalist/program.h"

#include <exception>
#include <new>

#include "text/cli/argparse.h"
#include "text/errors.h"
#include "text/platform/console.h"
#include "text/unicode/utf8.h"
#include "verbalist/normalize_english.h"

namespace verbalist {
namespace {

constexpr std::string_view kUnwritten =
    "OSError: the result could not be written to standard output";

// Returns the exit status 1 itself, so a caller can report and leave in one return statement.
int fail(std::ostream& err, std::string_view diagnostic) {
  err << diagnostic << '\n';
  err.flush();
  return 1;
}

}  // namespace

// The model lives for this call alone. Creating it reads no file, and a caller with several runs
// can pass its own model to the other overload to load it once.
int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  ClassModel model;
  return run(args, out, err, model);
}

int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
        ClassModel& model) {
  text::cli::ArgumentParser parser(text::cli::program_name(args.empty() ? "verbalist" : args[0]));
  parser.add_positional("text");
  // An empty `args` has no program name to skip, and begin() + 1 would pass its end; {"verbalist",
  // "a"} leaves {"a"}.
  const std::vector<std::string> rest(args.empty() ? args.end() : args.begin() + 1, args.end());
  std::string result;
  try {
    const auto parsed = parser.parse(rest, out, err);
    if (parsed.exit_status) {
      // Help that does not reach standard output is a failed write like any other.
      out.flush();
      return out ? *parsed.exit_status : fail(err, kUnwritten);
    }
    const std::string& text = parsed["text"];
    if (!text::is_valid_utf8(text)) {
      return fail(err, "ValueError: the text argument is not valid UTF-8");
    }
    // A model that cannot be loaded throws std::runtime_error, which ends below as "Error: ..."
    // with status 1.
    result = normalize_(text, model);
  } catch (const text::Error& error) {
    return fail(err, text::describe(error));
  } catch (const std::bad_alloc&) {
    // Must stand before the std::exception handler, which would otherwise catch std::bad_alloc as
    // its base class.
    return fail(err, "MemoryError: out of memory");
  } catch (const std::exception& error) {
    return fail(err, std::string("Error: ") + error.what());
  } catch (...) {
    return fail(err, "Error: an unknown error ended the run");
  }
  // The result is written only now that the whole text is done.
  result += '\n';
  text::platform::write_with_line_separators(out, result);
  // Buffered output may fail only when flushed, so the stream is tested after this.
  out.flush();
  if (!out) return fail(err, kUnwritten);
  return 0;
}

}  // namespace verbalist
