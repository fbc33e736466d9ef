// The ELECTRONIC verbaliser: hashtags keep their words and name their symbols and digits
// («#my-day» -> «hash tag my dash day»); web addresses and everything else are spelled one
// character at a time with symbol names («x/y» -> «x s l a s h y»). The dispatch then joins a
// spelled "c o m" and names the single letters.
#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "text/errors.h"
#include "text/unicode/pystr.h"
#include "text/unicode/utf8.h"
#include "verbalist/en_normalize_funcs/reading_guard.h"
#include "verbalist/en_normalize_funcs/verbalisers.h"

namespace verbalist::verbalisers {
namespace electronic_reading {
namespace {

struct Rule {
  std::string_view text, replacement;
};

// Each symbol or digit word brings its own blank before it; "hash tag " one after it.
constexpr std::array<Rule, 16> kHashtagRules{{
    {"#", "hash tag "},
    {".", " dot"},
    {"-", " dash"},
    {"/", " slash"},
    {":", " colon"},
    {",", " comma"},
    {"0", " o"},
    {"1", " one"},
    {"2", " two"},
    {"3", " three"},
    {"4", " four"},
    {"5", " five"},
    {"6", " six"},
    {"7", " seven"},
    {"8", " eight"},
    {"9", " nine"},
}};

// Run in order on the spelled token, then the digit rules: the first leaves its dot for the
// second to read.
constexpr std::array<Rule, 12> kWebAddressSymbolRules{{
    {". c o m", ". com"},
    {".", "dot"},
    {"-", "dash"},
    {"/", "slash"},
    {":", "colon"},
    {";", "s e m i colon"},
    {",", "c o m m a"},
    {"_", "u n d e r s c o r e"},
    {"#", "h a s h"},
    {"!", "e x c l a m a t i o n m a r k"},
    {")", "c l o s i n g p a r e n t h e s i s"},
    {"(", "o p e n i n g p a r e n t h e s i s"},
}};

// As above, but ";" stays and dash, slash and colon are spelled.
constexpr std::array<Rule, 10> kSpellingSymbolRules{{
    {".", "dot"},
    {"-", "d a s h"},
    {"/", "s l a s h"},
    {":", "c o l o n"},
    {",", "c o m m a"},
    {"_", "u n d e r s c o r e"},
    {"(", "o p e n i n g p a r e n t h e s i s"},
    {")", "c l o s i n g p a r e n t h e s i s"},
    {"#", "h a s h"},
    {"!", "e x c l a m a t i o n m a r k"},
}};

// The last rules of both spelled readings.
constexpr std::array<Rule, 10> kSpelledDigitRules{{
    {"0", "o"},
    {"1", "o n e"},
    {"2", "t w o"},
    {"3", "t h r e e"},
    {"4", "f o u r"},
    {"5", "f i v e"},
    {"6", "s i x"},
    {"7", "s e v e n"},
    {"8", "e i g h t"},
    {"9", "n i n e"},
}};

std::string apply_rules(std::string text, std::span<const Rule> rules) {
  for (const Rule& rule : rules) text = text::replace_all(text, rule.text, rule.replacement);
  return text;
}

std::optional<std::string_view> hashtag_word(std::string_view character) {
  for (const Rule& rule : kHashtagRules) {
    if (rule.text == character) return rule.replacement;
  }
  return std::nullopt;
}

// Every hashtag rule text is one character and no replacement holds one, so the rules in order
// are one pass over the characters. Words are kept apart where a rule's word would otherwise
// run into a neighbouring character (not «my dashday», «ahash tag b»).
std::string read_hashtag(std::string_view token) {
  const std::string lowered = text::lower(token);
  std::string out;
  bool after_word = false;  // the last thing written is a symbol or digit word, no blank after
  std::size_t pos = 0;
  while (pos < lowered.size()) {
    const std::size_t start = pos;
    text::next_code_point(lowered, pos);
    const std::string_view character = std::string_view(lowered).substr(start, pos - start);
    const auto word = hashtag_word(character);
    if (!word) {
      if (after_word && character != " ") out += ' ';
      out += character;
      after_word = false;
      continue;
    }
    if (word->front() != ' ' && !out.empty() && out.back() != ' ') out += ' ';
    out += *word;
    after_word = word->back() != ' ';
  }
  return out;
}

std::string read_token(const std::string& token) {
  if (token == "::") return token;
  if (token.empty()) throw text::IndexError("string index out of range");
  if (token.front() == '#') return read_hashtag(token);
  const std::string spelled = text::lower(text::join_code_points(token));
  const bool web_address = token.starts_with("http");
  return apply_rules(
      apply_rules(spelled, web_address ? std::span<const Rule>(kWebAddressSymbolRules)
                                       : std::span<const Rule>(kSpellingSymbolRules)),
      kSpelledDigitRules);
}

}  // namespace
}  // namespace electronic_reading

Entries electronic(TokenList tokens) {
  return read_each(tokens, Entry::None(), [](const std::string& token) {
    return Entry::Text(electronic_reading::read_token(token));
  });
}

}  // namespace verbalist::verbalisers
