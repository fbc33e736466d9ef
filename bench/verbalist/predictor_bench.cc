// Figures of the token class predictor with the shipped model laid out next to the programs:
// the model load alone, and a whole prediction of a 20-token line (which loads the model too,
// as every line does).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "verbalist/predict_class_english/predict_class.h"
#include "verbalist/predict_class_english/xgboost_handles.h"

namespace {

using verbalist::TokenList;

const TokenList kLine = {"On",   "May 5, 2019", ",",    "the", "shop", "at",  "12",
                         "High", "St",          "sold", "3",   "TVs",  "for", "$1,200",
                         "and",  "2.5",         "kg",   "of",  "tea",  "."};

bool have_model(benchmark::State& state) {
  if (std::filesystem::exists(verbalist::default_model_path())) return true;
  state.SkipWithError("no model next to the program; run scripts/layout on the build");
  return false;
}

void BM_LoadModel(benchmark::State& state) {
  if (!have_model(state)) return;
  const std::string path = verbalist::default_model_path().string();
  for (auto _ : state) {
    const auto booster = verbalist::xgb::make_booster();
    verbalist::xgb::set_param(booster, "nthread", "4");
    verbalist::xgb::check(XGBoosterLoadModel(booster.get(), path.c_str()), "load");
  }
}
BENCHMARK(BM_LoadModel)->Unit(benchmark::kMillisecond);

void BM_PredictTwentyTokenLine(benchmark::State& state) {
  if (!have_model(state)) return;
  for (auto _ : state) benchmark::DoNotOptimize(verbalist::predict_class_(kLine));
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(kLine.size()));
}
BENCHMARK(BM_PredictTwentyTokenLine)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
