// Finding and reading the English word list. The list has about a quarter of a million words
// and is needed at most once a run, so it is read in one piece and indexed in place: one pass
// over the buffer, no copy of any word. Tested by tests/verbalist/pipeline/english_words_test.cc.
#include "verbalist/tokenize_text_english/english_words.h"

#include <zip.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>

#include "text/platform/program_dir.h"

namespace verbalist {
namespace {

std::uint64_t hash_word(std::string_view word) {
  std::uint64_t h = 14695981039346656037ull;  // FNV-1a
  for (unsigned char c : word) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return h ^ (h >> 29);
}

std::optional<std::string> read_whole_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream content;
  content << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return std::move(content).str();
}

struct ZipCloser {
  void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct ZipFileCloser {
  void operator()(zip_file_t* file) const { zip_fclose(file); }
};

// The member words/en of the archive held in `archive_bytes`.
std::string read_zipped_list(const std::string& archive_bytes, const std::filesystem::path& path) {
  auto fail = [&](const std::string& why) -> WordListError {
    return WordListError("cannot read the English word list " + path.string() + ": " + why);
  };
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* source =
      zip_source_buffer_create(archive_bytes.data(), archive_bytes.size(), 0, &error);
  if (source == nullptr) throw fail(zip_error_strerror(&error));
  std::unique_ptr<zip_t, ZipCloser> archive(zip_open_from_source(source, ZIP_RDONLY, &error));
  if (!archive) {
    zip_source_free(source);
    const std::string why = zip_error_strerror(&error);
    zip_error_fini(&error);
    throw fail(why);
  }
  zip_error_fini(&error);
  const zip_int64_t index = zip_name_locate(archive.get(), "words/en", 0);
  if (index < 0) throw fail("it holds no words/en");
  zip_stat_t stat;
  zip_stat_init(&stat);
  if (zip_stat_index(archive.get(), index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE)) {
    throw fail(zip_strerror(archive.get()));
  }
  std::unique_ptr<zip_file_t, ZipFileCloser> member(zip_fopen_index(archive.get(), index, 0));
  if (!member) throw fail(zip_strerror(archive.get()));
  std::string list(stat.size, '\0');
  const zip_int64_t got = zip_fread(member.get(), list.data(), list.size());
  if (got < 0 || static_cast<zip_uint64_t>(got) != stat.size) throw fail("a short read");
  return list;
}

// The list held in data folder `folder`, or nothing when the folder has none.
std::optional<std::string> list_in_folder(const std::filesystem::path& folder) {
  std::error_code ec;
  const auto plain = folder / "corpora" / "words" / "en";
  if (std::filesystem::is_regular_file(plain, ec)) {
    auto list = read_whole_file(plain);
    if (!list) throw WordListError("cannot read the English word list " + plain.string());
    return list;
  }
  const auto zipped = folder / "corpora" / "words.zip";
  if (std::filesystem::is_regular_file(zipped, ec)) {
    auto archive = read_whole_file(zipped);
    if (!archive) throw WordListError("cannot read the English word list " + zipped.string());
    return read_zipped_list(*archive, zipped);
  }
  return std::nullopt;
}

}  // namespace

EnglishWords::EnglishWords(std::string list) : buffer_(std::move(list)) {
  if (buffer_.size() > UINT32_MAX) throw WordListError("the English word list is too large");
  // At most half the slots are used, so that a probe ends soon.
  const std::size_t lines = std::count(buffer_.begin(), buffer_.end(), '\n') + 1;
  std::size_t capacity = 16;
  while (capacity < 2 * lines) capacity *= 2;
  slots_.resize(capacity);
  const std::size_t mask = capacity - 1;
  std::size_t start = 0;
  while (start < buffer_.size()) {
    std::size_t end = buffer_.find('\n', start);
    if (end == std::string::npos) end = buffer_.size();
    std::size_t stop = end;
    if (stop > start && buffer_[stop - 1] == '\r') --stop;
    const std::string_view word(buffer_.data() + start, stop - start);
    if (!word.empty()) {
      for (std::size_t i = hash_word(word) & mask;; i = (i + 1) & mask) {
        Slot& slot = slots_[i];
        if (slot.length == 0) {
          slot = {static_cast<std::uint32_t>(start), static_cast<std::uint32_t>(word.size())};
          ++count_;
          break;
        }
        if (word_at(slot) == word) break;
      }
    }
    start = end + 1;
  }
}

bool EnglishWords::contains(std::string_view word) const {
  if (word.empty()) return false;
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t i = hash_word(word) & mask;; i = (i + 1) & mask) {
    const Slot& slot = slots_[i];
    if (slot.length == 0) return false;
    if (word_at(slot) == word) return true;
  }
}

std::vector<std::filesystem::path> word_list_search_path() {
  std::vector<std::filesystem::path> folders;
#ifdef _WIN32
  constexpr char kListSeparator = ';';
#else
  constexpr char kListSeparator = ':';
#endif
  if (const char* listed = std::getenv("NLTK_DATA")) {
    std::string_view rest(listed);
    while (!rest.empty()) {
      const std::size_t cut = rest.find(kListSeparator);
      const std::string_view folder = rest.substr(0, cut);
      if (!folder.empty()) folders.emplace_back(std::string(folder));
      if (cut == std::string_view::npos) break;
      rest.remove_prefix(cut + 1);
    }
  }
  if (auto home = text::platform::home_dir()) folders.push_back(*home / "nltk_data");
  const std::filesystem::path installation = text::platform::program_dir();
  folders.push_back(installation / "nltk_data");
  folders.push_back(installation / "share" / "nltk_data");
  folders.push_back(installation / "lib" / "nltk_data");
  if (auto app_data = text::platform::app_data_dir()) folders.push_back(*app_data / "nltk_data");
#ifdef _WIN32
  folders.emplace_back("C:\\nltk_data");
  folders.emplace_back("D:\\nltk_data");
  folders.emplace_back("E:\\nltk_data");
#endif
  return folders;
}

EnglishWords load_english_words(const std::vector<std::filesystem::path>& folders) {
  for (const auto& folder : folders) {
    if (auto list = list_in_folder(folder)) return EnglishWords(std::move(*list));
  }
  std::string searched;
  for (const auto& folder : folders) searched += "\n  " + folder.string();
  throw WordListError(
      "the English word list corpora/words (or corpora/words.zip) was not found in any of these "
      "folders:" +
      searched);
}

const EnglishWords& english_words() {
  static const EnglishWords words = load_english_words(word_list_search_path());
  return words;
}

}  // namespace verbalist
