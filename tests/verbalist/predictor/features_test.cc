// Feature rows: layout, the 25-character cut, code points, pad rows.
#include <gtest/gtest.h>

#include <vector>

#include "verbalist/predict_class_english/predict_class.h"

namespace verbalist {
namespace {

// The block layout: -1, previous token, -1, token, -1, next token, -1.
FeatureRow row_of(const std::vector<float>& previous, const std::vector<float>& self,
                  const std::vector<float>& next) {
  // The braces set all places to 0, so those behind a short token, or in the block of an absent
  // neighbour, are expected to be 0.
  FeatureRow row{};
  int at = 0;
  for (const auto* block : {&previous, &self, &next}) {
    row[at] = -1;
    // A block is the -1 mark and 25 places, so the marks stand at 0, 26, 52 and 78. Callers must
    // pass at most 25 values, or a later mark overwrites the excess.
    for (std::size_t k = 0; k < block->size(); ++k) row[at + 1 + k] = (*block)[k];
    at += 26;
  }
  row[78] = -1;
  return row;
}

TEST(ContextWindowTransform, FramesEachTokenWithItsNeighbours) {
  const auto rows = context_window_transform({"Hi", "5"});
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0], row_of({}, {72, 105}, {53}));
  EXPECT_EQ(rows[1], row_of({72, 105}, {53}, {}));
}

TEST(ContextWindowTransform, PadsBothSidesOfALoneToken) {
  const auto rows = context_window_transform({"."});
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0], row_of({}, {46}, {}));
}

TEST(ContextWindowTransform, MiddleTokenSeesOnlyItsDirectNeighbours) {
  const auto rows = context_window_transform({"a", "b", "c", "d"});
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[1], row_of({'a'}, {'b'}, {'c'}));
  // The window moves on by one token: a, seen in row 1, must be gone from row 2.
  EXPECT_EQ(rows[2], row_of({'b'}, {'c'}, {'d'}));
}

TEST(ContextWindowTransform, CountsCodePointsNotBytes) {
  // "é" is two bytes, "😀" four bytes (and two UTF-16 units); each is one position.
  const auto rows = context_window_transform({"é😀x"});
  // The token's mark is at 26, so x, the third character, belongs at 29; counted in bytes it would
  // be the seventh and land at 33.
  EXPECT_EQ(rows[0], row_of({}, {233, 128512, 'x'}, {}));
}

TEST(ContextWindowTransform, LooksAtTheFirst25CharactersOnly) {
  const std::string base(25, 'a');
  // The first two tokens differ only in their 26th character, so their blocks come out equal, both
  // as the token itself and as a neighbour.
  const auto rows = context_window_transform({base + "b", base + "c", base});
  EXPECT_EQ(rows[0], row_of({}, std::vector<float>(25, 'a'), std::vector<float>(25, 'a')));
  EXPECT_EQ(rows[1], row_of(std::vector<float>(25, 'a'), std::vector<float>(25, 'a'),
                            std::vector<float>(25, 'a')));
}

}  // namespace
}  // namespace verbalist
