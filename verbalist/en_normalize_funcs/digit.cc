// The DIGIT verbaliser: a chain of single digits, «2007» -> «two o o seven». Everything but
// the ASCII digits is dropped, so a token without them reads as "" (output as written).
#include "text/numbers/number_words.h"
#include "verbalist/en_normalize_funcs/reading_guard.h"
#include "verbalist/en_normalize_funcs/verbalisers.h"

namespace verbalist::verbalisers {

Entries digit(TokenList tokens) {
  return read_each(tokens, Entry::Failure(), [](const std::string& token) {
    return Entry::Text(text::digits_to_words(token));
  });
}

}  // namespace verbalist::verbalisers
