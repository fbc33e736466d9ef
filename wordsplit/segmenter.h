// The statistical word segmenter: unigram and bigram counts of a web corpus of about a trillion
// words, and a search for the most probable words of a run-together text. The scores, the order
// in which they are summed and the breaking of exact ties are fixed, so that a text always gets
// the same words, down to the last bit of every score. Tested by segmenter_test.cc.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "wordsplit/count_file.h"
#include "wordsplit/count_table.h"

namespace wordsplit {

// The letter the segmenter keeps of a text character: "a" for "a" and "A", "7" for "7", "i" for
// the dotted capital I, "k" for the Kelvin sign; 0 for every other character.
char segmenter_letter(char32_t c);

class Segmenter {
 public:
  // The token count of the corpus: a constant, not the sum of the file's counts.
  static constexpr double kTotal = 1024908267229.0;
  // The longest word the search tries.
  static constexpr std::size_t kLongestWord = 24;
  // Clean characters per search window, and the words carried into the next window.
  static constexpr std::size_t kWindowSize = 250;
  static constexpr std::size_t kCarriedWords = 5;

  // Reads unigrams.txt, then bigrams.txt (merged into the counts already held, later lines
  // winning), then words.txt (appended to words()) from `folder`. Throws FileError or
  // ValueError naming the file.
  void load(const std::filesystem::path& folder);

  // The same, keeping only the counts that segmenting a text whose clean form is `clean_text`
  // can look up: keys made of its substrings of up to 24 characters (and "<s>"). Every line is
  // still read and checked, so the errors are those of a full load. A one-text run spends
  // most of its time loading, and most counts are never asked for.
  void load(const std::filesystem::path& folder, std::string_view clean_text);

  // The text lower-cased with Python's full case mapping and reduced to a-z and 0-9:
  // "Can't buy me love!" gives "cantbuymelove".
  static std::string clean(std::string_view text);

  // The words of `text` (valid UTF-8), lower-case, in order; they concatenate to clean(text).
  // Throws ValueError before load() when the clean text is not empty.
  std::vector<std::string> segment(std::string_view text) const;

  // The probability the model gives `word` after `previous` (the unigram score when there is
  // no previous word, or when "previous word" is not a usable bigram).
  double score(std::string_view word,
               std::optional<std::string_view> previous = std::nullopt) const;

  const CountTable& unigrams() const { return unigrams_; }
  const CountTable& bigrams() const { return bigrams_; }
  // The lines of every words.txt loaded, in order. Segmenting never uses them.
  std::vector<std::string_view> words() const;
  double total() const { return total_; }
  std::size_t limit() const { return limit_; }

  // The best words of one window text from the sentence start: the search itself.
  std::vector<std::string> search(std::string_view clean_text) const;

 private:
  double unigram_score(std::string_view word) const;
  void load_files(const std::filesystem::path& folder, const KeyFilter& keep_unigram,
                  const KeyFilter& keep_bigram);

  // The loaded files; the tables view into them.
  std::vector<FileBytes> count_files_;
  std::vector<FileBytes> word_files_;
  CountTable unigrams_;
  CountTable bigrams_;
  double total_ = 0.0;
  std::size_t limit_ = 0;
};

}  // namespace wordsplit
