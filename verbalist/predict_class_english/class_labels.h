// The sixteen token classes in the model's order, the one list the predictor, the trainer and
// the dispatch's table of verbalisers are all held to.
#pragma once

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string_view>

namespace verbalist {

// The class labels in the model's order: class number i is labels[i].
inline constexpr std::array<std::string_view, 16> labels = {
    "PLAIN", "PUNCT",   "DATE", "LETTERS",    "CARDINAL", "VERBATIM", "DECIMAL",   "MEASURE",
    "MONEY", "ORDINAL", "TIME", "ELECTRONIC", "DIGIT",    "FRACTION", "TELEPHONE", "ADDRESS",
};

// The class number of `label`; a label that is no class stops the build where it is used in a
// constant («class_number("ELECTRONIC")» is 11).
consteval std::size_t class_number(std::string_view label) {
  for (std::size_t i = 0; i < labels.size(); ++i) {
    if (labels[i] == label) return i;
  }
  throw std::logic_error("no class has this label");
}

// Whether `name` is the label of class `number` in small letters, as the dispatch names it.
constexpr bool is_lower_label(std::size_t number, std::string_view name) {
  const std::string_view label = labels[number];
  if (name.size() != label.size()) return false;
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (name[i] != label[i] - 'A' + 'a') return false;
  }
  return true;
}

}  // namespace verbalist
