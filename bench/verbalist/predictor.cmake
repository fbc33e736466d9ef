# The token class predictor: model load and one line's prediction.
add_executable(verbalist_predictor_bench ${CMAKE_CURRENT_LIST_DIR}/predictor_bench.cc)
target_link_libraries(verbalist_predictor_bench PRIVATE verbalist_predictor xgboost::xgboost
  benchmark::benchmark)
