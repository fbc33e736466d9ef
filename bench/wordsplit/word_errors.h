// How many of a document's words a split gets wrong. Both sides are reduced to the segmenter's
// letters (a-z and 0-9, as Segmenter::clean keeps them), and a word is its stretch of those
// letters: it is right when the split has a word with exactly the same stretch.
//
// The words of a written text are its runs of letters; an apostrophe between two letters joins
// them ("pool's", "don't"), every other character separates, white space and punctuation alike
// ("e.g." holds the words "e" and "g", "free,copyleft" the words "free" and "copyleft"). So the
// original document and wordsplit's output are read the same way, and wordsplit is not charged
// for keeping the input's punctuation without a blank after it, which the clean-up leaves on
// purpose. The
// segmenter's own words are taken as they are. With the reading of the documents, used by
// wordsplit_bench and placement_test.cc.
#pragma once

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "text/unicode/pystr.h"
#include "text/unicode/utf8.h"
#include "wordsplit/segmenter.h"

namespace wordsplit_bench {

// The bytes of a file; empty when it cannot be read.
inline std::string read_document(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// A document run together, as the tool's users hand it over: every white-space character
// removed from `utf8` (valid UTF-8).
inline std::string without_white_space(std::string_view utf8) {
  std::string out;
  for (char32_t c : text::decode_utf8(utf8)) {
    if (!text::is_space(c)) text::append_utf8(out, c);
  }
  return out;
}

struct Words {
  std::string letters;                                     // all words' letters, in order
  std::vector<std::pair<std::size_t, std::size_t>> spans;  // each word's [start, end) in letters
};

// The words of `utf8` (valid UTF-8), read as the comment above says.
inline Words written_words(std::string_view utf8) {
  // Each character's letter, or an empty string.
  std::vector<std::string> letter;
  std::vector<bool> apostrophe;
  for (std::size_t pos = 0; pos < utf8.size();) {
    const std::size_t from = pos;
    const char32_t c = text::next_code_point(utf8, pos);
    letter.push_back(wordsplit::Segmenter::clean(utf8.substr(from, pos - from)));
    apostrophe.push_back(c == U'\'' || c == U'\u2019');
  }
  Words words;
  bool in_word = false;
  for (std::size_t i = 0; i < letter.size(); ++i) {
    if (!letter[i].empty()) {
      if (!in_word) words.spans.emplace_back(words.letters.size(), 0);
      in_word = true;
      words.letters += letter[i];
      words.spans.back().second = words.letters.size();
    } else if (!(in_word && apostrophe[i] && i + 1 < letter.size() && !letter[i + 1].empty())) {
      in_word = false;
    }
  }
  return words;
}

// The segmenter's words as they are.
inline Words listed_words(const std::vector<std::string>& list) {
  Words words;
  for (const std::string& w : list) {
    if (w.empty()) continue;
    words.spans.emplace_back(words.letters.size(), words.letters.size() + w.size());
    words.letters += w;
  }
  return words;
}

// The share of `reference`'s words that `split` does not have, in percent; -1 when the two
// do not hold the same letters (they cannot be compared).
inline double percent_wrong(const Words& reference, const Words& split) {
  if (reference.letters != split.letters) return -1.0;
  if (reference.spans.empty()) return 0.0;
  std::size_t right = 0;
  std::size_t k = 0;
  for (const auto& span : reference.spans) {
    while (k < split.spans.size() && split.spans[k].first < span.first) ++k;
    if (k < split.spans.size() && split.spans[k] == span) ++right;
  }
  return 100.0 * static_cast<double>(reference.spans.size() - right) /
         static_cast<double>(reference.spans.size());
}

}  // namespace wordsplit_bench
