// The class a token takes from its class scores: the highest, but ELECTRONIC only for a token
// with an address mark, and always for a whole address.
#include "verbalist/predict_class_english/class_choice.h"

#include <gtest/gtest.h>

#include <array>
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

TEST(MostProbableClass, AVersionWithARevisionOrAnEpochIsDecimal) {
  constexpr std::size_t kDecimal = 6, kTime = 10;
  std::array<float, 16> scores{};
  scores.fill(-5);
  scores[kTime] = 3;
  for (const std::string_view version :
       {"9.0.2-1", "1:13.0.1-3,", "1:6.7-2", "2:1.8.4", "5.3.3-1ubuntu2", "2.30.90.20180705"})
    EXPECT_EQ(most_probable_class(scores, version), kDecimal) << version;
  // A time, a date, a range and a version of three numbers are left to the scores.
  for (const std::string_view other :
       {"1:30.5", "10:05:25", "25.12.2005", "1.5-2", "2.6.37", "1..2.3.4", "a.1.2.3"})
    EXPECT_EQ(most_probable_class(scores, other), kTime) << other;
}

TEST(MostProbableClass, ABareNumberIsNoAmountOfMoney) {
  constexpr std::size_t kDecimal = 6, kMoney = 8;
  std::array<float, 16> scores{};
  scores.fill(-5);
  scores[kMoney] = 3;
  scores[kDecimal] = 1;
  for (const std::string_view bare : {"10.1", "72.1,", "1,000", "-5", "1.2."})
    EXPECT_EQ(most_probable_class(scores, bare), kDecimal) << bare;
  for (const std::string_view amount : {"$10.1", "5 dollars", "€5m", "10.1USD", "-", "."})
    EXPECT_EQ(most_probable_class(scores, amount), kMoney) << amount;
}

TEST(MostProbableClass, AMonthAndDayWithALeadingZeroIsADate) {
  constexpr std::size_t kFraction = 13;
  std::array<float, 16> scores{};
  scores.fill(-5);
  scores[kFraction] = 3;
  for (const std::string_view date : {"01/06", "12/05", "3/08,", "07/04"})
    EXPECT_EQ(most_probable_class(scores, date), kDate) << date;
  for (const std::string_view fraction : {"1/6", "12/25", "13/05", "01/32", "00/05", "1/2/03"})
    EXPECT_EQ(most_probable_class(scores, fraction), kFraction) << fraction;
}

TEST(MostProbableClass, DigitsAloneAreNoTime) {
  constexpr std::size_t kTime = 10;
  std::array<float, 16> scores{};
  scores.fill(-5);
  scores[kTime] = 3;
  scores[kCardinal] = 1;
  for (const std::string_view digits : {"10", "1030,", "-5"})
    EXPECT_EQ(most_probable_class(scores, digits), kCardinal) << digits;
  for (const std::string_view time : {"9.00", "10:30", "5pm", "9,30"})
    EXPECT_EQ(most_probable_class(scores, time), kTime) << time;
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
