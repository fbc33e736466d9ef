// The platform layer: line-separator translation, the arguments as given, the program's folder
// and the home folder, mapped files, libraries opened while running and environment defaults.
#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>

#include "text/platform/command_line.h"
#include "text/platform/console.h"
#include "text/platform/mapped_file.h"
#include "text/platform/program_dir.h"
#include "text/platform/shared_library.h"

namespace {

using text::platform::line_separator;

// Tests the platform layer against real process and system state: the environment, the temporary
// folder, the library loader and this executable's own location. Where a result depends on the
// machine, the checks ask for a property, such as an absolute path, instead of a fixed value.
// Tests share one process, so the home test puts back a HOME that was set, and the mapped-file
// test deletes its folder at the end.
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
  // argv needs writable char pointers, hence named strings instead of literals. The third one is
  // not valid UTF-8 and must arrive unchanged, and the empty argument must keep its place.
  std::string program = "/bin/tool", valid = "naïve\ncafé", invalid = "\xff\xfe-", empty;
  char* argv[] = {program.data(), valid.data(), invalid.data(), empty.data()};
  EXPECT_EQ(text::platform::utf8_arguments(4, argv),
            (std::vector<std::string>{program, valid, invalid, empty}));
}

TEST(HomeDir, PrefersTheHomeVariable) {
  const char* saved = std::getenv("HOME");
  // Copied before setenv runs, since changing the variable may invalidate the pointer getenv
  // returned.
  const std::string saved_home = saved ? saved : "";
  setenv("HOME", "/somewhere/else", 1);
  EXPECT_EQ(text::platform::home_dir(), std::filesystem::path("/somewhere/else"));
  // Without HOME the answer depends on the machine, so either no folder or an absolute path
  // passes.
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

#ifndef _WIN32
// Without the system's link to the running program, its folder is not guessed: the working
// folder in its place would let whoever controls it supply the program's files.
TEST(ProgramDir, IsAnErrorWhenTheSystemDoesNotSayIt) {
  const auto dir = std::filesystem::path(::testing::TempDir()) /
                   ("program_dir_" + std::to_string(std::random_device{}()));
  std::filesystem::create_directories(dir);
  std::filesystem::create_symlink("/opt/tool/bin/tool", dir / "exe");
  EXPECT_EQ(text::platform::program_dir_through(dir / "exe"), "/opt/tool/bin");
  std::filesystem::create_symlink("bin/tool", dir / "relative");
  for (const char* link : {"missing", "relative"}) {
    try {
      text::platform::program_dir_through(dir / link);
      ADD_FAILURE() << link << " gave a folder";
    } catch (const std::runtime_error& error) {
      EXPECT_EQ(std::string(error.what())
                    .rfind("the program's folder could not be found: " + (dir / link).string(), 0),
                0u)
          << error.what();
    }
  }
  std::filesystem::remove_all(dir);
}
#endif

TEST(MappedFile, HoldsTheFileAsItIsAndOutlivesAMove) {
  // Named at random: other test runs may share the temporary folder.
  const auto dir = std::filesystem::path(::testing::TempDir()) /
                   ("mapped_file_" + std::to_string(std::random_device{}()));
  std::filesystem::create_directories(dir);
  // The explicit length of 11 keeps the null byte and what follows; without it the string would
  // end after "\r\n". The CR LF pair would show up any line-end translation.
  const std::string content("line\r\n\0two\n", 11);
  // The temporary stream is closed at the end of the statement, so the bytes are in the file
  // before it is mapped.
  std::ofstream(dir / "some", std::ios::binary) << content;
  std::ofstream(dir / "empty", std::ios::binary).flush();

  auto some = text::platform::MappedFile::open(dir / "some");
  ASSERT_TRUE(some);
  EXPECT_EQ(some->bytes(), content);
  const text::platform::MappedFile moved = std::move(*some);
  EXPECT_EQ(moved.bytes(), content);
  // The moved-from object must report no bytes, because the mapping now belongs to `moved`.
  EXPECT_TRUE(some->bytes().empty());

  // Read whole, the file is brought in with the mapping; its bytes are the same.
  using Reading = text::platform::MappedFile::Reading;
  const auto whole = text::platform::MappedFile::open(dir / "some", Reading::whole);
  ASSERT_TRUE(whole);
  EXPECT_EQ(whole->bytes(), content);

  // An empty file must open and hold no bytes, while a missing one must not open. Emptiness needs
  // its own check because POSIX mmap refuses a length of zero.
  for (const Reading reading : {Reading::in_parts, Reading::whole}) {
    auto empty = text::platform::MappedFile::open(dir / "empty", reading);
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->bytes().empty());
    EXPECT_FALSE(text::platform::MappedFile::open(dir / "missing", reading));
  }
  std::filesystem::remove_all(dir);
}

// Only a regular file is mapped; anything else is refused with its reason, a FIFO at once
// (opening one to read waits for a writer).
TEST(MappedFile, RefusesWhatIsNoRegularFileAndSaysWhy) {
  const auto dir = std::filesystem::path(::testing::TempDir()) /
                   ("mapped_kinds_" + std::to_string(std::random_device{}()));
  std::filesystem::create_directories(dir / "folder");
  using Reading = text::platform::MappedFile::Reading;
  std::error_code error;
  EXPECT_FALSE(text::platform::MappedFile::open(dir / "missing", Reading::whole, error));
  EXPECT_EQ(error, std::errc::no_such_file_or_directory);
  EXPECT_FALSE(text::platform::MappedFile::open(dir / "folder", Reading::whole, error));
  EXPECT_EQ(error, std::errc::is_a_directory);
#ifndef _WIN32
  ASSERT_EQ(mkfifo((dir / "fifo").c_str(), 0600), 0);
  EXPECT_FALSE(text::platform::MappedFile::open(dir / "fifo", Reading::in_parts, error));
  EXPECT_EQ(error, text::platform::not_a_regular_file());
  EXPECT_EQ(error.message(), "not a regular file");
  EXPECT_FALSE(text::platform::MappedFile::open("/dev/null", Reading::in_parts, error));
  EXPECT_EQ(error, text::platform::not_a_regular_file());
#endif
  std::ofstream(dir / "some") << "x";
  EXPECT_TRUE(text::platform::MappedFile::open(dir / "some", Reading::whole, error));
  std::filesystem::remove_all(dir);
}

// A file over the caller's limit is refused before it is mapped: a sparse file of gigabytes
// read whole would take as much memory.
TEST(MappedFile, RefusesAFileLargerThanTheCallerAllows) {
  const auto dir = std::filesystem::path(::testing::TempDir()) /
                   ("mapped_limit_" + std::to_string(std::random_device{}()));
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "some") << "12345";
  using Reading = text::platform::MappedFile::Reading;
  std::error_code error;
  EXPECT_TRUE(text::platform::MappedFile::open(dir / "some", Reading::whole, error, 5));
  EXPECT_FALSE(text::platform::MappedFile::open(dir / "some", Reading::whole, error, 4));
  EXPECT_EQ(error, std::errc::file_too_large);
  std::filesystem::resize_file(dir / "some", 8ull << 30);
  EXPECT_FALSE(text::platform::MappedFile::open(dir / "some", Reading::whole, error, 64 << 20));
  EXPECT_EQ(error, std::errc::file_too_large);
  std::filesystem::remove_all(dir);
}

#ifndef _WIN32
// A mapped file that another program cuts short ends the run with a message naming it, as the
// program asked, never by a silent signal.
TEST(MappedFileDeathTest, AFileCutShortUnderTheRunEndsItNamingTheFile) {
  const auto dir = std::filesystem::path(::testing::TempDir()) /
                   ("mapped_shrink_" + std::to_string(std::random_device{}()));
  std::filesystem::create_directories(dir);
  const std::filesystem::path path = dir / "counts.txt";
  std::ofstream(path) << std::string(3 * 4096 * 4, 'x');
  EXPECT_EXIT(
      {
        text::platform::end_run_when_a_mapped_file_shrinks(false, "Failed: ", 7);
        const auto file = text::platform::MappedFile::open(path);
        std::filesystem::resize_file(path, 10);
        std::fprintf(stderr, "%d", file->bytes().back());
      },
      ::testing::ExitedWithCode(7),
      "^Failed: the file " + path.string() + " changed while it was being read\n$");
  // A file that stays whole reads as before.
  EXPECT_EXIT(
      {
        text::platform::end_run_when_a_mapped_file_shrinks(false, "Failed: ", 7);
        const auto file = text::platform::MappedFile::open(path);
        std::exit(file->bytes().back() == 'x' ? 3 : 4);
      },
      ::testing::ExitedWithCode(3), "");
  std::filesystem::remove_all(dir);
}
#endif

TEST(FindBytes, FindsTheFirstOccurrence) {
  using text::platform::find_bytes;
  constexpr auto npos = std::string_view::npos;
  // The search meets "\nab" at 1 and fails on the line feed at 4, which is itself the start of the
  // match. A search that skipped past the failing byte would answer 8.
  EXPECT_EQ(find_bytes("a\nab\nabc\nabc", "\nabc"), 4u);
  EXPECT_EQ(find_bytes("abc", "abc"), 0u);
  EXPECT_EQ(find_bytes("ab", "abc"), npos);
  EXPECT_EQ(find_bytes("", "a"), npos);
  // Explicit lengths keep the null bytes. The one at 1 is followed by "y", so the match is at 3.
  EXPECT_EQ(find_bytes(std::string_view("x\0y\0z", 5), std::string_view("\0z", 2)), 3u);
}

TEST(OpenLibrary, NamesALibraryThatCannotBeLoaded) {
  try {
    text::platform::open_library("no_such_library_anywhere.so.9");
    FAIL() << "no such library";
  } catch (const std::runtime_error& error) {
    // Loader messages differ between systems, so only the library's name is looked for.
    EXPECT_NE(std::string(error.what()).find("no_such_library_anywhere.so.9"), std::string::npos)
        << error.what();
  }
}

TEST(SetEnvironmentDefault, SetsOnlyWhatTheCallerLeftUnset) {
  const char* name = "TEXT_PLATFORM_TEST_DEFAULT";
  // The first call shows the default being set, which needs the variable to be unset beforehand;
  // the second must leave "first" in place.
  text::platform::set_environment_default(name, "first");
  ASSERT_NE(std::getenv(name), nullptr);
  EXPECT_EQ(std::string(std::getenv(name)), "first");
  text::platform::set_environment_default(name, "second");
  EXPECT_EQ(std::string(std::getenv(name)), "first");
}

}  // namespace
