// The tokenizer: one line of text in, the line's token list out. The line is rewritten by a
// fixed chain of text rewrites, cut at white space, and the pieces are grouped: amounts of
// money and dates become one token each, a word in capitals that is an ordinary English word
// is lower-cased, and a word that mixes letters and digits is cut at its digit runs.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "verbalist/tokens/entry.h"

namespace verbalist {

// The token list of one line (without its line break). Reads the English word list the first
// time a word in capitals needs it; throws WordListError when the list cannot be had.
TokenList tokenize(std::string_view text);

// The chain of rewrites that runs over the whole line before it is cut.
std::string rewrite_line(std::string_view line);

// Answers whether a lower-case word is an ordinary English word.
using EnglishWordTest = std::function<bool(std::string_view)>;

// The grouping loop over the pieces of a rewritten line. Every piece ends up in exactly one
// token: a group never takes a piece that an earlier group holds, and a group that reaches
// back takes all the tokens its pieces produced.
TokenList group_tokens(const std::vector<std::string>& pieces,
                       const EnglishWordTest& is_english_word);

}  // namespace verbalist
