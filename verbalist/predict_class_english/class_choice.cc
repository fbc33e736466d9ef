// Tested by class_choice_test.cc.
#include "verbalist/predict_class_english/class_choice.h"

#include "verbalist/predict_class_english/class_labels.h"
#include "verbalist/tokens/addresses.h"
#include "verbalist/tokens/token_tests.h"

namespace verbalist {
namespace {

constexpr std::size_t kElectronic = class_number("ELECTRONIC");
constexpr std::size_t kMoney = class_number("MONEY");

}  // namespace

bool is_bare_number(std::string_view token) {
  std::string_view stem = without_trailing_marks(token);
  if (stem.starts_with('-')) stem.remove_prefix(1);
  return stem.find_first_not_of("0123456789.,") == std::string_view::npos &&
         stem.find_first_of("0123456789") != std::string_view::npos;
}

bool holds_address_mark(std::string_view token) {
  return without_trailing_marks(token).find_first_of("./@#:") != std::string_view::npos ||
         token.starts_with("http") || token.starts_with("www");
}

std::size_t most_probable_class(std::span<const float> scores, std::string_view token) {
  if (scores.size() > kElectronic && is_whole_address(token)) return kElectronic;
  const bool electronic_allowed = holds_address_mark(token);
  const bool money_allowed = !is_bare_number(token);
  std::size_t best = scores.size();
  for (std::size_t c = 0; c < scores.size(); ++c) {
    if (c == kElectronic && !electronic_allowed) continue;
    if (c == kMoney && !money_allowed) continue;
    if (best == scores.size() || scores[c] > scores[best]) best = c;
  }
  return best;
}

}  // namespace verbalist
