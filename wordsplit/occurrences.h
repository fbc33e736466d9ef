// Where the entries stand in the input text. An entry occurs at a position when its word, or
// else its contraction, matches there without regard to case, as a case-insensitive regular
// expression "(word|contraction)" matches: "i" also matches "İ" and "ı", "k" the Kelvin sign,
// "s" the long s; digits and the apostrophe match only themselves.
//
// The placement asks whether an entry occurs at one position: where its word's letters stand
// (occurrence_at). For word lists that do not spell the text's letters, which the segmenter
// never returns, it falls back to passes over the whole text: for those, Occurrences
// finds all occurrences of all entries in one pass over the text, so that both passes answer
// each entry in logarithmic time instead of rescanning the text. Positions are code-point
// indexes. Tested by placement_test.cc.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "wordsplit/verb_forms.h"

namespace wordsplit {

struct Span {
  std::size_t start;
  std::size_t end;
};

// The length of the occurrence of `entry` at text[start]: of its word when that matches there,
// else of its contraction; nullopt when neither does.
std::optional<std::size_t> occurrence_at(std::u32string_view text, std::size_t start,
                                         const Entry& entry);

class Occurrences {
 public:
  // `entries` hold segmenter words (a-z, 0-9) and contractions of them.
  Occurrences(std::u32string_view text, const std::vector<Entry>& entries);

  // The last occurrence that a left-to-right scan for non-overlapping occurrences of entry `i`
  // finds in text[0, limit).
  std::optional<Span> last_in_scan(std::size_t i, std::size_t limit) const;

  // The occurrence of entry `i` with the smallest start at or after `from`.
  std::optional<Span> leftmost(std::size_t i, std::size_t from) const;

 private:
  // The occurrences of one distinct word, by start; and the chain a non-overlapping scan of
  // the whole text takes through them. A scan of any prefix takes the same chain, cut short.
  struct Group {
    std::vector<std::uint32_t> starts;
    std::vector<std::uint32_t> lengths;
    std::vector<std::uint32_t> chain;  // indexes into starts
  };
  std::vector<Group> groups_;
  std::vector<std::size_t> group_of_entry_;
};

}  // namespace wordsplit
