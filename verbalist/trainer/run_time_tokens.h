// Labeled sentences as the program itself sees them. The labeled files cut every mark off as a
// token of its own («450», «.»), while at run time the tokenizer hands on «450.», «(November»
// and pieces the rewrites made («3», «by», «4»). Each sentence is written out as an ordinary
// English line, cut by the program's own tokenizer, and every run-time token takes the class of
// the labeled token its characters come from.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "verbalist/trainer/labeled_sentences.h"

namespace verbalist::trainer {

// A sentence written as a line: marks attached the way written English attaches them (no
// blank before , . ; : ! ? % ) ] and a closing quote, none after ( [ $ and an opening quote),
// none before a token marked as joined to the one before it.
// `owner` gives, for every code point of `line`, the labeled token it belongs to, or -1 for a
// blank between tokens.
struct WrittenLine {
  std::string line;
  std::vector<int> owner;
};
WrittenLine write_line(const LabeledSentence& sentence);

using Tokenizer = std::function<TokenList(std::string_view)>;

// The sentence's line cut by `tokenize`, each token with the class of the labeled token that
// most of its characters come from; a token made of marks only is PUNCT when only marks lie
// under it. Tokens the rewrites made up (the «by» of «3x4») take the class of the labeled
// token they stand in. No value when the tokens cannot be matched with the labeled ones.
std::optional<LabeledSentence> as_run_time_tokens(const LabeledSentence& sentence,
                                                  const Tokenizer& tokenize);

// The sentences that could be matched, and how many could not.
struct RunTimeSentences {
  std::vector<LabeledSentence> sentences;
  long unaligned = 0;
};
RunTimeSentences as_run_time_tokens(std::span<const LabeledSentence> sentences,
                                    const Tokenizer& tokenize);

}  // namespace verbalist::trainer
