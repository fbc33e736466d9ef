// Spoken text as the accuracy benchmark compares it, and the run of the program that speaks it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace verbalist::bench {

using Words = std::vector<std::string>;

// Lower-case words without punctuation, letter names read as the letters ("bee" -> "b"):
// labeled data writes "b b c" where the program says "bee bee see".
Words words_of(std::string_view s);

std::size_t edit_distance(const Words& a, const Words& b);

// The program's output for each of `lines`, many lines to a run. Where a run's output does
// not have one line per input line, its lines are read one by one; `not_one_line` then counts
// the lines whose own output is not exactly one line, or whose run failed.
struct Spoken {
  std::vector<std::string> lines;
  std::vector<std::size_t> not_one_line;  // positions in `lines`
};
Spoken speak(const std::string& program, const std::vector<std::string>& lines);

}  // namespace verbalist::bench
