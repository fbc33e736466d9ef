// The floor for verbalist's start-to-exit time: a program that does nothing but load the class
// model through the boosting library's C interface, with one thread, and predict 20 rows.
// Usage: verbalist_model_floor MODEL_FILE. Exits 1 when the library reports an error.
#include <xgboost/c_api.h>

#include <cmath>
#include <cstdio>
#include <vector>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s MODEL_FILE\n", argv[0]);
    return 2;
  }
  constexpr int kRows = 20, kColumns = 79;
  // Rows shaped like the predictor's: -1 before each block of 26 and at the end, small code
  // points in between.
  std::vector<float> rows(kRows * kColumns);
  for (int r = 0; r < kRows; ++r) {
    for (int c = 0; c < kColumns; ++c) {
      rows[r * kColumns + c] = c % 26 == 0 ? -1.0f : static_cast<float>(97 + (r * 7 + c) % 26);
    }
  }
  DMatrixHandle matrix = nullptr;
  BoosterHandle booster = nullptr;
  bst_ulong count = 0;
  const float* predictions = nullptr;
  const bool ok =
      XGDMatrixCreateFromMat(rows.data(), kRows, kColumns, std::nanf(""), &matrix) == 0 &&
      XGBoosterCreate(nullptr, 0, &booster) == 0 &&
      XGBoosterSetParam(booster, "nthread", "1") == 0 &&
      XGBoosterLoadModel(booster, argv[1]) == 0 &&
      XGBoosterPredict(booster, matrix, 0, 0, 0, &count, &predictions) == 0;
  if (!ok) std::fprintf(stderr, "%s\n", XGBGetLastError());
  if (booster) XGBoosterFree(booster);
  if (matrix) XGDMatrixFree(matrix);
  return ok && count == kRows ? 0 : 1;
}
