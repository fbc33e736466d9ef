// Tested by placement_test.cc.
#include "wordsplit/placement.h"

#include <algorithm>

#include "text/errors.h"
#include "text/unicode/pystr.h"
#include "text/unicode/utf8.h"
#include "wordsplit/cleanup.h"
#include "wordsplit/occurrences.h"
#include "wordsplit/segmenter.h"

namespace wordsplit {
namespace {

bool is_cjk(char32_t c) {
  return c >= U'\u4E00' && c <= U'\u9FFF';
}

// The input text in code points, with the facts the placement asks of its parts in constant
// time: does a range hold a CJK character, and where does it end once stripped.
class Text {
 public:
  // cjk_before_[i] counts the CJK characters before index i, with one extra element for the end:
  // "a中b" gives 0, 0, 1, 1. chars_ must stay declared before cjk_before_, whose length is taken
  // from the string already moved in.
  explicit Text(std::u32string chars) : chars_(std::move(chars)), cjk_before_(chars_.size() + 1) {
    for (std::size_t i = 0; i < chars_.size(); ++i) {
      cjk_before_[i + 1] = cjk_before_[i] + (is_cjk(chars_[i]) ? 1 : 0);
    }
  }
  std::size_t size() const { return chars_.size(); }
  std::u32string_view view() const { return chars_; }
  bool has_cjk(Span s) const { return cjk_before_[s.end] > cjk_before_[s.start]; }
  // A range of nothing but whitespace comes back empty, placed at its old end.
  Span strip(Span s) const {
    while (s.start < s.end && text::is_space(chars_[s.start])) ++s.start;
    while (s.end > s.start && text::is_space(chars_[s.end - 1])) --s.end;
    return s;
  }
  void append_to(std::string& out, Span s) const {
    for (std::size_t i = s.start; i < s.end; ++i) text::append_utf8(out, chars_[i]);
  }

 private:
  std::u32string chars_;
  std::vector<std::size_t> cjk_before_;
};

// Indexes of the entries kept by the right-to-left pass.
std::vector<std::size_t> locatable_entries(const std::vector<Entry>& seg, const Text& text,
                                           const Occurrences& occurrences) {
  std::vector<std::size_t> kept;
  std::size_t search_end = text.size();
  // Each place found becomes the limit for the entries before it, so places never overlap. In "a
  // cat" with a and cat, cat takes 2 to 5, and a must then end by 2, which rules out the one
  // inside cat. An entry with no place is dropped and leaves the limit as it was.
  for (std::size_t i = seg.size(); i-- > 0;) {
    if (const auto place = occurrences.last_in_scan(i, search_end)) {
      search_end = place->start;
      kept.push_back(i);
    }
  }
  std::reverse(kept.begin(), kept.end());
  return kept;
}

}  // namespace

bool is_chinese(std::string_view string) {
  std::size_t pos = 0;
  while (pos < string.size()) {
    if (is_cjk(text::next_code_point(string, pos))) return true;
  }
  return false;
}

std::vector<Entry> remove_invalid_segment(const std::vector<Entry>& seg, std::string_view text) {
  const Text chars(text::decode_utf8(text));
  const Occurrences occurrences(chars.view(), seg);
  std::vector<Entry> kept;
  for (std::size_t i : locatable_entries(seg, chars, occurrences)) kept.push_back(seg[i]);
  return kept;
}

// Works in two passes: locatable_entries decides from the right which entries count, then the loop
// cuts the text from the left at the leftmost occurrence of each. `seg` holds indexes into
// all_entries, the same numbering `occurrences` uses.
std::string place_words(std::string_view text, const std::vector<std::string>& seg_list) {
  const VerbFormMap verb_form_map = build_verb_form_map();
  const std::vector<Entry> all_entries = format_seg_list(seg_list, verb_form_map);
  const Text chars(text::decode_utf8(text));
  const Occurrences occurrences(chars.view(), all_entries);
  const std::vector<std::size_t> seg = locatable_entries(all_entries, chars, occurrences);
  const std::size_t seg_len = seg.size();
  // With no entry to cut at, `lines` would stay empty and the text would be lost.
  if (seg_len == 0) return cleanup(text);

  std::vector<Span> lines;
  Span remain{0, chars.size()};
  for (std::size_t i = 0; i < seg_len; ++i) {
    const bool last = i == seg_len - 1;
    const auto found = occurrences.leftmost(seg[i], remain.start);
    // An entry not found leaves `remain` alone, so its characters fall to a later piece, or to the
    // closing one if it was the last entry.
    if (!found) {
      if (last) lines.push_back(chars.strip(remain));
      continue;
    }
    // The piece starts at remain.start, not at found->start, so punctuation and other characters
    // skipped before the word stay in the output.
    const Span piece{remain.start, found->end};
    // Pieces with a CJK character keep their outer whitespace; others lose it, as the join adds
    // its own blank.
    lines.push_back(chars.has_cjk(piece) ? piece : chars.strip(piece));
    remain.start = found->end;
    if (!chars.has_cjk(remain)) remain = chars.strip(remain);
    // What follows the last word is a piece of its own: "Thisisatest." is joined as "This is a
    // test ." before cleanup(). This piece may be empty, which leaves a blank at the end.
    if (last) lines.push_back(remain);
  }

  std::string joined;
  // The pieces do not overlap, so the text's bytes plus one blank per piece are enough room.
  joined.reserve(text.size() + lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) joined += ' ';
    chars.append_to(joined, lines[i]);
  }
  return cleanup(joined);
}

std::string textWordSegment(std::string_view text,
                            const std::filesystem::path& word_counts_folder) {
  // Up to this clean length, loading only the counts the text can ask for is the faster way.
  constexpr std::size_t kLongestTextForPartialLoad = 4000;
  const bool valid = text::is_valid_utf8(text);
  const std::string clean = valid ? Segmenter::clean(text) : std::string();
  Segmenter segmenter;
  // Text that is not UTF-8 has no clean form to filter by, so it takes the full load and is
  // rejected afterwards.
  if (valid && clean.size() <= kLongestTextForPartialLoad) {
    segmenter.load(word_counts_folder, clean);
  } else {
    segmenter.load(word_counts_folder);
  }
  // A load error comes first, as loading is the first step.
  if (!valid) {
    std::string detail;
    // Decoding again serves only to obtain the decoder's own message for the error.
    try {
      text::decode_utf8(text);
    } catch (const text::Error& e) {
      detail = std::string(": ") + e.what();
    }
    throw text::ValueError("the text is not valid UTF-8" + detail);
  }
  // segment() cleans the text itself; place_words gets the original, from which it takes the
  // capitals and punctuation.
  return place_words(text, segmenter.segment(text));
}

}  // namespace wordsplit
