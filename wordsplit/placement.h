// Puts the segmenter's words back onto the input text: the text is cut into pieces, one per
// word found in it, keeping the input's own characters (capitals, punctuation, apostrophes and
// whatever the segmenter ignores); the pieces are joined with single blanks and tidied.
//
// The segmenter's words, in order, spell the text's letters, so each word's letters have one
// known place in the text. An entry is sought only there: it occurs when its word, or else its
// contraction, matches the text from the position of the word's first letter on (without
// regard to case), and the text is cut at that occurrence; otherwise the entry is dropped and
// its characters stay in the next piece. (Seeking each entry anywhere in the rest of the text
// found a word not written in one piece, "eg" of "e.g.", inside an earlier word, "regular",
// and lost every word in between.) A word list that does not spell the text's letters, which
// the segmenter never returns, is placed by two passes over the whole text: right to left for
// the last occurrence before the next entry's, then left to right for the leftmost, both
// answered from an index of all occurrences (occurrences.h). Neither way searches the rest of
// the text for each word. Tested by placement_test.cc.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "wordsplit/verb_forms.h"

namespace wordsplit {

// True when `string` (UTF-8) holds a CJK character, U+4E00 to U+9FFF.
bool is_chinese(std::string_view string);

// The entries that can be located in `text`, in their input order: those that occur where
// their letters are. For entries whose words do not spell the text's letters, the
// right-to-left pass over the whole text: each one's place is the last occurrence a left-to-right
// scan finds before the next entry's place.
std::vector<Entry> remove_invalid_segment(const std::vector<Entry>& seg, std::string_view text);

// The placement and the clean-up for the words `seg_list` that the segmenter found in `text`
// (valid UTF-8): "Thisisatest." with this, is, a, test gives "This is a test.".
std::string place_words(std::string_view text, const std::vector<std::string>& seg_list);

// The whole request: loads the word counts from `word_counts_folder`, segments `text`, places
// the words and tidies the result. Throws whatever loading raises, and ValueError when `text`
// is not UTF-8.
std::string textWordSegment(std::string_view text, const std::filesystem::path& word_counts_folder);

}  // namespace wordsplit
