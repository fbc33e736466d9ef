// Tested by tests/verbalist/pipeline/normalize_english_test.cc.
#include "verbalist/normalize_english.h"

#include <stdexcept>

#include "text/unicode/pystr.h"
#include "verbalist/dispatch.h"
#include "verbalist/predict_class_english/predict_class.h"
#include "verbalist/tokenize_text_english/text_rewrites.h"
#include "verbalist/tokenize_text_english/tokenize.h"
#include "verbalist/tokenize_text_english/web_addresses.h"

namespace verbalist {

std::string normalize_(std::string_view text) {
  ClassModel model;
  return normalize_(text, model);
}

std::string normalize_(std::string_view text, ClassModel& model) {
  // All lines are classified in one prediction, which gives each token the label it would get
  // line by line.
  return normalize_lines_with(
      text, [&model](const std::vector<TokenList>& lines) { return model.predict_lines(lines); });
}

std::string normalize_with(std::string_view text, const Classifier& classify) {
  return normalize_lines_with(text, [&classify](const std::vector<TokenList>& lines) {
    std::vector<std::vector<std::string>> labels(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (!lines[i].empty()) labels[i] = classify(lines[i]);
    }
    return labels;
  });
}

std::string normalize_lines_with(std::string_view text, const LineClassifier& classify) {
  // Lines are cut at line feeds only: a carriage return stays with its line, where the
  // tokenizer takes it for white space.
  std::vector<TokenList> lines;
  for (auto& line : text::split(text::strip(text), "\n")) {
    if (!line.empty()) lines.push_back(tokenize(line));
  }
  // A line without tokens (blanks only, or emptied by the rewrites) has nothing to classify
  // and yields no output.
  std::vector<std::vector<std::string>> labels = classify(lines);
  if (labels.size() != lines.size()) {
    throw std::runtime_error("the class predictor gave labels for " +
                             std::to_string(labels.size()) + " lines of " +
                             std::to_string(lines.size()));
  }
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (labels[i].size() != lines[i].size()) {
      throw std::runtime_error("the class predictor gave " + std::to_string(labels[i].size()) +
                               " labels for a line of " + std::to_string(lines[i].size()) +
                               " tokens");
    }
  }
  std::string joined;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) joined += "\n\n";
    joined += text::join(predict(labels[i], lines[i]), " ");
  }
  return tidy_joined_text(joined);
}

std::string tidy_joined_text(std::string_view joined) {
  std::string s = text::replace_all(joined, " , ", ", ");
  s = text::replace_all(s, " . ", ". ");
  s = text::replace_all(s, "@", "at");
  {
    // A web address read as written keeps its "//" («http://example.com»).
    const AddressesSetAside set_aside(s);
    s = set_aside.put_back(reg_spacedSymbols(set_aside.line()));
  }
  s = text::replace_all(s, "\n, ", "\n");
  return std::string(text::strip(s));
}

// The same scan as the tokenizer's rewrite of repeated marks: one pattern, one implementation.
std::string reg_spacedSymbols(std::string_view text) {
  return remove_repeated_symbols_and_spaces(text);
}

}  // namespace verbalist
