// The class a token takes from its class scores: the highest, but ELECTRONIC only for a token
// with an address mark.
#include "verbalist/predict_class_english/class_choice.h"

#include <gtest/gtest.h>

#include <array>
#include <string_view>

#include "verbalist/predict_class_english/predict_class.h"

namespace verbalist {
namespace {

constexpr std::size_t kPlain = 0, kDate = 2, kCardinal = 4, kElectronic = 11;

// ELECTRONIC first, DATE second, PLAIN third.
std::array<float, 16> electronic_first() {
  std::array<float, 16> scores{};
  scores.fill(-5);
  scores[kElectronic] = 3;
  scores[kDate] = 1;
  scores[kPlain] = 0.5;
  return scores;
}

TEST(MostProbableClass, ElectronicNeedsAnAddressMark) {
  struct Case {
    std::string_view token;
    std::size_t chosen;
  };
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
  };
  const auto scores = electronic_first();
  for (const auto& [token, chosen] : kCases) {
    EXPECT_EQ(most_probable_class(scores, token), chosen) << token;
  }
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
