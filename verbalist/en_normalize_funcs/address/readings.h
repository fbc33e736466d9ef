// The small readings the address rules build their words from, and the clean-ups they apply
// to a finished entry. Tested through the verbaliser by tests/verbalist/address/.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace verbalist::address {

// The first segment as it is spoken: lower case, kept whole from 4 characters on, else its
// characters spaced out («US» -> «u s», «Hwy» -> «h w y», «Route» -> «route»).
std::string prefix_reading(std::string_view first_segment);

// The raw number words of a digit text (leading zeros dropped, «00» -> «zero»); a letter
// segment is a ValueError.
std::string number_words(std::string_view digits);

// The characters spaced out, each digit as its word ("o" for 0), letters as written:
// «405» -> «four o five», «BCD» -> «B C D».
std::string digit_reading(std::string_view segment);

// The compass word of a lower-case key («ne» -> «northeast», «us» -> «us»), if it is one.
std::optional<std::string_view> orientation_word(std::string_view key);

// Clean-ups of a finished entry.
std::string hyphens_to_blanks(std::string_view entry);
// "zero" becomes "o" as a whole word only: «zeroes» and «Zeroville» keep their letters.
std::string zero_to_o(std::string_view entry);
// " and" is deleted as a whole word only: «Anderson» keeps its letters.
std::string and_removal(std::string_view entry);
std::string without_commas(std::string_view entry);

}  // namespace verbalist::address
