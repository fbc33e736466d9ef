// Sentences with a class per token: the material the class model learns from and is scored on.
#pragma once

#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

#include "verbalist/tokens/entry.h"

namespace verbalist::trainer {

struct LabeledSentence {
  TokenList tokens;
  std::vector<int> classes;  // class numbers, indexes into `labels`, one per token
  TokenList spoken;          // each token's spoken form, where the file gives one
  // Made-up sentences only: true for a token written against the one before it, without a
  // blank («6» «-inch» is written «6-inch»); empty or shorter for the others.
  std::vector<bool> joined;
};

// The class number of an upper-case label; throws std::invalid_argument for any other text.
int class_number_of(std::string_view label);

// Reads a labeled token file: a header row, then one token a line as
// sentence_id,token_id,"CLASS","before","after" with standard CSV quoting. Consecutive rows of
// one sentence id form one sentence, in file order. Throws std::runtime_error naming the file
// and line when the file cannot be read or a row is malformed.
std::vector<LabeledSentence> read_labeled_csv(const std::filesystem::path& path);

// Every tenth sentence (positions 9, 19, 29, ...) is held out for scoring; the rest train.
struct Split {
  std::vector<LabeledSentence> training;
  std::vector<LabeledSentence> held_out;
};
Split hold_out_every_tenth(std::span<const LabeledSentence> sentences);

}  // namespace verbalist::trainer
