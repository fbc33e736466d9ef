// What every reading of the date verbaliser shares: the weekday tables, the first letter or
// digit run of a segment, day words and the two clean-up rewrites. Segments hold ASCII
// letters, digits and apostrophes only, so the tests here work on bytes.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace verbalist::dates {

// The maximal runs of ASCII letters, digits and apostrophes of a token, in order.
using Segments = std::vector<std::string>;
// What a reading writes into the token's entry; nullopt when it writes nothing.
using Reading = std::optional<std::string>;

bool begins_with_digit(std::string_view s);
bool begins_with_letter(std::string_view s);
// Not empty, and ASCII digits only.
bool all_digits(std::string_view s);

// The first run of ASCII digits or letters; IndexError when there is none, as findall()[0].
std::string first_digit_run(std::string_view s);
std::string first_letter_run(std::string_view s);
// The first letter run, lower-cased.
std::string lower_letter_run(std::string_view s);
std::string ascii_lower(std::string_view s);

// Character i, or the IndexError of s[i]; the last character likewise.
char char_at(std::string_view s, std::size_t i);
std::string last_char(std::string_view s);

// The full weekday of an abbreviation ("mon" -> "monday"), or nothing.
std::optional<std::string_view> weekday_name(std::string_view abbreviation);
bool is_full_weekday(std::string_view word);

// The name month_sim gives a key, or the word itself ("january", "quarter").
std::string month_or_word(std::string_view word);
// month_num[number], looked up without a test: KeyError when it is no key.
std::string month_num_at(std::string_view number);

// The value of a digit string compared with a bound, whatever its length.
bool value_at_most(std::string_view digits, long long bound);

// Ordinal and cardinal words of int(digits) in the raw number-word form ("twenty-first").
std::string ordinal_of(std::string_view digits);
std::string cardinal_of(std::string_view digits);

// The pieces joined by single blanks.
std::string spoken(std::initializer_list<std::string_view> pieces);

// The hyphen rewrite: every "-" becomes one blank.
std::string hyphens_to_blanks(std::string_view s);
// The and rewrite: every " and" is deleted, wherever it stands.
std::string without_ands(std::string_view s);

}  // namespace verbalist::dates
