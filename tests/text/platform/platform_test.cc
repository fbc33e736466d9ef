// The platform layer: line-separator translation, the arguments as given, the program's folder
// and the home folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>

#include "text/platform/command_line.h"
#include "text/platform/console.h"
#include "text/platform/program_dir.h"

namespace {

using text::platform::line_separator;

TEST(WriteWithLineSeparators, TranslatesEveryLineFeedAndNothingElse) {
  const std::string sep(line_separator());
  struct Case {
    std::string_view in;
    std::string expected;
  };
  const Case cases[] = {
      {"", ""},
      {"no break", "no break"},
      {"\n", sep},
      {"one\ntwo\n", "one" + sep + "two" + sep},
      {"\n\nx", sep + sep + "x"},
      {"cr lf\r\n", "cr lf\r" + sep},  // a carriage return already there stays
      {"译文\n", "译文" + sep},
  };
  for (const auto& c : cases) {
    std::ostringstream out;
    text::platform::write_with_line_separators(out, c.in);
    EXPECT_EQ(out.str(), c.expected) << c.in;
  }
}

#ifndef _WIN32
TEST(Utf8Arguments, PassesTheBytesThroughAsGiven) {
  std::string program = "/bin/tool", valid = "naïve\ncafé", invalid = "\xff\xfe-", empty;
  char* argv[] = {program.data(), valid.data(), invalid.data(), empty.data()};
  EXPECT_EQ(text::platform::utf8_arguments(4, argv),
            (std::vector<std::string>{program, valid, invalid, empty}));
}

TEST(HomeDir, PrefersTheHomeVariable) {
  const char* saved = std::getenv("HOME");
  const std::string saved_home = saved ? saved : "";
  setenv("HOME", "/somewhere/else", 1);
  EXPECT_EQ(text::platform::home_dir(), std::filesystem::path("/somewhere/else"));
  unsetenv("HOME");
  const auto from_passwd = text::platform::home_dir();  // the user database's entry
  EXPECT_TRUE(!from_passwd || from_passwd->is_absolute());
  if (saved) setenv("HOME", saved_home.c_str(), 1);
}
#endif

TEST(ProgramDir, IsTheAbsoluteFolderOfThisExecutable) {
  const std::filesystem::path dir = text::platform::program_dir();
  EXPECT_TRUE(dir.is_absolute()) << dir;
  EXPECT_TRUE(std::filesystem::is_directory(dir)) << dir;
  // The build puts every executable, this test included, in bin/.
  EXPECT_EQ(dir.filename(), "bin") << dir;
}

}  // namespace
