// Small tests on single tokens, shared by the tokenizer's grouping loop, the dispatch, the measure
// reading and the Roman numerals.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "verbalist/tokens/ascii_chars.h"

namespace verbalist {

// The marks the dispatch may cut off the end of a token before reading it: these, the colon
// that introduces what follows («Step 1:», «Options:»), and the marks that close a bracket or
// a quotation.
inline constexpr std::string_view acceptable_puncs = " !',.-?~:";
inline constexpr std::string_view closing_marks = ")]}\"";

constexpr bool is_trailing_mark(char c) {
  return acceptable_puncs.find(c) != std::string_view::npos ||
         closing_marks.find(c) != std::string_view::npos;
}

// `token` without the marks that the dispatch would cut off its end.
constexpr std::string_view without_trailing_marks(std::string_view token) {
  while (!token.empty() && is_trailing_mark(token.back())) token.remove_suffix(1);
  return token;
}

// Whether byte `pos` of `token` is a point with an ASCII digit on each side: the point of a
// number («2.2lbs», «1.17.x»), which a cut at the digit runs would leave as a full stop.
constexpr bool is_point_inside_number(std::string_view token, std::size_t pos) {
  return token[pos] == '.' && pos > 0 && pos + 1 < token.size() && is_ascii_digit(token[pos - 1]) &&
         is_ascii_digit(token[pos + 1]);
}

// The runs of ASCII letters of `string`, joined by single blanks; every other character only
// separates runs. «U.S.A.» -> «u s a», «café» -> «caf»; with `lower` false «NASA's» -> «NASA s».
std::string extract_letter_only(std::string_view string, bool lower = true);

// `string` with everything removed but decimal digits (of any script) and "(", ")", "+",
// ".", "*": «$5.50» -> «5.50», «1,000» -> «1000», «5th» -> «5».
std::string extract_number_only(std::string_view string);

// `string` without the characters that are neither word characters nor white space:
// «5,» -> «5», «'99» -> «99».
std::string remove_punc(std::string_view string);

// `token` when it may be the day or year beside a month name, else nothing: its number
// (extract_number_only) is at most 31, or has exactly four characters. Throws ValueError when
// that number is not an integer (the tokenizer passes punctuation-free text only).
std::optional<std::string> return_None_if_not_date(std::string_view token);

// A year or decade written without its century: an apostrophe, two ASCII digits, an optional
// "s" or "'s" and any of . , ! ? («'80s», «'59.», «'90's,»). The apostrophe stands for digits
// and is no quotation mark: a closing quote («'59'») makes it none.
bool is_elided_year(std::string_view token);

// Whether `token` is a number in single quotes, with any of . , ! ? after it: «'500'»,
// «'1769.'».
bool is_quoted_number(std::string_view token);

// Whether `token` opens a square bracket right before a digit: «[1720.]».
bool is_bracketed_number(std::string_view token);

}  // namespace verbalist
