// The command-line parser against Python 3.11's argparse: every row of argparse_golden.inc
// (written by make_argparse_golden.py) gives a declaration, a program name, a terminal width and
// a command line, and what argparse printed, returned and parsed for them.
#include "text/cli/argparse.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "text/cli/arg_text.h"
#include "text/platform/path_syntax.h"

namespace {

using text::cli::ArgumentParser;

struct GoldenCase {
  std::string_view declaration;
  std::string_view prog;
  std::string_view columns;  // the COLUMNS variable
  bool columns_give_width;   // false: the terminal's width, or 80 without a terminal
  std::vector<std::string> args;
  int status;  // -1 when parsing succeeded
  std::string_view out;
  std::string_view err;
  std::string_view values;  // "name='value'\n" per name in name order; "name=[]" for a list
};

const GoldenCase kGolden[] = {
#include "argparse_golden.inc"
};

ArgumentParser declare(std::string_view declaration, std::string prog) {
  ArgumentParser parser(std::move(prog));
  if (declaration == "verbalist") {
    parser.add_positional("text");
  } else if (declaration == "brisvane_relay") {
    for (const char* name : {"provider", "to_lang", "text"}) parser.add_positional(name);
  } else {
    parser.add_option("--text", "");
  }
  return parser;
}

std::string describe(const GoldenCase& c) {
  std::string d(c.declaration);
  d.append(" prog=").append(text::cli::python_repr(c.prog));
  d.append(" COLUMNS=").append(text::cli::python_repr(c.columns)).append(" args=[");
  for (const auto& a : c.args) d.append(text::cli::python_repr(a)).append(", ");
  return d + "]";
}

std::string dump_values(const ArgumentParser::Result& result) {
  std::string dump;
  for (const auto& [name, value] : result.values) {
    dump.append(name).append("=");
    dump.append(result.empty_lists.contains(name) ? "[]" : text::cli::python_repr(value));
    dump.append("\n");
  }
  return dump;
}

TEST(ArgumentParser, BehavesAsPythonArgparse) {
  for (const auto& c : kGolden) {
    // Without a usable COLUMNS the width is the terminal's, as Python's would be on one; the
    // table holds the width used when output goes to a pipe or file.
    if (isatty(STDOUT_FILENO) && !c.columns_give_width) continue;
    setenv("COLUMNS", std::string(c.columns).c_str(), 1);
    const ArgumentParser parser = declare(c.declaration, std::string(c.prog));
    std::ostringstream out, err;
    const ArgumentParser::Result result = parser.parse(c.args, out, err);
    EXPECT_EQ(result.exit_status.value_or(-1), c.status) << describe(c);
    EXPECT_EQ(out.str(), c.out) << describe(c);
    EXPECT_EQ(err.str(), c.err) << describe(c);
    if (!result.exit_status) {
      EXPECT_EQ(dump_values(result), c.values) << describe(c);
    }
  }
  unsetenv("COLUMNS");
}

TEST(ArgumentParser, ResultNamesEveryDeclaredValue) {
  ArgumentParser parser("wordsplit");
  parser.add_option("--text", "");
  std::ostringstream out, err;
  const auto result = parser.parse({"--te=a b"}, out, err);
  EXPECT_EQ(result["text"], "a b");
  EXPECT_THROW(result["txt"], std::out_of_range);
}

TEST(ProgramName, IsTheLastComponentOfTheCalledPath) {
  struct Case {
    std::string_view argv0, name;
  };
  const Case cases[] = {
      {"verbalist", "verbalist"},
      {"/usr/local/bin/verbalist", "verbalist"},
      {"./bin/wordsplit", "wordsplit"},
      {"bin/", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(text::cli::program_name(c.argv0), c.name) << c.argv0;
}

TEST(ProgramName, CutsBackslashesAndDrivesOnlyWherePathsHaveThem) {
  const bool windows_paths = text::platform::has_drive_letters();
  struct Case {
    std::string_view argv0, posix_name, windows_name;
  };
  const Case cases[] = {
      {"C:\\tools\\brisvane_relay.exe", "C:\\tools\\brisvane_relay.exe", "brisvane_relay.exe"},
      {"C:brisvane_relay.exe", "C:brisvane_relay.exe", "brisvane_relay.exe"},
      {"tools/sub\\relay", "sub\\relay", "relay"},
      {"tools\\relay", "tools\\relay", "relay"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(text::cli::program_name(c.argv0), windows_paths ? c.windows_name : c.posix_name)
        << c.argv0;
  }
}

}  // namespace
