// Puts the segmenter's words back onto the input text: the text is cut into pieces, one per
// word found in it, keeping the input's own characters (capitals, punctuation, apostrophes and
// whatever the segmenter ignores); the pieces are joined with single blanks and tidied.
// Tested by placement_test.cc.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "wordsplit/verb_forms.h"

namespace wordsplit {

// True when `string` (UTF-8) holds a CJK character, U+4E00 to U+9FFF.
bool is_chinese(std::string_view string);

// The entries that can be located in `text`, right to left, in their input order: each one's
// place is the last occurrence a left-to-right scan finds before the next entry's place.
std::vector<Entry> remove_invalid_segment(const std::vector<Entry>& seg, std::string_view text);

// The placement and the clean-up for the words `seg_list` that the segmenter found in `text`
// (valid UTF-8): "Thisisatest." with this, is, a, test gives "This is a test.".
std::string place_words(std::string_view text, const std::vector<std::string>& seg_list);

// The whole request: loads the word counts from `word_counts_folder`, segments `text`, places
// the words and tidies the result. Throws whatever loading raises, and ValueError when `text`
// is not UTF-8.
std::string textWordSegment(std::string_view text, const std::filesystem::path& word_counts_folder);

}  // namespace wordsplit
