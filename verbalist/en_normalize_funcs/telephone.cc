// The TELEPHONE verbaliser: one word per character, «555-1234» -> «five five five sil one two
// three four». Digits of any script are read by value, the letters a to z stand for
// themselves, and every other character is the pause "sil" once a word has been read.
#include <string>

#include "text/numbers/number_words.h"
#include "text/unicode/pystr.h"
#include "text/unicode/utf8.h"
#include "verbalist/en_normalize_funcs/reading_guard.h"
#include "verbalist/en_normalize_funcs/verbalisers.h"

namespace verbalist::verbalisers {
namespace telephone_reading {
namespace {

constexpr std::string_view kPause = "sil";

std::string digit_word(int value) {
  return value == 0 ? std::string("o") : text::cardinal_words(static_cast<long long>(value));
}

std::string read_token(const std::string& token) {
  std::string temp;
  for (const char32_t c : text::decode_utf8(text::lower(token))) {
    std::string word;
    if (const int value = text::decimal_value(c); value >= 0) {
      word = digit_word(value);
    } else if (c >= U'a' && c <= U'z') {
      word = static_cast<char>(c);
    } else if (!temp.empty()) {
      word = kPause;
    } else {
      continue;  // separators before the first word are dropped
    }
    if (!temp.empty()) temp += ' ';
    temp += word;
  }
  return temp;
}

}  // namespace
}  // namespace telephone_reading

Entries telephone(TokenList tokens) {
  return read_each(tokens, Entry::Failure(), [](const std::string& token) {
    return Entry::Text(telephone_reading::read_token(token));
  });
}

}  // namespace verbalist::verbalisers
