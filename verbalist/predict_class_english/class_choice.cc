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

// The tests below take the token without the marks the dispatch cuts off its end.

// A version that no other class reads: one with a revision or an epoch and two points
// («9.0.2-1», «1:6.7-2», «2:1.8.4»), or four or more numbers joined by points. A time such as
// «1:30.5» is none.
bool is_version_number(std::string_view stem) {
  if (stem.find('.') == std::string_view::npos) return false;  // most tokens: no search
  if (const auto version = split_version(stem))
    return !version->revision.empty() || count_points(version->number) >= 2;
  // Four or more numbers joined by points are no date and no time: «2.30.90.20180705».
  return count_points(stem) >= 3 && stem.find_first_not_of("0123456789.") == stem.npos &&
         stem.find("..") == stem.npos && !stem.starts_with('.') && !stem.ends_with('.');
}

// A month number, a slash and a day with a leading zero in either («01/06», «12/05», «3/08»):
// no fraction is written so.
bool is_zero_led_month_day(std::string_view stem) {
  if (stem.size() < 4 || stem.size() > 5 || stem.find('/') == std::string_view::npos)
    return false;  // most tokens: no search
  static const text::Regex kMonthDay{R"((0[1-9]|1[0-2]|[1-9])/(0[1-9]|[12][0-9]|3[01]|[1-9]))"};
  const auto m = kMonthDay.fullmatch(stem);
  return m && (m->group(1).starts_with('0') || m->group(2).starts_with('0'));
}

// Digits with points or commas and at most a leading minus: no currency sign, code or word.
bool is_bare_number(std::string_view stem) {
  if (stem.starts_with('-')) stem.remove_prefix(1);
  return stem.find_first_not_of("0123456789.,") == std::string_view::npos &&
         stem.find_first_of("0123456789") != std::string_view::npos;
}

}  // namespace

bool holds_address_mark(std::string_view token) {
  return without_trailing_marks(token).find_first_of("./@#:") != std::string_view::npos ||
         token.starts_with("http") || token.starts_with("www");
}

std::size_t most_probable_class(std::span<const float> scores, std::string_view token) {
  if (scores.size() > kElectronic && is_whole_address(token)) return kElectronic;
  const std::string_view stem = without_trailing_marks(token);
  if (scores.size() > kDecimal && is_version_number(stem)) return kDecimal;
  if (scores.size() > kDate && is_zero_led_month_day(stem)) return kDate;
  const bool electronic_allowed = holds_address_mark(token);
  const bool bare_number = is_bare_number(stem);
  // A clock time has a separator: digits alone are no time, and TIME leaves them in figures.
  const bool time_allowed = !bare_number || stem.find_first_of(".,") != std::string_view::npos;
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
