// Reads each token of a list under its own guard: a ValueError or TypeError met while reading
// a token makes that token's entry the failure value, and the next token is read; any other
// error leaves the verbaliser.
#pragma once

#include <cstddef>

#include "text/errors.h"
#include "verbalist/tokens/entry.h"

namespace verbalist {

// `read(token)` returns the token's entry; `initial` is the entry of a token not yet read.
template <class Read>
Entries read_each(TokenList& tokens, const Entry& initial, Read read) {
  Entries output(tokens.size(), initial);
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    try {
      output[i] = read(tokens[i]);
    } catch (const text::ValueError&) {
      output[i] = Entry::Failure();
    } catch (const text::TypeError&) {
      output[i] = Entry::Failure();
    }
  }
  return output;
}

// read_each for a reader that also turns an IndexError into the failure value.
template <class Read>
Entries read_each_catching_index_errors(TokenList& tokens, const Entry& initial, Read read) {
  return read_each(tokens, initial, [&read](auto& token) -> Entry {
    try {
      return read(token);
    } catch (const text::IndexError&) {
      return Entry::Failure();
    }
  });
}

}  // namespace verbalist
