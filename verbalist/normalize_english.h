// The normalisation driver: the whole text in, its spoken form out. The text is cut into
// lines; every line is tokenized, then every line's tokens are classified, then each line is
// verbalised token by token; the lines are joined and their punctuation and spacing tidied.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "verbalist/predict_class_english/predict_class.h"
#include "verbalist/tokens/entry.h"

namespace verbalist {

// The normalised text, without white space at either end. Errors other than those of a single
// token (the word list, the model file) leave it.
std::string normalize_(std::string_view text);

// normalize_ with the tokens classified by `model`, which loads its file when the first line
// with tokens needs it and keeps it for later calls.
std::string normalize_(std::string_view text, ClassModel& model);

// Gives one class label per token of a non-empty token list.
using Classifier = std::function<std::vector<std::string>(const TokenList&)>;

// normalize_ with the classifier given, so that the driver can be run without a model.
std::string normalize_with(std::string_view text, const Classifier& classify);

// Gives the labels of every line at once: one list per line, one label per token, none for a
// line without tokens.
using LineClassifier =
    std::function<std::vector<std::vector<std::string>>(const std::vector<TokenList>&)>;

// normalize_ with all lines classified by one call of `classify`.
std::string normalize_lines_with(std::string_view text, const LineClassifier& classify);

// The tidying of the joined line results: " , " -> ", ", " . " -> ". ", "@" -> "at",
// repeated runs of non-word characters reduced to one, "\n, " -> "\n", then stripped.
std::string tidy_joined_text(std::string_view joined);

// Every run of non-word characters that is at once repeated is reduced to one copy: «!!!» ->
// «!», «, , » -> «, », «\n\n» -> «\n», «. . .» -> «. .». Letters, digits and "_" never are.
std::string reg_spacedSymbols(std::string_view text);

}  // namespace verbalist
