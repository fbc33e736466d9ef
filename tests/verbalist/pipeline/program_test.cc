// The command line, run in-process: the paths that need no model.
#include <gtest/gtest.h>

#include <sstream>

#include "text/unicode/pystr.h"
#include "verbalist/program.h"

namespace verbalist {
namespace {

// Runs the program's entry point in-process, with string streams in place of standard output and
// error. run_with puts a program path before the given arguments, as argv has it, and gathers the
// status and both texts in an Outcome for the tests to compare. The cases expect status 0 for help
// and blank text, 2 for a wrong command line and 1 for undecodable text.
struct Outcome {
  int status;
  std::string out, err;
};

Outcome run_with(std::vector<std::string> args) {
  args.insert(args.begin(), "/some/where/verbalist");
  std::ostringstream out, err;
  const int status = run(args, out, err);
  return {status, out.str(), err.str()};
}

TEST(Program, PrintsHelp) {
  for (auto option : {"-h", "--help", "--he"}) {
    SCOPED_TRACE(option);
    const Outcome o = run_with({option});
    EXPECT_EQ(o.status, 0) << option;
    EXPECT_EQ(o.out.rfind("usage: verbalist [-h] text\n", 0), 0u) << o.out;
    EXPECT_EQ(o.err, "");
  }
}

// Former bug: help that could not be written (a full disk, a closed standard output) ended
// the run with status 0. A stream without a buffer fails every write, as those do.
TEST(Program, ReportsHelpThatCannotBeWrittenAsAFailedWrite) {
  std::ostream unwritable(nullptr);
  std::ostringstream err;
  EXPECT_EQ(run({"verbalist", "--help"}, unwritable, err), 1);
  EXPECT_EQ(err.str(), "OSError: the result could not be written to standard output\n");
}

TEST(Program, RejectsAWrongCommandLine) {
  struct Case {
    std::vector<std::string> args;
    std::string_view message;
  };
  const Case kCases[] = {
      {{}, "verbalist: error: the following arguments are required: text\n"},
      {{"one", "two"}, "verbalist: error: unrecognized arguments: two\n"},
      {{"-x"}, "verbalist: error: the following arguments are required: text\n"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE("arguments: " + text::join(c.args, " "));
    const Outcome o = run_with(c.args);
    EXPECT_EQ(o.status, 2);
    EXPECT_EQ(o.out, "");
    EXPECT_EQ(o.err, "usage: verbalist [-h] text\n" + std::string(c.message));
  }
}

TEST(Program, PrintsOneLineBreakForAnEmptyText) {
  for (auto text : {"", " ", "\n\n\t \r\n"}) {
    SCOPED_TRACE(text::repr(text));
    const Outcome o = run_with({text});
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(o.out, "\n");
    EXPECT_EQ(o.err, "");
  }
}

TEST(Program, RefusesTextThatIsNotUtf8) {
  for (auto text : {"caf\xe9", "\xff", "a\xed\xa0\x80"}) {
    SCOPED_TRACE(text::repr(text));
    const Outcome o = run_with({text});
    EXPECT_EQ(o.status, 1);
    EXPECT_EQ(o.out, "");
    EXPECT_EQ(o.err.rfind("ValueError: ", 0), 0u) << o.err;
  }
}

}  // namespace
}  // namespace verbalist
