// Reading the word-count files: the line format, its errors, and the table they fill.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <utility>

#include "wordsplit/count_file.h"
#include "wordsplit/count_table.h"

namespace {

using wordsplit::CountTable;
using wordsplit::parse_count_lines;

// The brackets make blanks at the ends of a key visible. std::to_string writes six decimals, which
// is why a count of 1e3 is expected as 1000.000000.
std::string to_string(const std::vector<CountTable::Entry>& entries) {
  std::string out;
  for (const auto& e : entries) {
    out += '[';
    out += e.key();
    out += "]=";
    out += std::to_string(e.count);
    out += ' ';
  }
  return out;
}

struct LinesCase {
  std::string_view text, entries;
};
// In the "big" case doubles lie 2048 apart at that size, so 12345678901234567890 cannot be held
// exactly and becomes the nearest one, 722 lower.
const LinesCase kLines[] = {
    {"the\t23135851162\nof\t13151942776\n", "[the]=23135851162.000000 [of]=13151942776.000000 "},
    {"a\t1\r\nb\t2\rc\t3", "[a]=1.000000 [b]=2.000000 [c]=3.000000 "},  // CR LF, lone CR, no end
    {" a b \t5\n", "[ a b ]=5.000000 "},  // the key is kept exactly as written
    {"x\t1e3\ny\t 7 \nz\t1_000\n", "[x]=1000.000000 [y]=7.000000 [z]=1000.000000 "},  // float()
    {"big\t12345678901234567890\n", "[big]=12345678901234567168.000000 "},  // rounded as float()
    {"", ""},
};

TEST(ParseCountLines, ReadsKeysAndCountsAsFloatDoes) {
  for (const auto& c : kLines)
    EXPECT_EQ(to_string(parse_count_lines(c.text, "f")), c.entries) << c.text;
}

struct ErrorCase {
  std::string_view text, message;
};
// An empty line is an error too: it counts as a line and yields one value instead of two. The
// messages quote the count together with its line end, if there is one, and a CR LF has become a
// single line feed by then.
const ErrorCase kErrors[] = {
    {"a\t1\nnotab\n", "not enough values to unpack (expected 2, got 1) ('/d/u.txt', line 2)"},
    {"a\t1\n\nb\t2\n", "not enough values to unpack (expected 2, got 1) ('/d/u.txt', line 2)"},
    {"a\t1\t2\n", "too many values to unpack (expected 2) ('/d/u.txt', line 1)"},
    {"a\tx\n", "could not convert string to float: 'x\\n' ('/d/u.txt', line 1)"},
    {"a\tx", "could not convert string to float: 'x' ('/d/u.txt', line 1)"},
    {"a\t\r\n", "could not convert string to float: '\\n' ('/d/u.txt', line 1)"},
};

// The message must match in full, since it carries the path and the line number, counted from 1.
// ADD_FAILURE lets the remaining cases run when one of them raises nothing.
TEST(ParseCountLines, NamesTheFileAndLineOfABadLine) {
  for (const auto& c : kErrors) {
    try {
      parse_count_lines(c.text, "/d/u.txt");
      ADD_FAILURE() << "no error for " << c.text;
    } catch (const text::ValueError& e) {
      EXPECT_EQ(e.what(), c.message);
    }
  }
}

TEST(SplitLines, CutsWherePythonSplitlinesCuts) {
  // The literal is cut after \x0b and \x85 because a hex escape swallows all hex digits that
  // follow: the "e" and the "f" would otherwise become part of it. CR LF counts as one break,
  // while two line feeds in a row leave an empty line between them.
  const auto lines = wordsplit::split_lines(
      "aa\nb\r\nc\rd\x0b"
      "e\xc2\x85"
      "f\xe2\x80\xa8g\n\nzzz");
  const std::vector<std::string_view> expected = {"aa", "b", "c", "d", "e", "f", "g", "", "zzz"};
  EXPECT_EQ(lines, expected);
}

// Gives each test a folder of its own, created before the test body and deleted with its content
// afterwards, also when the test fails.
class ReadTextFile : public ::testing::Test {
 protected:
  // Named per run: ctest runs the tests of this suite side by side.
  std::filesystem::path dir_ = std::filesystem::temp_directory_path() /
                               ("wordsplit_read_" + std::to_string(std::random_device{}()));
  void SetUp() override { std::filesystem::create_directories(dir_); }
  void TearDown() override { std::filesystem::remove_all(dir_); }
};

TEST_F(ReadTextFile, ReportsAMissingFileAsPythonDoes) {
  const auto path = dir_ / "unigrams.txt";
  try {
    wordsplit::read_text_file(path);
    FAIL();
  } catch (const wordsplit::FileError& e) {
    EXPECT_EQ(e.what(), "[Errno 2] No such file or directory: '" + path.string() + "'");
  }
}

// A FIFO in place of a count file is refused at once: opening it to read would wait for a
// writer for ever. A folder fails as Python's open() fails on one.
TEST_F(ReadTextFile, RefusesWhatIsNoRegularFile) {
  const auto fifo = dir_ / "unigrams.txt";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const auto folder = dir_ / "bigrams.txt";
  std::filesystem::create_directories(folder);
  const std::pair<std::filesystem::path, std::string> cases[] = {
      {fifo, "Not a regular file: '" + fifo.string() + "'"},
      {folder, "[Errno 21] Is a directory: '" + folder.string() + "'"},
  };
  for (const auto& [path, message] : cases) {
    try {
      wordsplit::read_text_file(path);
      ADD_FAILURE() << path;
    } catch (const wordsplit::FileError& e) {
      EXPECT_EQ(e.what(), message);
    }
  }
}

// The byte 0xFF cannot occur in UTF-8 at all. The error must name the file, because the caller
// reads more than one and the bad text alone would not tell which.
TEST_F(ReadTextFile, RefusesBytesThatAreNotUtf8AndNamesTheFile) {
  const auto path = dir_ / "bigrams.txt";
  std::ofstream(path, std::ios::binary) << "ok\t1\nbad\xff\t2\n";
  try {
    wordsplit::read_text_file(path);
    FAIL();
  } catch (const text::ValueError& e) {
    EXPECT_NE(std::string(e.what()).find("'" + path.string() + "' is not valid UTF-8"),
              std::string::npos)
        << e.what();
  }
  // The unnamed stream closes at the end of its statement, so the bytes are in the file before it
  // is read back. Reopening the path replaces the bad content, and the two-byte character must
  // come through unchanged.
  std::ofstream(path, std::ios::binary) << "caf\xc3\xa9\t1\n";
  EXPECT_EQ(wordsplit::read_text_file(path).view(), "caf\xc3\xa9\t1\n");
}

// The keys are slices of one string, so no terminator separates them: "in the", "of the" and "he".
// Looking up "in th" must therefore compare lengths as well as bytes. The second "in the" lies at
// another address, which shows that keys are compared by content; its count 4 replaces 1 and the
// size stays 3.
TEST(CountTable, KeepsTheLaterCountOfARepeatedKey) {
  const std::string keys = "in the of the in";
  CountTable table;
  table.insert_all({CountTable::make_entry(std::string_view(keys).substr(0, 6), 1),
                    CountTable::make_entry(std::string_view(keys).substr(7, 6), 2),
                    CountTable::make_entry(std::string_view(keys).substr(11, 2), 3),
                    CountTable::make_entry("in the", 4)});
  EXPECT_EQ(table.size(), 3u);
  EXPECT_EQ(*table.find("in the"), 4);
  EXPECT_EQ(*table.find("of the"), 2);
  EXPECT_EQ(table.find("in th"), nullptr);
  EXPECT_EQ(table.find(""), nullptr);
}

// A second batch merges into the first, growing the table past its first size.
TEST(CountTable, MergesLaterBatchesAcrossGrowth) {
  // All the strings are in place before an entry is made from them, so the vector no longer grows
  // and moves a string an entry may refer to.
  std::vector<std::string> keys;
  for (int i = 0; i < 5000; ++i) keys.push_back(std::to_string(i) + "w");
  std::vector<CountTable::Entry> first, second;
  for (int i = 0; i < 100; ++i) first.push_back(CountTable::make_entry(keys[i], i));
  // Keys 50 to 99 are in both batches. The second batch gives them negative counts, so a find
  // tells which batch won: 7 keeps 7, 70 ends as -70.
  for (int i = 50; i < 5000; ++i) second.push_back(CountTable::make_entry(keys[i], -i));
  CountTable table;
  table.insert_all(first);
  table.insert_all(second);
  EXPECT_EQ(table.size(), 5000u);
  for (int i = 0; i < 5000; ++i) {
    ASSERT_NE(table.find(keys[i]), nullptr) << keys[i];
    EXPECT_EQ(*table.find(keys[i]), i < 50 ? i : -i) << keys[i];
  }
  EXPECT_EQ(table.find("5000w"), nullptr);
}

// Batch by batch past several growths, each re-placing thousands of keys in a third-full table,
// where their probe runs collide; every key is found with its latest count. Each batch also
// gives new counts to the last keys of the batch before.
TEST(CountTable, FindsEveryKeyAfterGrowingWithThousandsOfKeys) {
  constexpr int kKeys = 12000, kBatch = 500, kRepeated = 50;
  std::vector<std::string> keys;
  // 100003 is prime and greater than both 7919 and kKeys, so the products leave distinct
  // remainders and no key repeats, though their order is scattered: 13 gives 102947, hence
  // "k2944".
  for (int i = 0; i < kKeys; ++i) keys.push_back("k" + std::to_string(i * 7919 % 100003));
  std::vector<double> latest(kKeys);
  CountTable table;
  for (int start = 0; start < kKeys; start += kBatch) {
    std::vector<CountTable::Entry> batch;
    // The batch starting at 500 covers 450 to 999, so its first fifty keys are already in the
    // table. The max keeps the first batch from starting below 0.
    for (int i = std::max(0, start - kRepeated); i < start + kBatch; ++i) {
      // The count depends on the batch as well as on the key: key 450 gets 450 in the first batch
      // and 950 in the second, so a stale count is noticed.
      latest[i] = start + i;
      batch.push_back(CountTable::make_entry(keys[i], latest[i]));
    }
    table.insert_all(std::move(batch));
  }
  EXPECT_EQ(table.size(), std::size_t{kKeys});
  // Losses are counted and reported once, since a broken growth step could lose thousands of keys.
  int lost = 0;
  for (int i = 0; i < kKeys; ++i) {
    const double* count = table.find(keys[i]);
    if (count == nullptr || *count != latest[i]) ++lost;
  }
  EXPECT_EQ(lost, 0) << "of " << kKeys << " keys";
}

}  // namespace
