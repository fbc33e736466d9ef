// The floor for verbalist's start-to-exit time: a program that does nothing but load the class
// model through the boosting library's C interface, with one thread, and predict the feature
// rows in ROWS_FILE (float32 values, 79 to a row, as verbalist builds them for a line).
// Usage: verbalist_model_floor MODEL_FILE ROWS_FILE. Exits 1 when the library reports an error
// or the rows cannot be read.
#include <xgboost/c_api.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s MODEL_FILE ROWS_FILE\n", argv[0]);
    return 2;
  }
  constexpr bst_ulong kColumns = 79;
  std::ifstream rows_file(argv[2], std::ios::binary);
  const std::vector<char> bytes{std::istreambuf_iterator<char>(rows_file), {}};
  const bst_ulong row_count = bytes.size() / (kColumns * sizeof(float));
  if (row_count == 0 || bytes.size() % (kColumns * sizeof(float)) != 0) {
    std::fprintf(stderr, "%s: not a whole number of rows of %llu floats\n", argv[2],
                 static_cast<unsigned long long>(kColumns));
    return 1;
  }
  std::vector<float> rows(bytes.size() / sizeof(float));
  std::copy(bytes.begin(), bytes.end(), reinterpret_cast<char*>(rows.data()));

  DMatrixHandle matrix = nullptr;
  BoosterHandle booster = nullptr;
  bst_ulong count = 0;
  const float* predictions = nullptr;
  const bool ok =
      XGDMatrixCreateFromMat(rows.data(), row_count, kColumns, std::nanf(""), &matrix) == 0 &&
      XGBoosterCreate(nullptr, 0, &booster) == 0 &&
      XGBoosterSetParam(booster, "nthread", "1") == 0 &&
      XGBoosterLoadModel(booster, argv[1]) == 0 &&
      XGBoosterPredict(booster, matrix, 0, 0, 0, &count, &predictions) == 0;
  if (!ok) std::fprintf(stderr, "%s\n", XGBGetLastError());
  if (booster) XGBoosterFree(booster);
  if (matrix) XGDMatrixFree(matrix);
  return ok && count == row_count ? 0 : 1;
}
