// Reads each token of a list under its own guard: a ValueError or TypeError met while reading
// a token makes that token's entry the failure value, and the next token is read; any other
// error leaves the verbaliser.
#pragma once

#include <cstddef>

#include "text/errors.h"
#include "verbalist/en_normalize_funcs/entry.h"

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

}  // namespace verbalist
