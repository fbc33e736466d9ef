// The road without the class model: the tokenizer, then every token read as each class
// through the dispatch table, so that every verbaliser meets every token.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "text/errors.h"
#include "text/unicode/utf8.h"
#include "verbalist/dispatch.h"
#include "verbalist/predict_class_english/predict_class.h"
#include "verbalist/tokenize_text_english/tokenize.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  // The program refuses other bytes before the tokenizer sees them.
  if (!text::is_valid_utf8(text)) return 0;
  verbalist::TokenList tokens;
  try {
    tokens = verbalist::tokenize(text);
  } catch (const text::Error&) {
    return 0;  // the word list could not be read
  }
  if (tokens.empty()) return 0;
  for (const std::string_view label : verbalist::labels) {
    verbalist::TokenList line = tokens;
    verbalist::predict(std::vector<std::string>(line.size(), std::string(label)), line);
  }
  return 0;
}
