// Distinct feature rows: which rows are merged, and where every row finds its first.
#include "verbalist/predict_class_english/distinct_rows.h"

#include <gtest/gtest.h>

#include <cmath>

namespace verbalist {
namespace {

FeatureRow row_of(float first, float last = 0.0f) {
  FeatureRow row{};
  row.fill(-1.0f);
  row.front() = first;
  row.back() = last;
  return row;
}

TEST(DistinctRows, EveryRowFindsTheFirstOfItsKind) {
  const std::vector<FeatureRow> rows = {row_of(1), row_of(2), row_of(1), row_of(1, 5), row_of(2)};
  const DistinctRows distinct = distinct_rows(rows);
  EXPECT_EQ(distinct.firsts, (std::vector<std::size_t>{0, 1, 3}));
  EXPECT_EQ(distinct.place_of, (std::vector<std::size_t>{0, 1, 0, 2, 1}));

  EXPECT_TRUE(distinct_rows({}).firsts.empty());
}

// Rows are compared by their bytes: a missing value (NaN) matches itself, and 0.0 is not -0.0.
TEST(DistinctRows, ComparesTheBytesOfTheRows) {
  const std::vector<FeatureRow> rows = {row_of(std::nanf("")), row_of(std::nanf("")), row_of(0.0f),
                                        row_of(-0.0f)};
  EXPECT_EQ(distinct_rows(rows).place_of, (std::vector<std::size_t>{0, 0, 1, 2}));
}

}  // namespace
}  // namespace verbalist
