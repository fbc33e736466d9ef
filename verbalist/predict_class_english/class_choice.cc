// Tested by class_choice_test.cc.
#include "verbalist/predict_class_english/class_choice.h"

#include <algorithm>

#include "text/regex/regex.h"
#include "verbalist/predict_class_english/class_labels.h"
#include "verbalist/tokens/addresses.h"
#include "verbalist/tokens/token_tests.h"
#include "verbalist/tokens/version_numbers.h"

namespace verbalist {
namespace {

constexpr std::size_t kElectronic = class_number("ELECTRONIC");
constexpr std::size_t kMoney = class_number("MONEY");
constexpr std::size_t kTime = class_number("TIME");
constexpr std::size_t kDate = class_number("DATE");
constexpr std::size_t kDecimal = class_number("DECIMAL");

std::size_t count_points(std::string_view s) {
  return static_cast<std::size_t>(std::count(s.begin(), s.end(), '.'));
}

}  // namespace

bool is_version_number(std::string_view token) {
  const std::string_view stem = without_trailing_marks(token);
  if (const auto version = split_version(stem))
    return !version->revision.empty() || count_points(version->number) >= 2;
  // Four or more numbers joined by points are no date and no time: «2.30.90.20180705».
  return count_points(stem) >= 3 && stem.find_first_not_of("0123456789.") == stem.npos &&
         stem.find("..") == stem.npos && !stem.starts_with('.') && !stem.ends_with('.');
}

bool is_zero_led_month_day(std::string_view token) {
  static const text::Regex kMonthDay{R"((0[1-9]|1[0-2]|[1-9])/(0[1-9]|[12][0-9]|3[01]|[1-9]))"};
  const std::string_view stem = without_trailing_marks(token);
  const auto m = kMonthDay.fullmatch(stem);
  return m && (m->group(1).starts_with('0') || m->group(2).starts_with('0'));
}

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
  if (scores.size() > kDecimal && is_version_number(token)) return kDecimal;
  if (scores.size() > kDate && is_zero_led_month_day(token)) return kDate;
  const bool electronic_allowed = holds_address_mark(token);
  const bool bare_number = is_bare_number(token);
  // A clock time has a separator: digits alone are no time, and TIME leaves them in figures.
  const bool time_allowed =
      !bare_number || without_trailing_marks(token).find_first_of(".,") != std::string_view::npos;
  std::size_t best = scores.size();
  for (std::size_t c = 0; c < scores.size(); ++c) {
    if (c == kElectronic && !electronic_allowed) continue;
    if (c == kMoney && bare_number) continue;
    if (c == kTime && !time_allowed) continue;
    if (best == scores.size() || scores[c] > scores[best]) best = c;
  }
  return best;
}

}  // namespace verbalist
