// Tested by class_choice_test.cc.
#include "verbalist/predict_class_english/class_choice.h"

#include "verbalist/predict_class_english/class_labels.h"
#include "verbalist/tokens/addresses.h"
#include "verbalist/tokens/token_tests.h"

namespace verbalist {
namespace {

constexpr std::size_t kElectronic = class_number("ELECTRONIC");

}  // namespace

bool holds_address_mark(std::string_view token) {
  return without_trailing_marks(token).find_first_of("./@#:") != std::string_view::npos ||
         token.starts_with("http") || token.starts_with("www");
}

std::size_t most_probable_class(std::span<const float> scores, std::string_view token) {
  if (scores.size() > kElectronic && is_whole_address(token)) return kElectronic;
  const bool electronic_allowed = holds_address_mark(token);
  std::size_t best = scores.size();
  for (std::size_t c = 0; c < scores.size(); ++c) {
    if (c == kElectronic && !electronic_allowed) continue;
    if (best == scores.size() || scores[c] > scores[best]) best = c;
  }
  return best;
}

}  // namespace verbalist
