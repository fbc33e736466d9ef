// The per-token dispatch: each token of a line goes to the verbaliser of its class, and the
// result is tidied with the letter fixes; a token no verbaliser can read stays as written.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "verbalist/predict_class_english/class_labels.h"
#include "verbalist/tokens/entry.h"

namespace verbalist {

struct Verbaliser {
  std::string_view name;  // the lower-case class label
  Entries (*call)(TokenList tokens);
};

// The verbaliser of each class, in the model's order: functions()[i] reads class labels[i].
const std::array<Verbaliser, labels.size()>& functions();

// The verbaliser of class PUNCT: every token is its own reading.
Entries punct(TokenList tokens);

// The spoken form of each token of a line, in order, given the class label of each (upper
// case, one per token). Entries of `tokens` are replaced by the token without its trailing
// marks. An error while one token is read leaves that token as written; the line goes on.
std::vector<std::string> predict(const std::vector<std::string>& labels, TokenList& tokens);

// predict with another verbaliser table, so that the dispatch can be checked on its own.
std::vector<std::string> predict_with(std::span<const Verbaliser> table,
                                      const std::vector<std::string>& labels, TokenList& tokens);

}  // namespace verbalist
