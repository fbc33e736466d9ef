// The FRACTION verbaliser: «3/4» -> «three quarters», «2 3/4» -> «two and three quarters»,
// «1 1/8» -> «one and an eighth», the vulgar-fraction characters («3½»), and a leading minus.
// Any separator between two digit runs reads as a fraction bar («3 4», «3x4»).
#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "text/numbers/number_words.h"
#include "text/numbers/parse.h"
#include "text/unicode/pystr.h"
#include "verbalist/en_normalize_funcs/reading_guard.h"
#include "verbalist/en_normalize_funcs/verbalisers.h"
#include "verbalist/tokens/ascii_chars.h"

namespace verbalist::verbalisers {
namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 8> kVulgarFractions = {{
    {"\u00BC", " 1/4"},
    {"\u00BD", " 1/2"},
    {"\u00BE", " 3/4"},
    {"\u215E", " 7/8"},
    {"\u215D", " 5/8"},
    {"\u215B", " 1/8"},
    {"\u2153", " 1/3"},
    {"\u2154", " 2/3"},
}};

// A whole number of ASCII digits only; anything else (an empty piece, a "/") is a ValueError.
text::BigInt integer(std::string_view piece) {
  if (piece.empty()) throw text::ValueError("invalid literal for int() with base 10: ''");
  for (const char c : piece)
    if (!is_ascii_digit(c)) throw text::ValueError("invalid literal for int() with base 10");
  return text::big_int_from_ascii(piece);
}

std::string cardinal_of(const text::BigInt& n) {
  return text::fix_number_words(text::cardinal_words(n));
}

std::string without(std::string_view s, char drop) {
  std::string out;
  for (const char c : s)
    if (c != drop) out += c;
  return out;
}

// A hyphen between two digits joins a whole part to its fraction («1-1/2»); any other hyphen
// is a minus sign. Both are taken out of the text.
std::pair<bool, std::string> take_signs(std::string_view token) {
  bool negative = false;
  std::string out;
  for (std::size_t i = 0; i < token.size(); ++i) {
    if (token[i] != '-') {
      out += token[i];
    } else if (i > 0 && i + 1 < token.size() && is_ascii_digit(token[i - 1]) &&
               is_ascii_digit(token[i + 1])) {
      out += ' ';
    } else {
      negative = true;
    }
  }
  return {negative, std::move(out)};
}

// Pieces as "[0-9]+[ ]|[0-9 ]+|[0-9/ ]+" finds them, blanks removed.
std::vector<std::string> pieces(std::string_view word) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < word.size();) {
    const char c = word[i];
    std::size_t end = i;
    if (is_ascii_digit(c)) {
      while (end < word.size() && is_ascii_digit(word[end])) ++end;
      if (end < word.size() && word[end] == ' ') ++end;
    } else if (c == ' ') {
      while (end < word.size() && (is_ascii_digit(word[end]) || word[end] == ' ')) ++end;
    } else if (c == '/') {
      while (end < word.size() &&
             (is_ascii_digit(word[end]) || word[end] == '/' || word[end] == ' '))
        ++end;
    } else {
      ++i;
      continue;
    }
    out.push_back(without(word.substr(i, end - i), ' '));
    i = end;
  }
  return out;
}

// The denominator's words for numerator n, plural "s" included.
std::string denominator_words(const text::BigInt& d, const text::BigInt& n) {
  const bool one = n.digits == "1";
  if (d.digits == "4") return one ? " quarter" : " quarters";
  if (d.digits == "2") return n.is_zero() || one ? " half" : " halves";
  if (d.digits == "1") return " over one";
  // "zeroths" is no English word: «0/0» is «zero over zero».
  if (d.is_zero()) return " over zero";
  std::string words(1, ' ');
  words += text::fix_number_words(text::ordinal_words(d));
  if (!one) words += "s";
  return words;
}

Entry read_fraction(const std::string& token) {
  auto [negative, word] = take_signs(token);
  const bool only_signs = negative && word.empty();
  for (const auto& [character, replacement] : kVulgarFractions)
    word = text::replace_all(word, character, replacement);
  word = without(word, ',');
  const std::vector<std::string> comp = pieces(word);

  std::string out = negative ? "minus " : "";
  if (comp.size() == 2) {
    const text::BigInt n = integer(comp[0]);
    out += cardinal_of(n);
    out += denominator_words(integer(without(comp[1], '/')), n);
  } else if (comp.size() == 3) {
    out += cardinal_of(integer(comp[0]));
    out += " and ";
    const text::BigInt n = integer(without(comp[1], '/'));
    const std::string denominator = without(comp[2], '/');
    if (denominator.empty() && n.digits == "1") {
      throw text::IndexError("string index out of range");  // the article looks at it
    }
    const std::string words = denominator_words(integer(denominator), n);
    if (n.digits != "1") {
      out += cardinal_of(n);
    } else {
      // The article goes by the spoken word: an eighth, an eleventh, a third, a half.
      out += words.size() > 1 && words[1] == 'e' ? "an" : "a";
    }
    out += words;
  } else if (comp.size() == 1 && negative && comp[0].find('/') == std::string::npos &&
             !comp[0].empty()) {
    out += cardinal_of(integer(comp[0]));  // «-5»: a negative whole number
  } else if (!only_signs) {
    // No fraction to read: the token stays as written. A token of minus signs alone reads
    // «minus », which leaves nothing of it unsaid.
    out.clear();
  }
  return Entry::Text(std::move(out));
}

}  // namespace

Entries fraction(TokenList tokens) {
  return read_each(tokens, Entry::Failure(), read_fraction);
}

}  // namespace verbalist::verbalisers
