// The ADDRESS verbaliser's reading of a token list, with the cleaned tokens left in the list.
#pragma once

#include "verbalist/tokens/entry.h"

namespace verbalist::address {

// One entry per token: its spoken form, or the failure value where a letter is read as a
// number, a year reading gives no result or a segment is missing. Each token is replaced by
// its cleaned form («I-95 N.» -> «I 95 N»). Other errors (numbers too large to name) leave.
Entries read_in_place(TokenList& tokens);

}  // namespace verbalist::address
