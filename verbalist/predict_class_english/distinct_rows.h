// The distinct feature rows of a prediction. A text of many lines repeats rows (the same word
// between the same neighbours), and a row's class depends on that row alone, so each distinct
// row need be predicted only once.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "verbalist/predict_class_english/predict_class.h"

namespace verbalist {

struct DistinctRows {
  std::vector<std::size_t> firsts;    // where each distinct row first occurs, in order
  std::vector<std::size_t> place_of;  // for every row given, the place of its first in `firsts`
};

// Rows are the same when their bytes are: a row is never merged with one that only compares
// equal (0.0 and -0.0).
DistinctRows distinct_rows(std::span<const FeatureRow> rows);

}  // namespace verbalist
