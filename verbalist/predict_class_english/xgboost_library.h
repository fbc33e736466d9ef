// The gradient-boosting library's calls that the predictor makes. The library is opened on the
// first call, not when the program starts: a run without tokens never pays for loading it, and
// its threading runtime is told before it loads how its worker threads are to wait.
#pragma once

#include <xgboost/c_api.h>

namespace verbalist::xgb {

struct Calls {
  decltype(&XGBGetLastError) get_last_error = nullptr;
  decltype(&XGDMatrixCreateFromMat) dmatrix_create_from_mat = nullptr;
  decltype(&XGDMatrixFree) dmatrix_free = nullptr;
  decltype(&XGBoosterCreate) booster_create = nullptr;
  decltype(&XGBoosterFree) booster_free = nullptr;
  decltype(&XGBoosterSetParam) booster_set_param = nullptr;
  decltype(&XGBoosterLoadModel) booster_load_model = nullptr;
  decltype(&XGBoosterLoadModelFromBuffer) booster_load_model_from_buffer = nullptr;
  decltype(&XGBoosterPredict) booster_predict = nullptr;
};

// The library's calls, the library loaded on the first use. Throws std::runtime_error when it
// cannot be loaded.
const Calls& library();

}  // namespace verbalist::xgb
