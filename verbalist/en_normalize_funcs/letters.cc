// The LETTERS verbaliser: a token read as the letters it is written with, «NATO» -> «n a t o»,
// «AT&T» -> «a t and t», «ABC's» and «ABCs» -> «a b c's», «café» -> «c a f e acute»; the
// digits among the letters are read too («B2B» -> «b two b»). It catches no error: an empty
// token is an IndexError for the dispatch's guard. Tested by tests/verbalist/words/letters_test.cc.
#include <algorithm>
#include <string>
#include <string_view>

#include "text/errors.h"
#include "text/numbers/number_words.h"
#include "text/unicode/pystr.h"
#include "text/unicode/utf8.h"
#include "verbalist/en_normalize_funcs/verbalisers.h"
#include "verbalist/tokens/ascii_chars.h"

namespace verbalist::verbalisers {
namespace {

constexpr std::string_view kAcute = "\u00E9";  // é, read "e acute"
constexpr std::string_view kPossessive = "'s";

bool contains(std::string_view s, std::string_view part) {
  return s.find(part) != std::string_view::npos;
}

// The ASCII letters (lower-cased), "&" read "and" and, when `with_digits`, the ASCII digits
// read as words, one a word: «AT&T» -> «a t and t». Everything else is dropped.
std::string spelled(std::string_view s, bool with_digits) {
  std::string out;
  for (const char c : s) {
    std::string word;
    if (is_ascii_letter(c)) {
      word = static_cast<char>(c | 0x20);
    } else if (c == '&') {
      word = "and";
    } else if (with_digits && is_ascii_digit(c)) {
      word = text::digits_to_words(std::string_view(&c, 1));
    } else {
      continue;
    }
    if (!out.empty()) out += ' ';
    out += word;
  }
  return out;
}

// The spelled text, with its first "é" read "e acute".
std::string spelled_with_acute(std::string_view s, bool with_digits) {
  const std::size_t acute = s.find(kAcute);
  if (acute == std::string_view::npos) return spelled(s, with_digits);
  return spelled(s.substr(0, acute), with_digits) + " e acute " +
         spelled(s.substr(acute + kAcute.size()), with_digits);
}

std::string read_letters(const std::string& t) {
  // Digits are read only beside letters: «123» alone is no letter sequence.
  const bool with_digits = std::any_of(t.begin(), t.end(), is_ascii_letter);
  std::string result;
  const bool possessive = contains(t, kPossessive);
  if (possessive) {
    result = spelled_with_acute(text::replace_all(t, kPossessive, ""), with_digits) + "'s";
  } else {
    result = spelled_with_acute(t, with_digits);
  }

  // A single capital stays a capital: «A» -> «A».
  if (text::code_point_count(t) == 1 && text::is_upper(t)) result = text::upper(result);

  if (t.empty()) throw text::IndexError("string index out of range");
  // A plural "s" after capitals is read as "'s": «ABCs» -> «a b c's».
  if (t.back() == 's' && !possessive && text::lower(t) != t) {
    if (!result.empty()) result.pop_back();
    result = std::string(text::strip(result)) + "'s";
  }
  return std::string(text::strip(result));
}

}  // namespace

Entries letters(TokenList tokens) {
  Entries output;
  output.reserve(tokens.size());
  for (const auto& token : tokens) output.push_back(Entry::Text(read_letters(token)));
  return output;
}

}  // namespace verbalist::verbalisers
