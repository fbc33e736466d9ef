// The DECIMAL verbaliser. Its readings are not built yet: every token fails, so the
// dispatch outputs it as written.
#include "verbalist/en_normalize_funcs/verbalisers.h"

namespace verbalist::verbalisers {

Entries decimal(TokenList tokens) { return Entries(tokens.size(), Entry::Failure()); }

}  // namespace verbalist::verbalisers
