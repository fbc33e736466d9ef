// The English word list: one word a line, found at corpora/words (a folder holding the file
// "en") or corpora/words.zip in the first data folder that has it. The tokenizer asks it whether
// a word written in capitals is an ordinary English word.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "text/errors.h"
#include "text/platform/mapped_file.h"

namespace verbalist {

// The word list cannot be found or read.
struct WordListError : text::Error {
  explicit WordListError(const std::string& message) : text::Error("LookupError", message) {}
};

// A set of words, held as views into the one buffer the list was read or mapped into. The
// first few look-ups search the buffer itself; only a text that asks more builds the index of
// every word, which costs as much as a few dozen searches. Not for use from several threads.
class EnglishWords {
 public:
  // The most lines a list may have: sixteen times the real list's quarter of a million words.
  static constexpr std::size_t kMostLines = 4'000'000;

  // Every line of `list` is one word; a final "\r" is dropped and empty lines are skipped.
  // `name` names the list in errors. A list of more than kMostLines lines is refused with a
  // WordListError when the index would be built.
  explicit EnglishWords(std::string list, std::string name = "the English word list");
  // The same for the lines of a mapped file.
  explicit EnglishWords(text::platform::MappedFile list,
                        std::string name = "the English word list");

  // Both throw WordListError when they would build the index of a list that is too long.
  bool contains(std::string_view word) const;
  std::size_t size() const;

 private:
  // Lines longer than this are no words and are not held.
  static constexpr std::size_t kLongestWord = 0xFFFF;
  // Look-ups answered by a search before the index is built.
  static constexpr int kSearchesBeforeIndex = 4;

  struct Slot {
    std::uint32_t offset = 0;
    std::uint16_t length = 0;  // 0 marks an empty slot
    std::uint16_t tag = 0;     // high bits of the word's hash, to skip most comparisons
  };
  std::string_view all() const { return mapped_ ? mapped_->bytes() : std::string_view(owned_); }
  std::string_view word_at(const Slot& slot) const {
    return all().substr(slot.offset, slot.length);
  }

  bool is_line(std::string_view word) const;
  std::pair<std::size_t, std::size_t> sorted_place(std::string_view word) const;
  void build_index() const;
  void insert(std::uint32_t offset, std::uint16_t length, std::uint64_t hash) const;
  bool indexed_contains(std::string_view word) const;

  // The list: read into a string, or mapped from its file.
  std::string owned_;
  std::optional<text::platform::MappedFile> mapped_;
  std::string name_;
  // Built on first need, so mutable: the index changes how look-ups are answered, never what
  // they answer.
  mutable std::vector<Slot> slots_;  // open addressing, a power of two in size
  mutable std::size_t count_ = 0;
  mutable int searches_ = 0;
};

// The data folders in the order they are searched: each folder of NLTK_DATA, ~/nltk_data,
// then nltk_data, share/nltk_data and lib/nltk_data beside the program, then nltk_data in the
// application-data folder, then (on Windows) C:\nltk_data, D:\nltk_data, E:\nltk_data.
std::vector<std::filesystem::path> word_list_search_path();

// The word list of the first of `folders` that holds one. Throws WordListError when none does
// or the list cannot be read.
EnglishWords load_english_words(const std::vector<std::filesystem::path>& folders);

// The word list from word_list_search_path(), loaded on the first call and kept for the run.
const EnglishWords& english_words();

}  // namespace verbalist
