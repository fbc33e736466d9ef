// Tidying of verbaliser results where single letters are spoken: the letters' names, the
// telephone pause word, the spelled "c o m" of web addresses and plural letters.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace verbalist {

// The spoken name of each letter A to Z, in alphabetical order.
inline constexpr std::array<std::string_view, 26> alphabet_pronunciation_dict = {
    "aey", "bee", "see",  "dee", "ee",         "eff", "gee", "eightch", "ai",
    "jay", "kay", "aell", "am",  "en",         "o",   "pee", "que",     "ar",
    "ass", "tee", "yoo",  "vee", "double yoo", "axe", "wye", "zett",
};

// The name of an ASCII letter of either case («b» -> «bee»), or nothing for any other character.
std::optional<std::string_view> letter_name(char letter);

// Every "sil " (the telephone reading's pause word) becomes ", ".
std::string fix_telephone(std::string_view text);

// Each blank-separated piece that is a single letter becomes its name: «n a t o» ->
// «en aey tee o». Empty pieces between two blanks stay.
std::string fix_letters(std::string_view text);

// A spelled "c o m" standing as a group of its own becomes "com", then fix_letters:
// «e x a m p l e dot c o m» -> «ee axe aey am pee aell ee dot com». Inside a longer spelled
// word («c o m m a», «t e l e c o m») the letters stay single.
std::string fix_electronic(std::string_view text);

// A plural letter becomes the letter's name and "s": «A's» -> «aeys»; «Bs» -> «bees», but a
// capital and "s" only when the token before did not end a sentence («As» at a sentence start
// is a word).
std::string fix_plural_alphabets(std::string_view text, bool prev_word_eos);

}  // namespace verbalist
