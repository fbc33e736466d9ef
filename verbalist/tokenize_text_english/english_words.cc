// Finding and reading the English word list. The list has about a quarter of a million words
// and a run asks it a few words at most, so its file is mapped in one piece (a zipped list is
// unpacked into memory); a few look-ups search it, and more index it in place: one pass over
// the buffer, no copy of any word. Tested by tests/verbalist/pipeline/english_words_test.cc.
#include "verbalist/tokenize_text_english/english_words.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>
#include <stdexcept>

#include "text/platform/path_syntax.h"
#include "text/platform/program_dir.h"
#include "verbalist/tokenize_text_english/zip_directory.h"
#include "verbalist/tokenize_text_english/zip_library.h"

namespace verbalist {
namespace {

// A hash that takes eight bytes a step: the list is hashed once as a whole at load time.
std::uint64_t hash_word(std::string_view word) {
  std::uint64_t h = 0x9E3779B97F4A7C15ull ^ word.size();
  const char* p = word.data();
  std::size_t left = word.size();
  while (left > 0) {
    std::uint64_t chunk = 0;
    const std::size_t take = left < 8 ? left : 8;
    std::memcpy(&chunk, p, take);
    h = (h ^ chunk) * 0xBF58476D1CE4E5B9ull;
    h ^= h >> 31;
    p += take;
    left -= take;
  }
  h *= 0x94D049BB133111EBull;
  return h ^ (h >> 32);
}

struct LineFeeds {
  std::size_t all = 0;
  std::size_t doubled = 0;  // those right after another line feed
};

// A path as UTF-8 text for messages (path::string() would use the Windows code page).
std::string shown(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

// The most a word list may hold, plain or unpacked: far above the quarter of a million words
// (2.5 MB) of the real list, and far below what a run can afford to read or allocate.
constexpr std::uint64_t kLargestList = 64ull << 20;

// The most entries a zipped list may hold: the library keeps about 350 bytes for each. The
// list's archive holds a handful.
constexpr std::uint64_t kMostArchiveEntries = 100'000;

WordListError unreadable(const std::filesystem::path& path, const std::string& why) {
  return WordListError("cannot read the English word list " + shown(path) + ": " + why);
}

std::string too_large(std::uint64_t size) {
  return std::to_string(size) + " bytes, more than the " + std::to_string(kLargestList >> 20) +
         " MiB a word list may hold";
}

// The file at `path` mapped, or WordListError naming it: it is missing, unreadable, not a
// regular file (a FIFO is never waited on) or larger than a word list can be.
text::platform::MappedFile map_list_file(const std::filesystem::path& path) {
  std::error_code error;
  auto file = text::platform::MappedFile::open(path, text::platform::MappedFile::Reading::in_parts,
                                               error, kLargestList);
  if (error == std::errc::file_too_large) {
    std::error_code ignored;
    throw unreadable(path, "it holds " + too_large(std::filesystem::file_size(path, ignored)));
  }
  if (!file) throw unreadable(path, error.message());
  return std::move(*file);
}

struct ZipCloser {
  void operator()(zip_t* archive) const { zip::library().discard(archive); }
};
struct ZipFileCloser {
  void operator()(zip_file_t* file) const { zip::library().file_close(file); }
};

// The member words/en of the archive held in `archive_bytes`. Its size as the archive
// declares it is checked before anything is allocated for it; the library reads no more.
std::string read_zipped_list(std::string_view archive_bytes, const std::filesystem::path& path) {
  auto fail = [&](const std::string& why) { return unreadable(path, why); };
  const zip::Calls* calls = nullptr;
  try {
    calls = &zip::library();
  } catch (const std::runtime_error& error) {
    throw fail(error.what());
  }
  const zip::Calls& z = *calls;
  zip_error_t error;
  const std::optional<std::uint64_t> entries = zip::declared_entry_count(archive_bytes);
  if (entries && *entries > kMostArchiveEntries) {
    throw fail("it declares " + std::to_string(*entries) + " entries, more than the " +
               std::to_string(kMostArchiveEntries) + " an archive of a word list may hold");
  }
  z.error_init(&error);
  zip_source_t* source =
      z.source_buffer_create(archive_bytes.data(), archive_bytes.size(), 0, &error);
  if (source == nullptr) throw fail(z.error_strerror(&error));
  std::unique_ptr<zip_t, ZipCloser> archive(z.open_from_source(source, ZIP_RDONLY, &error));
  if (!archive) {
    z.source_free(source);
    const std::string why = z.error_strerror(&error);
    z.error_fini(&error);
    throw fail(why);
  }
  z.error_fini(&error);
  const zip_int64_t index = z.name_locate(archive.get(), "words/en", 0);
  if (index < 0) throw fail("it holds no words/en");
  zip_stat_t stat;
  z.stat_init(&stat);
  if (z.stat_index(archive.get(), index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE)) {
    throw fail(z.archive_strerror(archive.get()));
  }
  if (stat.size > kLargestList) throw fail("its words/en holds " + too_large(stat.size));
  std::unique_ptr<zip_file_t, ZipFileCloser> member(z.fopen_index(archive.get(), index, 0));
  if (!member) throw fail(z.archive_strerror(archive.get()));
  std::string list(stat.size, '\0');
  const zip_int64_t got = z.file_read(member.get(), list.data(), list.size());
  if (got < 0 || static_cast<zip_uint64_t>(got) != stat.size) throw fail("a short read");
  return list;
}

// The list held in data folder `folder`, or nothing when the folder has none. A plain list is
// mapped, not read: a line's few look-ups touch little of it. Anything at either place that is
// not a readable list is an error, not a reason to look further.
std::optional<EnglishWords> list_in_folder(const std::filesystem::path& folder) {
  std::error_code ec;
  const auto plain = folder / "corpora" / "words" / "en";
  if (std::filesystem::exists(plain, ec)) {
    return EnglishWords(map_list_file(plain), "the English word list " + shown(plain));
  }
  const auto zipped = folder / "corpora" / "words.zip";
  if (std::filesystem::exists(zipped, ec)) {
    const text::platform::MappedFile archive = map_list_file(zipped);
    return EnglishWords(read_zipped_list(archive.bytes(), zipped),
                        "the English word list " + shown(zipped));
  }
  return std::nullopt;
}

// The line feeds of `list`, and how many of them follow another (each closes an empty line).
// Plain loops over the bytes, which the compiler runs many bytes at a time: the count runs on
// the first look-ups of a short run.
LineFeeds count_line_feeds(std::string_view list) {
  if (list.empty()) return {};
  const auto* bytes = reinterpret_cast<const unsigned char*>(list.data());
  std::size_t all = bytes[0] == '\n', doubled = 0;
  for (std::size_t i = 1; i < list.size(); ++i) {
    const bool line_feed = bytes[i] == '\n';
    all += line_feed;
    doubled += static_cast<std::size_t>(line_feed & (bytes[i - 1] == '\n'));
  }
  return {all, doubled};
}

// Out of line, so that the index's loop is compiled as tightly as without it.
[[noreturn, gnu::cold, gnu::noinline]] void throw_too_many_lines(const std::string& name) {
  throw WordListError(name + " has more than " + std::to_string(EnglishWords::kMostLines) +
                      " lines, the most a word list may have");
}

}  // namespace

EnglishWords::EnglishWords(std::string list, std::string name)
    : owned_(std::move(list)), name_(std::move(name)) {
  if (all().size() > UINT32_MAX) throw WordListError(name_ + " is too large");
}

EnglishWords::EnglishWords(text::platform::MappedFile list, std::string name)
    : mapped_(std::move(list)), name_(std::move(name)) {
  if (all().size() > UINT32_MAX) throw WordListError(name_ + " is too large");
}

bool EnglishWords::contains(std::string_view word) const {
  if (word.empty() || word.size() > kLongestWord) return false;
  if (slots_.empty() && searches_ < kSearchesBeforeIndex) {
    ++searches_;
    return is_line(word);
  }
  return indexed_contains(word);
}

std::size_t EnglishWords::size() const {
  if (slots_.empty()) build_index();
  return count_;
}

// Whether `word` is a line of the buffer, as the index would hold it: a line is a word less
// one final "\r".
bool EnglishWords::is_line(std::string_view word) const {
  if (word.find('\n') != std::string_view::npos) return false;
  const std::string_view list = all();
  // `word` stands at `start`, where a line begins: is it that line's word?
  auto ends_line = [&](std::size_t start) {
    const std::size_t end = start + word.size();
    if (end == list.size() || list[end] == '\n') return !word.ends_with('\r');
    return list[end] == '\r' && (end + 1 == list.size() || list[end + 1] == '\n');
  };
  if (list.starts_with(word) && ends_line(0)) return true;
  const std::string needle = "\n" + std::string(word);
  // Every line of `list` from `first` on that begins within [first, last).
  auto found_within = [&](std::size_t first, std::size_t last) {
    for (std::size_t from = first;;) {
      const std::size_t at =
          text::platform::find_bytes(list.substr(from, last + needle.size() - from), needle);
      if (at == std::string_view::npos) return false;
      if (ends_line(from + at + 1)) return true;
      from += at + 1;
    }
  };
  const auto [first, last] = sorted_place(word);
  return found_within(first, last) || found_within(0, list.size());
}

// Lists are mostly sorted, ignoring case: a binary search over the lines tells where `word`
// would stand, so that a word of the list is most often found by searching a few lines there.
// The order is never relied on: a word not found there is looked for in the whole list.
std::pair<std::size_t, std::size_t> EnglishWords::sorted_place(std::string_view word) const {
  constexpr std::size_t kWindow = 4096;
  const std::string_view list = all();
  auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
  auto before_word = [&](std::string_view line) {
    return std::lexicographical_compare(line.begin(), line.end(), word.begin(), word.end(),
                                        [&](char a, char b) { return lower(a) < lower(b); });
  };
  std::size_t lo = 0, hi = list.size();
  while (hi - lo > kWindow) {
    const std::size_t mid = lo + (hi - lo) / 2;
    const std::size_t line_feed = list.find('\n', mid);
    if (line_feed == std::string_view::npos || line_feed + 1 >= hi) {
      hi = mid;
      continue;
    }
    const std::size_t start = line_feed + 1;
    const std::string_view line = list.substr(start, list.find('\n', start) - start);
    if (before_word(line)) {
      lo = start;
    } else {
      hi = start;
    }
  }
  // The line feed before `lo` starts the window; a line beginning at `hi` is taken too.
  return {lo > 0 ? lo - 1 : 0, std::min(hi + 1, list.size())};
}

void EnglishWords::build_index() const {
  const std::string_view list = all();
  // The index takes 16 bytes a word: a list of millions of lines is no word list, and its
  // index would cost more than the run.
  const LineFeeds line_feeds = count_line_feeds(list);
  if (line_feeds.all + (!list.empty() && !list.ends_with('\n')) > kMostLines) {
    throw_too_many_lines(name_);
  }
  // Empty lines take no slot. A line of a lone "\r" or one too long to be a word is counted
  // though it is skipped too: the index is then a little larger than it needs to be.
  const std::size_t words = line_feeds.all + 1 - line_feeds.doubled;
  // At most half the slots are used, so that a probe ends soon.
  std::size_t capacity = 16;
  while (capacity < 2 * words) capacity *= 2;
  slots_.resize(capacity);

  // Words are hashed a batch at a time and their slots fetched ahead, so that the table's
  // cache misses overlap instead of coming one after the other.
  struct Pending {
    std::uint32_t offset;
    std::uint16_t length;
    std::uint64_t hash;
  };
  constexpr std::size_t kBatch = 16;
  Pending batch[kBatch];
  std::size_t pending = 0;
  std::size_t start = 0;
  while (start < list.size() || pending > 0) {
    if (start < list.size()) {
      std::size_t end = list.find('\n', start);
      if (end == std::string_view::npos) end = list.size();
      std::size_t stop = end;
      if (stop > start && list[stop - 1] == '\r') --stop;
      const std::string_view word(list.data() + start, stop - start);
      if (!word.empty() && word.size() <= kLongestWord) {
        const std::uint64_t h = hash_word(word);
        __builtin_prefetch(&slots_[h & (capacity - 1)], 1);
        batch[pending++] = {static_cast<std::uint32_t>(start),
                            static_cast<std::uint16_t>(word.size()), h};
      }
      start = end + 1;
      if (pending < kBatch && start < list.size()) continue;
    }
    for (std::size_t k = 0; k < pending; ++k)
      insert(batch[k].offset, batch[k].length, batch[k].hash);
    pending = 0;
  }
}

void EnglishWords::insert(std::uint32_t offset, std::uint16_t length, std::uint64_t hash) const {
  const std::size_t mask = slots_.size() - 1;
  const auto tag = static_cast<std::uint16_t>(hash >> 48);
  const Slot fresh = {offset, length, tag};
  for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
    Slot& slot = slots_[i];
    if (slot.length == 0) {
      slot = fresh;
      ++count_;
      return;
    }
    if (slot.tag == tag && word_at(slot) == word_at(fresh)) return;  // a repeated line
  }
}

bool EnglishWords::indexed_contains(std::string_view word) const {
  if (slots_.empty()) build_index();
  const std::uint64_t h = hash_word(word);
  const auto tag = static_cast<std::uint16_t>(h >> 48);
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t i = h & mask;; i = (i + 1) & mask) {
    const Slot& slot = slots_[i];
    if (slot.length == 0) return false;
    if (slot.tag == tag && word_at(slot) == word) return true;
  }
}

std::vector<std::filesystem::path> word_list_search_path() {
  std::vector<std::filesystem::path> folders = text::platform::folders_listed_in("NLTK_DATA");
  if (auto home = text::platform::home_dir()) folders.push_back(*home / "nltk_data");
  const std::filesystem::path installation = text::platform::program_dir();
  folders.push_back(installation / "nltk_data");
  folders.push_back(installation / "share" / "nltk_data");
  folders.push_back(installation / "lib" / "nltk_data");
  if (auto app_data = text::platform::app_data_dir()) folders.push_back(*app_data / "nltk_data");
  // Where drives exist, the data may also be at the root of one of the first three.
  if (text::platform::has_drive_letters()) {
    for (const char* folder : {"C:\\nltk_data", "D:\\nltk_data", "E:\\nltk_data"}) {
      folders.emplace_back(folder);
    }
  }
  return folders;
}

EnglishWords load_english_words(const std::vector<std::filesystem::path>& folders) {
  for (const auto& folder : folders) {
    if (auto list = list_in_folder(folder)) return std::move(*list);
  }
  std::string searched;
  for (const auto& folder : folders) searched += "\n  " + shown(folder);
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
