# The token class model trainer: its own executable, never linked into verbalist. The
# library part is shared with the trainer's tests.
add_library(verbalist_trainer STATIC
  ${CMAKE_CURRENT_LIST_DIR}/labeled_sentences.cc
  ${CMAKE_CURRENT_LIST_DIR}/run_time_tokens.cc
  ${CMAKE_CURRENT_LIST_DIR}/documentation_frames.cc
  ${CMAKE_CURRENT_LIST_DIR}/synthetic_documentation.cc
  ${CMAKE_CURRENT_LIST_DIR}/synthetic_genres.cc
  ${CMAKE_CURRENT_LIST_DIR}/synthetic_sentences.cc
  ${CMAKE_CURRENT_LIST_DIR}/synthetic_tokens.cc
  ${CMAKE_CURRENT_LIST_DIR}/training.cc)
include_root(verbalist_trainer verbalist/trainer)
# The tokenizer of verbalist itself: the model learns from the tokens it will be given. The
# boosting library is linked here, where its training calls are made.
target_link_libraries(verbalist_trainer PUBLIC verbalist_predictor verbalist_tokenizer
  verbalist_tokens xgboost::xgboost)

add_executable(train_model ${CMAKE_CURRENT_LIST_DIR}/train_model_main.cc)
target_link_libraries(train_model PRIVATE verbalist_trainer)
