// The one error check of the boosting library's calls and the makers of its owning handles.
// Tested through predict_class_test.cc and trainer_test.cc.
#include "verbalist/predict_class_english/xgboost_handles.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "verbalist/predict_class_english/xgboost_library.h"

namespace verbalist::xgb {

void check(int return_code, std::string_view what) {
  if (return_code == 0) return;
  // The library's message may go on with a stack trace; its first line says what failed.
  const char* last_error = library().get_last_error();
  std::string message = last_error ? last_error : "unknown error";
  message.erase(std::min(message.find('\n'), message.size()));
  throw std::runtime_error(std::string(what) + ": " + message);
}

void DMatrixFree::operator()(void* handle) const {
  library().dmatrix_free(handle);
}

void BoosterFree::operator()(void* handle) const {
  library().booster_free(handle);
}

DMatrix make_dense_matrix(std::span<const FeatureRow> rows) {
  if (rows.empty()) throw std::invalid_argument("a feature matrix needs at least one row");
  DMatrixHandle handle = nullptr;
  // FeatureRow is a plain array of floats, so the rows lie back to back in row-major order.
  static_assert(sizeof(FeatureRow) == kFeatureCount * sizeof(float));
  check(library().dmatrix_create_from_mat(rows.front().data(), rows.size(), kFeatureCount,
                                          std::nanf(""), &handle),
        "cannot build the feature matrix");
  return DMatrix(handle);
}

Booster make_booster() {
  BoosterHandle handle = nullptr;
  check(library().booster_create(nullptr, 0, &handle), "cannot create a booster");
  return Booster(handle);
}

Booster make_booster(const DMatrix& training) {
  BoosterHandle handle = nullptr;
  DMatrixHandle cache[] = {training.get()};
  check(library().booster_create(cache, 1, &handle), "cannot create a booster");
  return Booster(handle);
}

void set_param(const Booster& booster, const char* name, const char* value) {
  check(library().booster_set_param(booster.get(), name, value),
        std::string("cannot set the booster parameter ") + name);
}

}  // namespace verbalist::xgb
