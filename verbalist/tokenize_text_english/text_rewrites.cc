// Not built yet: each rewrite returns its line unchanged.
#include "verbalist/tokenize_text_english/text_rewrites.h"

namespace verbalist {

#define IDENTITY_REWRITE(name) \
  std::string name(std::string_view line) { return std::string(line); }
IDENTITY_REWRITE(replace_colons)
IDENTITY_REWRITE(fix_slashes)
IDENTITY_REWRITE(fix_x)
IDENTITY_REWRITE(fix_quotations)
IDENTITY_REWRITE(fix_AM_PM)
IDENTITY_REWRITE(fix_foreign_chars)
IDENTITY_REWRITE(replace_special_chars)
IDENTITY_REWRITE(replace_brackets)
IDENTITY_REWRITE(fix_dash_and_tilde_btwn_two_nums)
IDENTITY_REWRITE(delete_citations)
IDENTITY_REWRITE(fix_2_d_3_d)
IDENTITY_REWRITE(fix_k_thousand)
IDENTITY_REWRITE(fix_hashtag)
IDENTITY_REWRITE(remove_repeated_symbols_and_spaces)
IDENTITY_REWRITE(fix_comma_and_another_punc)
IDENTITY_REWRITE(fix_comma_and_letters)
#undef IDENTITY_REWRITE

}  // namespace verbalist
