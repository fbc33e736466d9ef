// The gross errors of one book sentence's reading: the kinds a listener cannot follow, found
// by comparing the program's reading with the expected one, whose conventions differ.
#pragma once

#include <string>
#include <string_view>

#include "verbalist/tokenize_text_english/english_words.h"

namespace verbalist::bench {

struct GrossErrors {
  bool letter_by_letter = false;  // six or more letter names in a row
  bool figures_left = false;      // a digit where the expected reading has none
  std::string not_english;        // the first word that is no English, or empty
  bool any() const { return letter_by_letter || figures_left || !not_english.empty(); }
};

// A run of letters counts only where the expected reading has no run of six single letters
// and the sentence holds no web or e-mail address, whose spelled reading is the program's
// own. A word counts as no English when it stands neither in the input nor in the expected
// reading, is no letter name, and is no word of `words` (nor a plural or other common ending
// of one); a day read "zeroth" always counts.
GrossErrors gross_errors(std::string_view input, std::string_view expected, std::string_view output,
                         const EnglishWords& words);

}  // namespace verbalist::bench
