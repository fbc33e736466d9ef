// Owning handles for the gradient-boosting library's C objects, and the one check every call
// of that library goes through. Shared by the predictor and the trainer.
#pragma once

#include <xgboost/c_api.h>

#include <memory>
#include <span>
#include <string_view>
#include <type_traits>

#include "verbalist/predict_class_english/predict_class.h"

namespace verbalist::xgb {

// Throws std::runtime_error "<what>: <library message>" when `return_code` is not 0.
void check(int return_code, std::string_view what);

struct DMatrixFree {
  void operator()(void* handle) const;
};
struct BoosterFree {
  void operator()(void* handle) const;
};
using DMatrix = std::unique_ptr<std::remove_pointer_t<DMatrixHandle>, DMatrixFree>;
using Booster = std::unique_ptr<std::remove_pointer_t<BoosterHandle>, BoosterFree>;

// A dense matrix of the rows; no value counts as missing (0 and -1 are ordinary values).
DMatrix make_dense_matrix(std::span<const FeatureRow> rows);

// A new booster with no cached matrices, or one that caches `training` for updates.
Booster make_booster();
Booster make_booster(const DMatrix& training);

void set_param(const Booster& booster, const char* name, const char* value);

}  // namespace verbalist::xgb
