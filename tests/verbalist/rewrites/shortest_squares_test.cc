// The shortest square at each position, against the definition tried length by length.
#include "verbalist/tokenize_text_english/shortest_squares.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace verbalist {
namespace {

std::vector<std::uint32_t> by_definition(const std::u32string& s) {
  std::vector<std::uint32_t> shortest(s.size(), 0);
  for (std::size_t i = 0; i < s.size(); ++i) {
    for (std::size_t l = 1; i + 2 * l <= s.size(); ++l) {
      if (s.compare(i, l, s, i + l, l) == 0) {
        shortest[i] = static_cast<std::uint32_t>(l);
        break;
      }
    }
  }
  return shortest;
}

TEST(ShortestSquares, SmallCases) {
  EXPECT_EQ(shortest_squares(U""), std::vector<std::uint32_t>{});
  EXPECT_EQ(shortest_squares(U"!"), std::vector<std::uint32_t>{0});
  EXPECT_EQ(shortest_squares(U"!!!"), (std::vector<std::uint32_t>{1, 1, 0}));
  EXPECT_EQ(shortest_squares(U". . ."), (std::vector<std::uint32_t>{2, 2, 0, 0, 0}));
  EXPECT_EQ(shortest_squares(U"!?,!?,"), (std::vector<std::uint32_t>{3, 0, 0, 0, 0, 0}));
}

// Random texts over two to four characters, where squares of every length abound, and
// repetitions of a random block, whose squares overlap in long runs.
TEST(ShortestSquares, AgreesWithTheDefinition) {
  std::mt19937 random(15);
  for (int round = 0; round < 3000; ++round) {
    const std::size_t letters = 2 + random() % 3;
    const std::size_t length = 1 + random() % (round < 2000 ? 40 : 300);
    std::u32string s;
    if (round % 3 == 0) {
      std::u32string block;
      for (std::size_t k = 0, b = 1 + random() % 7; k < b; ++k) block += U'a' + random() % letters;
      while (s.size() < length) s += block;
      if (!s.empty()) s[random() % s.size()] = U'a' + random() % letters;
    } else {
      for (std::size_t k = 0; k < length; ++k) s += U'a' + random() % letters;
    }
    ASSERT_EQ(shortest_squares(s), by_definition(s)) << std::string(s.begin(), s.end());
  }
}

}  // namespace
}  // namespace verbalist
