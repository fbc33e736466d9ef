// The whole program in-process: its command line, its output and the exception line; one test
// runs the built program, whose standard output is then a full device.
#include "wordsplit/program.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <stdexcept>

#include "count_folder.h"

namespace {

using wordsplit_test::CountFolder;

struct Outcome {
  int status;
  std::string out, err;
};

// Calls the program's entry point with string streams, so both outputs can be compared. The first
// argument is a full path, while the usage text is expected to show the bare name "wordsplit".
Outcome run(const std::vector<std::string>& args, const std::filesystem::path& counts) {
  std::ostringstream out, err;
  std::vector<std::string> argv = {"/usr/local/bin/wordsplit"};
  argv.insert(argv.end(), args.begin(), args.end());
  const int status = wordsplit::run(argv, counts, out, err);
  return {status, out.str(), err.str()};
}

const char kUnigrams[] = "this\t1000000000\nis\t900000000\na\t2000000000\ntest\t100000000\n";

TEST(Program, PrintsTheSegmentedTextAndALineBreak) {
  const CountFolder counts(kUnigrams, "is a\t100000\n");
  struct Case {
    std::vector<std::string> args;
    std::string out;
  };
  const Case cases[] = {
      {{"--text", "Thisisatest."}, "This is a test.\n"},
      {{"--te=THISisa  test"}, "THIS is a test\n"},
      {{"--text", "this.\n\n is"}, "this.\nis\n"},
      {{"--text", ""}, "\n"},
      {{}, "\n"},
  };
  for (const auto& c : cases) {
    std::string args = "arguments:";
    for (const auto& arg : c.args) args += " [" + arg + "]";
    SCOPED_TRACE(args);
    const Outcome o = run(c.args, counts.path());
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(o.out, c.out);
    EXPECT_EQ(o.err, "");
  }
}

TEST(Program, ReportsEveryFailureOnOneLineWithStatusZero) {
  const CountFolder counts(kUnigrams, "is a\tmany\n");
  const std::string folder = std::filesystem::absolute(counts.path()).string();
  Outcome o = run({"--text", "thisisatest"}, counts.path());
  EXPECT_EQ(o.status, 0);
  EXPECT_EQ(o.out, "[Exception Error]:  could not convert string to float: 'many\\n' ('" + folder +
                       "/bigrams.txt', line 1)\n");

  o = run({"--text", "thisisatest"}, counts.path() / "missing");
  EXPECT_EQ(o.status, 0);
  EXPECT_EQ(o.out, "[Exception Error]:  [Errno 2] No such file or directory: '" + folder +
                       "/missing/unigrams.txt'\n");

  counts.write("bigrams.txt", "");
  o = run({"--text", "this\xC3"}, counts.path());
  EXPECT_EQ(o.status, 0);
  EXPECT_EQ(o.out.rfind("[Exception Error]:  the text is not valid UTF-8", 0), 0u) << o.out;
  EXPECT_EQ(o.err, "");

  // A folder of counts that cannot be found is one more such failure; the help needs none.
  std::ostringstream out, err;
  const wordsplit::FolderFinder unfound = []() -> std::filesystem::path {
    throw std::runtime_error("the program's folder could not be found");
  };
  EXPECT_EQ(wordsplit::run({"wordsplit", "--text", "thisis"}, unfound, out, err), 0);
  EXPECT_EQ(out.str(), "[Exception Error]:  the program's folder could not be found\n");
  EXPECT_EQ(wordsplit::run({"wordsplit", "--help"}, unfound, out, err), 0);
  EXPECT_EQ(err.str(), "");
}

TEST(Program, HandlesItsCommandLineAsArgparseDoes) {
  const CountFolder counts(kUnigrams, "");
  // Help is acted on as soon as it is met, so the unknown option behind it is never reported.
  Outcome o = run({"--help", "--bad"}, counts.path());
  EXPECT_EQ(o.status, 0);
  EXPECT_EQ(o.out,
            "usage: wordsplit [-h] [--text TEXT]\n\noptions:\n  -h, --help   show this help "
            "message and exit\n  --text TEXT\n");
  // Command-line errors differ from the failures above: status 2, nothing on standard output, and
  // the usage on standard error.
  o = run({"--text"}, counts.path());
  EXPECT_EQ(o.status, 2);
  EXPECT_EQ(o.out, "");
  EXPECT_EQ(o.err,
            "usage: wordsplit [-h] [--text TEXT]\nwordsplit: error: argument --text: expected one "
            "argument\n");
  o = run({"--text", "a", "b"}, counts.path());
  EXPECT_EQ(o.status, 2);
  EXPECT_NE(o.err.find("unrecognized arguments: b"), std::string::npos);
}

// A long text runs in time proportional to its length, and keeps every character that is not
// white space, in order.
TEST(Program, SplitsALongTextKeepingItsCharacters) {
  if (!wordsplit_test::have_real_counts()) GTEST_SKIP() << "no word counts";
  std::string text;
  while (text.size() < 100000) {
    // The text has no white space of its own, so the blanks in the result come from the split. The
    // blank kept before ";" in the expected start agrees with the clean-up, which leaves that sign
    // alone.
    text += "Itwasthebestoftimes,itwastheworstoftimes;don'tyouthinkso?Call555-1234now.";
  }
  const Outcome o = run({"--text", text}, wordsplit_test::real_counts());
  ASSERT_EQ(o.status, 0);
  EXPECT_EQ(o.out.substr(0, 60), "It was the best of times,it was the worst of times ;don't yo");
  // Line feeds are dropped along with blanks, because the program ends its output with one.
  const auto without_blanks = [](std::string s) {
    std::erase_if(s, [](char c) { return c == ' ' || c == '\n'; });
    return s;
  };
  EXPECT_EQ(without_blanks(o.out), without_blanks(text));
}

// Former bugs: a result that could not be written (a full disk) ended the run with status 0 and
// nothing said, and so did help. Standard output is /dev/full or closed here, so the exception
// line cannot go there either.
TEST(Program, ReportsAFailedWriteOnStandardErrorWithStatusOne) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  const std::filesystem::path err_file =
      std::filesystem::temp_directory_path() /
      ("wordsplit_err_" + std::to_string(std::random_device{}()));
  for (const char* arguments : {"--text thisisatest", "--help"}) {
    for (const char* unwritable : {">/dev/full", ">&-"}) {
      const std::string command = std::string("'") + WORDSPLIT_PROGRAM + "' " + arguments + " " +
                                  unwritable + " 2>'" + err_file.string() + "'";
      const int status = std::system(command.c_str());
      std::ifstream err_stream(err_file);
      const std::string err((std::istreambuf_iterator<char>(err_stream)), {});
      ASSERT_TRUE(WIFEXITED(status)) << command;
      EXPECT_EQ(WEXITSTATUS(status), 1) << command;
      EXPECT_EQ(err, "OSError: the result could not be written to standard output\n") << command;
    }
  }
  std::filesystem::remove(err_file);
}

}  // namespace
