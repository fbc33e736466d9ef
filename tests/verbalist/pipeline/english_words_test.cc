// Finding and reading the English word list, from a folder or a zip archive.
#include <gtest/gtest.h>
#include <zip.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include "text/platform/program_dir.h"
#include "verbalist/tokenize_text_english/english_words.h"

namespace verbalist {
namespace {

namespace fs = std::filesystem;

// Checks that the word list holds the right words whichever way it is looked up, and that it is
// found in the right folder. The first tests build EnglishWords straight from a string and need no
// disk. Those on this fixture lay out small data folders under root_, as a plain file or a zip
// archive, and pass them to load_english_words in a chosen order. The last test reads the search
// path itself, setting NLTK_DATA for the whole process while it does so.
class WordListFolders : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps apart tests run side by side in several processes, the test name those
    // run in one.
    root_ = fs::temp_directory_path() /
            ("verbalist_words_" + std::to_string(getpid()) + "_" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A run that was killed may have left a folder of the same name.
    fs::remove_all(root_);
    fs::create_directories(root_);
  }
  void TearDown() override { fs::remove_all(root_); }

  fs::path folder(const std::string& name) {
    fs::create_directories(root_ / name);
    return root_ / name;
  }
  static void write(const fs::path& path, const std::string& content) {
    fs::create_directories(path.parent_path());
    // The unnamed stream closes at the end of the statement, so the content is on disk before a
    // test loads it.
    std::ofstream(path, std::ios::binary) << content;
  }
  // Returns void because the ASSERT macros need it; a failed one leaves only this helper, not the
  // calling test.
  static void write_zip(const fs::path& path, const std::string& member, const std::string& list) {
    fs::create_directories(path.parent_path());
    int error = 0;
    zip_t* archive = zip_open(path.string().c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(archive, nullptr);
    // The last argument 0 leaves the buffer with the caller. libzip reads it only in zip_close, so
    // `list` must live until then.
    zip_source_t* source = zip_source_buffer(archive, list.data(), list.size(), 0);
    ASSERT_GE(zip_file_add(archive, member.c_str(), source, ZIP_FL_OVERWRITE), 0);
    ASSERT_EQ(zip_close(archive), 0);
  }

  fs::path root_;
};

TEST(EnglishWords, HoldsOneWordALine) {
  // Four words: the second "hello" and the empty lines do not count, "world" loses its carriage
  // return, and "last" needs no line break.
  const EnglishWords words("hello\nworld\r\n\n\nUS\nhello\nlast");
  EXPECT_EQ(words.size(), 4u);
  for (auto w : {"hello", "world", "US", "last"}) EXPECT_TRUE(words.contains(w)) << w;
  for (auto w : {"", "hell", "world\r", "us", "hello\nworld"}) EXPECT_FALSE(words.contains(w)) << w;
  EXPECT_FALSE(EnglishWords("").contains("a"));
}

// The first look-ups search the list, later ones use its index: both answer alike.
TEST(EnglishWords, AnswersAlikeBySearchAndByIndex) {
  // One carriage return is cut from the end of a line, no more: "r\r\r" is held as "r\r", and a
  // line of "\r" alone counts as empty.
  const std::string list = "hello\nworld\r\n\n\r\nUS\nr\r\r\nhello\nlast\r";
  const std::pair<const char*, bool> cases[] = {
      {"hello", true},         {"world", true}, {"US", true},       {"last", true},
      {"r\r", true},           {"", false},     {"\r", false},      {"world\r", false},
      {"last\r", false},       {"us", false},   {"ell", false},     {"orld", false},
      {"hello\nworld", false}, {"r", false},    {"hello\n", false},
  };
  const EnglishWords indexed(list);
  EXPECT_EQ(indexed.size(), 5u);
  const EnglishWords one_after_another(list);
  // A fresh object sees a single look-up, while `one_after_another` takes them all in turn and so
  // passes from search to index.
  for (const auto& [word, held] : cases) {
    EXPECT_EQ(EnglishWords(list).contains(word), held) << "by search: " << word;
    EXPECT_EQ(indexed.contains(word), held) << "by index: " << word;
    EXPECT_EQ(one_after_another.contains(word), held) << "in turn: " << word;
  }
}

// A long list, sorted but for a few lines: a search finds the sorted words where they stand
// and the others anywhere, as the index does.
TEST(EnglishWords, FindsWordsOutOfOrderInALongList) {
  std::string list;
  // Six digits throughout keep the words in byte order; every seventh line, from the first on,
  // ends in "\r\n".
  for (int i = 0; i < 30000; ++i)
    list += "Word" + std::to_string(100000 + i) + (i % 7 ? "\n" : "\r\n");
  // "zebra" sorts after all the lines that follow it.
  list = "zebra\n" + list + "aardvark\nmiddle\nword1";
  const EnglishWords indexed(list);
  for (const std::string word :
       {"Word100000", "Word100007", "Word115000", "Word129999", "zebra", "aardvark", "middle",
        "word1", "Word1", "word115000", "Word130000", "Word11500", "Word115000\r", "zebr"}) {
    EXPECT_EQ(EnglishWords(list).contains(word), indexed.contains(word)) << word;
  }
  // Fixed answers, since the loop above shows only that both ways agree.
  EXPECT_TRUE(EnglishWords(list).contains("Word115003"));
  EXPECT_FALSE(EnglishWords(list).contains("word115003"));
}

TEST_F(WordListFolders, TakesTheFirstFolderThatHoldsAList) {
  const fs::path empty = folder("empty"), zipped = folder("zipped"), plain = folder("plain");
  write_zip(zipped / "corpora" / "words.zip", "words/en", "zipped\nword\n");
  write(plain / "corpora" / "words" / "en", "plain\nword\n");

  // A folder without a list is passed over, as is one that does not exist in the second call.
  const EnglishWords from_zip = load_english_words({empty, zipped, plain});
  EXPECT_TRUE(from_zip.contains("zipped"));
  EXPECT_FALSE(from_zip.contains("plain"));
  const EnglishWords from_folder = load_english_words({root_ / "missing", plain, zipped});
  EXPECT_TRUE(from_folder.contains("plain"));
}

TEST_F(WordListFolders, ReportsAListThatCannotBeHad) {
  EXPECT_THROW(load_english_words({}), WordListError);
  try {
    load_english_words({folder("nothing_here")});
    FAIL() << "no list to find";
  } catch (const WordListError& error) {
    EXPECT_EQ(error.kind(), "LookupError");
    EXPECT_NE(std::string(error.what()).find("nothing_here"), std::string::npos) << error.what();
  }
  // A sound archive, but without the member words/en.
  const fs::path wrong_member = folder("wrong_member");
  write_zip(wrong_member / "corpora" / "words.zip", "words/fr", "mot\n");
  EXPECT_THROW(load_english_words({wrong_member}), WordListError);
  const fs::path broken = folder("broken");
  write(broken / "corpora" / "words.zip", "this is no zip archive");
  EXPECT_THROW(load_english_words({broken}), WordListError);
}

// Expects loading from `folder` to fail with a WordListError whose message holds each part.
void expect_refused(const fs::path& folder, std::initializer_list<std::string> parts) {
  try {
    load_english_words({folder});
    ADD_FAILURE() << "no error from " << folder;
  } catch (const WordListError& error) {
    for (const std::string& part : parts) {
      EXPECT_NE(std::string(error.what()).find(part), std::string::npos) << error.what();
    }
  }
}

// A list far larger than any word list is refused before it is read, and an archive entry
// before memory is taken for the size it declares: that size may be a lie or a zip bomb.
TEST_F(WordListFolders, RefusesAListLargerThanAnyWordList) {
  const fs::path sparse = folder("sparse") / "corpora" / "words" / "en";
  write(sparse, "word\n");
  fs::resize_file(sparse, (64u << 20) + 1);
  expect_refused(folder("sparse"), {sparse.string(), "67108865 bytes, more than the 64 MiB"});

  // A stored entry whose sizes, in its local header and in the central directory, are patched
  // to 3.9 GiB.
  const fs::path zipped = folder("zipped") / "corpora" / "words.zip";
  write_zip(zipped, "words/en", "word\n");
  std::string archive;
  {
    std::ifstream in(zipped, std::ios::binary);
    archive.assign(std::istreambuf_iterator<char>(in), {});
  }
  const std::uint32_t declared = 0xF9000000u;
  auto patch = [&](std::size_t at) {
    for (int i = 0; i < 4; ++i) archive[at + i] = static_cast<char>(declared >> (8 * i));
  };
  ASSERT_EQ(archive.compare(0, 4, "PK\3\4"), 0);
  patch(22);
  const std::size_t central = archive.find("PK\1\2");
  ASSERT_NE(central, std::string::npos);
  patch(central + 24);
  write(zipped, archive);
  expect_refused(folder("zipped"), {zipped.string(), "its words/en holds 4177526784 bytes"});
}

// Empty lines take no room in the index; a list of more lines than any word list has is
// refused before its index is built, which would take 16 bytes a line.
TEST_F(WordListFolders, IndexesWordsOnlyAndRefusesAListOfTooManyLines) {
  const fs::path blank = folder("blank") / "corpora" / "words" / "en";
  write(blank, std::string(1'000'000, '\n') + "word\r\n\n");
  const EnglishWords sparse = load_english_words({folder("blank")});
  EXPECT_EQ(sparse.size(), 1u);
  EXPECT_TRUE(sparse.contains("word"));

  const fs::path lines = folder("lines") / "corpora" / "words" / "en";
  write(lines, std::string(3'999'999, '\n') + "word");
  const EnglishWords at_most = load_english_words({folder("lines")});
  EXPECT_EQ(at_most.size(), 1u);
  write(lines, std::string(4'000'000, '\n') + "word");
  const EnglishWords too_many = load_english_words({folder("lines")});
  // A few look-ups are searches and need no index.
  EXPECT_TRUE(too_many.contains("word"));
  try {
    for (int i = 0; i < 8; ++i) too_many.contains("word");
    ADD_FAILURE() << "the index of a list of too many lines was built";
  } catch (const WordListError& error) {
    EXPECT_NE(std::string(error.what()).find(lines.string() + " has more than 4000000 lines"),
              std::string::npos)
        << error.what();
  }
}

// The zip library keeps every entry of an archive's directory: the count the archive's end
// record declares is checked before the library is given it.
TEST_F(WordListFolders, RefusesAnArchiveOfTooManyEntries) {
  const fs::path zipped = folder("zipped") / "corpora" / "words.zip";
  write_zip(zipped, "words/en", "word\n");
  std::string archive;
  {
    std::ifstream in(zipped, std::ios::binary);
    archive.assign(std::istreambuf_iterator<char>(in), {});
  }
  auto number = [](std::uint64_t value, int width) {
    std::string bytes;
    for (int i = 0; i < width; ++i) bytes += static_cast<char>(value >> (8 * i));
    return bytes;
  };
  // The 16-bit count at its largest: still within the cap, and the library has its say.
  const std::size_t end = archive.rfind("PK\5\6");
  ASSERT_NE(end, std::string::npos);
  std::string wide = archive;
  wide.replace(end + 8, 4, number(0xFFFF, 2) + number(0xFFFF, 2));
  write(zipped, wide);
  EXPECT_THROW(load_english_words({folder("zipped")}), WordListError);

  // A zip64 end record before the end record, as large archives have, declaring 100,001.
  const std::string zip64_record = "PK\6\6" + number(44, 8) + number(45, 2) + number(45, 2) +
                                   number(0, 8) + number(100'001, 8) + number(100'001, 8) +
                                   number(0, 8) + number(0, 8);
  const std::string locator = "PK\6\7" + number(0, 4) + number(end, 8) + number(1, 4);
  wide.insert(end, zip64_record + locator);
  write(zipped, wide);
  expect_refused(folder("zipped"),
                 {zipped.string(), "it declares 100001 entries, more than the 100000"});
}

// A FIFO or a folder where the list should be is an error naming it, never waited on or
// passed over.
TEST_F(WordListFolders, RefusesAListThatIsNoRegularFile) {
  const fs::path fifo = folder("fifo") / "corpora" / "words" / "en";
  fs::create_directories(fifo.parent_path());
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  expect_refused(folder("fifo"), {fifo.string() + ": not a regular file"});

  const fs::path zip_fifo = folder("zip_fifo") / "corpora" / "words.zip";
  fs::create_directories(zip_fifo.parent_path());
  ASSERT_EQ(mkfifo(zip_fifo.c_str(), 0600), 0);
  expect_refused(folder("zip_fifo"), {zip_fifo.string() + ": not a regular file"});

  const fs::path directory = folder("directory") / "corpora" / "words" / "en";
  fs::create_directories(directory);
  expect_refused(folder("directory"), {directory.string()});
}

TEST(WordListSearchPath, ListsTheDataFoldersInOrder) {
  const char* saved = std::getenv("NLTK_DATA");
  // Copied, because setenv may invalidate the pointer from getenv.
  const std::string restore = saved ? saved : "";
  setenv("NLTK_DATA", "/first::/second", 1);
  const auto folders = word_list_search_path();
  // Restored before the first ASSERT, which could leave the test early.
  if (saved) {
    setenv("NLTK_DATA", restore.c_str(), 1);
  } else {
    unsetenv("NLTK_DATA");
  }
  // Two folders from the variable and three beside the program; a home folder comes on top. The
  // empty entry between the colons gives none.
  ASSERT_GE(folders.size(), 5u);
  EXPECT_EQ(folders[0], fs::path("/first"));
  EXPECT_EQ(folders[1], fs::path("/second"));
  const fs::path installation = text::platform::program_dir();
  auto at = [&](const fs::path& p) { return std::find(folders.begin(), folders.end(), p); };
  ASSERT_NE(at(installation / "nltk_data"), folders.end());
  EXPECT_LT(at(installation / "nltk_data"), at(installation / "share" / "nltk_data"));
  EXPECT_LT(at(installation / "share" / "nltk_data"), at(installation / "lib" / "nltk_data"));
  if (auto home = text::platform::home_dir()) {
    EXPECT_EQ(folders[2], *home / "nltk_data");
  }
}

}  // namespace
}  // namespace verbalist
