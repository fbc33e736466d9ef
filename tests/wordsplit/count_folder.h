// A folder of small word-count files for one test, removed afterwards.
#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>

namespace wordsplit_test {

// The object owns its folder from construction to destruction. It cannot be copied, because the
// first copy to go would delete the files the other still uses.
class CountFolder {
 public:
  CountFolder(std::string_view unigrams, std::string_view bigrams,
              std::string_view words = "aa\nzzz\n") {
    // The counter separates folders made within one process, and the random number those of test
    // processes running side by side.
    static int counter = 0;
    path_ = std::filesystem::temp_directory_path() /
            ("wordsplit_counts_" + std::to_string(std::random_device{}()) + "_" +
             std::to_string(++counter));
    std::filesystem::create_directories(path_);
    write("unigrams.txt", unigrams);
    write("bigrams.txt", bigrams);
    write("words.txt", words);
  }
  ~CountFolder() { std::filesystem::remove_all(path_); }
  CountFolder(const CountFolder&) = delete;
  CountFolder& operator=(const CountFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // The old content is replaced, and the stream closes before the call returns, so a reader sees
  // the whole file. Binary mode keeps line ends as given. It is const because the path does not
  // change, which lets a test rewrite files of a const folder.
  void write(const std::string& name, std::string_view content) const {
    std::ofstream(path_ / name, std::ios::binary) << content;
  }
  void remove(const std::string& name) const { std::filesystem::remove(path_ / name); }

 private:
  std::filesystem::path path_;
};

// The folder scripts/layout fills with the real word counts.
inline std::filesystem::path real_counts() {
  // The path is a macro set by the build, so it is fixed when the test is compiled.
  return WORDSPLIT_COUNTS_DIR;
}
// Tests that need the real counts ask this first and skip themselves when it is false. It looks
// for the unigram file alone.
inline bool have_real_counts() {
  return std::filesystem::exists(real_counts() / "unigrams.txt");
}

}  // namespace wordsplit_test
