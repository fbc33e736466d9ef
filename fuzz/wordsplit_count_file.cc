// wordsplit's count-file reader: arbitrary bytes as the unigram file, loaded beside small
// bigram and word files, whole and filtered to one text's words, then used to segment.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "text/errors.h"
#include "wordsplit/segmenter.h"

namespace {

namespace fs = std::filesystem;

// One folder per fuzzing process, holding the fixed files and the input as unigrams.txt;
// removed when the process ends.
class CountFolder {
 public:
  CountFolder()
      : path_(fs::temp_directory_path() / ("fuzz_wordsplit_counts_" + std::to_string(getpid()))) {
    fs::create_directories(path_);
    for (const char* name : {"bigrams.txt", "words.txt"}) {
      fs::copy_file(fs::path(WORDSPLIT_FUZZ_COUNTS) / name, path_ / name,
                    fs::copy_options::overwrite_existing);
    }
  }
  ~CountFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  CountFolder(const CountFolder&) = delete;
  CountFolder& operator=(const CountFolder&) = delete;

  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

const fs::path& folder() {
  static const CountFolder counts;
  return counts.path();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::ofstream(folder() / "unigrams.txt", std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  for (const bool filtered : {false, true}) {
    try {
      wordsplit::Segmenter segmenter;
      const std::string text = "thisisatestofthe counts";
      if (filtered) {
        segmenter.load(folder(), wordsplit::Segmenter::clean(text));
      } else {
        segmenter.load(folder());
      }
      segmenter.segment(text);
    } catch (const text::Error&) {
      // A malformed file is reported; only a crash or a sanitizer report is a finding.
    }
  }
  return 0;
}
