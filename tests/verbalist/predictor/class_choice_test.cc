// The class a token takes from its class scores: the highest, but ELECTRONIC only for a token
// with an address mark, and always for a whole address.
#include "verbalist/predict_class_english/class_choice.h"

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <span>
#include <string_view>

#include "verbalist/predict_class_english/predict_class.h"

namespace verbalist {
namespace {

constexpr std::size_t kPlain = 0, kDate = 2, kCardinal = 4, kElectronic = 11;

struct Case {
  std::string_view token;
  std::size_t chosen;
};

// The scores of ELECTRONIC, DATE and PLAIN as given, every other class far below.
void expect_chosen(float electronic, float date, float plain, std::span<const Case> cases) {
  std::array<float, 16> scores{};
  scores.fill(-5);
  scores[kElectronic] = electronic;
  scores[kDate] = date;
  scores[kPlain] = plain;
  for (const auto& [token, chosen] : cases) {
    EXPECT_EQ(most_probable_class(scores, token), chosen) << token;
  }
}

TEST(MostProbableClass, ElectronicNeedsAnAddressMark) {
  constexpr Case kCases[] = {
      {"example.com", kElectronic},
      {"a/b", kElectronic},
      {"me@home", kElectronic},
      {"#day", kElectronic},
      {"ftp:x", kElectronic},
      {"httpbin", kElectronic},
      {"wwwsite", kElectronic},
      {"November 7th, 1917", kDate},
      {"disappointed—particularly", kDate},  // a dash is no address mark
      {"6-inch", kDate},
      {"HTTP", kDate},
      {"", kDate},
      // A mark the dispatch cuts off the end is not read as part of the token.
      {"production_publication:", kDate},
      {"end.", kDate},
      {"word)", kDate},
      {"a.b.", kElectronic},
  };
  expect_chosen(3, 1, 0.5, kCases);  // ELECTRONIC first, DATE second
}

TEST(MostProbableClass, AWholeAddressIsElectronicWhateverTheScores) {
  constexpr Case kCases[] = {
      {"frodo@debian.org", kElectronic},
      {"memsize@videotron.ca", kElectronic},
      {"info@example.org.", kElectronic},  // the dispatch cuts the full stop
      {"http://example.com/a-b", kElectronic},
      {"www.example.com,", kElectronic},
      {"//cdn.example.com/x.js", kElectronic},
      // Not one whole address: the scores decide.
      {"<frodo@debian.org>", kPlain},
      {"me@home", kPlain},
      {"opensecrets.org", kPlain},
      {"see:www.a.com", kPlain},
  };
  expect_chosen(-9, 1, 3, kCases);  // PLAIN first, ELECTRONIC last
}

// With `first` scored highest and `second` next, every other class far below: each token of
// `to_second` takes `second`, each of `kept` keeps `first`.
void expect_passed_over(std::size_t first, std::size_t second,
                        std::initializer_list<std::string_view> to_second,
                        std::initializer_list<std::string_view> kept) {
  std::array<float, 16> scores{};
  scores.fill(-5);
  scores[first] = 3;
  scores[second] = 1;
  for (const std::string_view token : to_second)
    EXPECT_EQ(most_probable_class(scores, token), second) << token;
  for (const std::string_view token : kept)
    EXPECT_EQ(most_probable_class(scores, token), first) << token;
}

constexpr std::size_t kDecimal = 6, kMoney = 8, kTime = 10, kFraction = 13;

TEST(MostProbableClass, AVersionWithARevisionOrAnEpochIsDecimal) {
  // A time, a date, a range and a version of three numbers are left to the scores.
  expect_passed_over(
      kTime, kDecimal,
      {"9.0.2-1", "1:13.0.1-3,", "1:6.7-2", "2:1.8.4", "5.3.3-1ubuntu2", "2.30.90.20180705"},
      {"1:30.5", "10:05:25", "25.12.2005", "1.5-2", "2.6.37", "1..2.3.4", "a.1.2.3"});
}

TEST(MostProbableClass, ABareNumberIsNoAmountOfMoney) {
  expect_passed_over(kMoney, kDecimal, {"10.1", "72.1,", "1,000", "-5", "1.2."},
                     {"$10.1", "5 dollars", "€5m", "10.1USD", "-", "."});
}

TEST(MostProbableClass, AMonthAndDayWithALeadingZeroIsADate) {
  expect_passed_over(kFraction, kDate, {"01/06", "12/05", "3/08,", "07/04"},
                     {"1/6", "12/25", "13/05", "01/32", "00/05", "1/2/03"});
}

TEST(MostProbableClass, DigitsAloneAreNoTime) {
  expect_passed_over(kTime, kCardinal, {"10", "1030,", "-5"}, {"9.00", "10:30", "5pm", "9,30"});
}

TEST(MostProbableClass, TakesTheHighestScoreAndTheFirstAmongEquals) {
  std::array<float, 16> scores{};
  scores[kCardinal] = 2;
  EXPECT_EQ(most_probable_class(scores, "5"), kCardinal);
  scores.fill(1);
  EXPECT_EQ(most_probable_class(scores, "5"), kPlain);
  scores[kPlain] = -1;
  scores[kElectronic] = 4;  // held back: the next first among equals is PUNCT
  EXPECT_EQ(labels[most_probable_class(scores, "word")], "PUNCT");
}

}  // namespace
}  // namespace verbalist
