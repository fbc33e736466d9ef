// The sixteen verbalisers the dispatch can call, one per token class. Each takes a list of
// tokens and returns one entry per token (plain: the first token's entry only). Each catches
// the error kinds its reading names and turns them into the failure value; other errors leave
// it for the dispatch's per-token guard. Tokens are taken by value: some readings rewrite
// the list they are given.
#pragma once

#include "verbalist/tokens/entry.h"

namespace verbalist::verbalisers {

Entries address(TokenList tokens);
Entries cardinal(TokenList tokens);
Entries date(TokenList tokens);
Entries decimal(TokenList tokens);
Entries digit(TokenList tokens);
Entries electronic(TokenList tokens);
Entries fraction(TokenList tokens);
Entries letters(TokenList tokens);
Entries measure(TokenList tokens);
Entries money(TokenList tokens);
Entries ordinal(TokenList tokens);
Entries plain(TokenList tokens);
Entries telephone(TokenList tokens);
Entries time(TokenList tokens);
Entries verbatim(TokenList tokens);

}  // namespace verbalist::verbalisers
