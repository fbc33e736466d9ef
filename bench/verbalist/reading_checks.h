// Checks of a reading that the benchmarks share: letter names in a row, figures, addresses.
#pragma once

#include <cstddef>
#include <string_view>

#include "bench/verbalist/spoken_words.h"

namespace verbalist::bench {

// Whether `words` (as words_of gives them) hold `length` single letters in a row.
bool longest_letter_run_reaches(const Words& words, std::size_t length);

bool holds_digit(std::string_view s);

// A piece with an address mark, or a name with a dot and a common ending («librivox.org»):
// a line whose spelled reading is the program's own.
bool holds_web_address(std::string_view input);

}  // namespace verbalist::bench
