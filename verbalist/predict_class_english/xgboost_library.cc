// Opening the gradient-boosting library on first need. Tested through predict_class_test.cc
// and the end-to-end tests.
#include "verbalist/predict_class_english/xgboost_library.h"

#include "text/platform/shared_library.h"

namespace verbalist::xgb {
namespace {

Calls load() {
  // The OpenMP runtime reads its wait policy once, when it is loaded with the library. Left
  // active, the worker threads spin between the short predictions and take the processor
  // from the main thread; a policy the caller set stands.
  text::platform::set_environment_default("OMP_WAIT_POLICY", "passive");
  const text::platform::LibraryHandle handle = text::platform::open_library(XGBOOST_LIBRARY_NAME);
  Calls calls;
  using text::platform::bind_function;
  bind_function(handle, "XGBGetLastError", calls.get_last_error);
  bind_function(handle, "XGDMatrixCreateFromMat", calls.dmatrix_create_from_mat);
  bind_function(handle, "XGDMatrixFree", calls.dmatrix_free);
  bind_function(handle, "XGBoosterCreate", calls.booster_create);
  bind_function(handle, "XGBoosterFree", calls.booster_free);
  bind_function(handle, "XGBoosterSetParam", calls.booster_set_param);
  bind_function(handle, "XGBoosterLoadModel", calls.booster_load_model);
  bind_function(handle, "XGBoosterLoadModelFromBuffer", calls.booster_load_model_from_buffer);
  bind_function(handle, "XGBoosterPredict", calls.booster_predict);
  return calls;
}

}  // namespace

const Calls& library() {
  static const Calls calls = load();
  return calls;
}

}  // namespace verbalist::xgb
