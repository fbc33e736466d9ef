// The token class predictor: every token of a line is described by the codes of its first
// characters, framed by its neighbours' codes, and classified by the gradient-boosting model.
#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "verbalist/predict_class_english/class_labels.h"
#include "verbalist/tokens/entry.h"

namespace verbalist {

inline constexpr int kFeatureCount = 79;
using FeatureRow = std::array<float, kFeatureCount>;

// One 79-value feature row per token, in token order; the trainer builds its rows with it too.
std::vector<FeatureRow> context_window_transform(const TokenList& word_list);

// models/xgb_modelV3 in the folder of the running program.
std::filesystem::path default_model_path();

// The class model of one run: the file is loaded when the first line is classified, and the
// later lines reuse it, so that it is read once however many lines the text has.
class ClassModel {
 public:
  // The model at default_model_path(), which is found when the model is loaded: a program
  // whose folder cannot be found fails there, with the run's other errors.
  ClassModel() = default;
  explicit ClassModel(std::filesystem::path path);

  // One label per token, in order, each the most probable class for that token
  // (class_choice.h); `word_list` holds at least one token. Throws
  // std::runtime_error naming the file when it cannot be loaded, and when its prediction for a
  // row, cut towards zero, is not a class number 0 to 15. A load that failed is tried again on
  // the next call.
  std::vector<std::string> predict_class_(const TokenList& word_list);

  // The labels of every line, as predict_class_ gives them line by line, from one prediction
  // over all rows: the rows of one token are the same whichever rows come with it, and each
  // row is predicted alone. A line without tokens gets no labels.
  std::vector<std::vector<std::string>> predict_lines(const std::vector<TokenList>& lines);

 private:
  // The model's values for `rows`, loading the model on first need: sixteen class scores a
  // row (one class number a row from a model that gives those); a row that repeats an earlier
  // one takes its values.
  std::vector<float> predict_rows(const std::vector<FeatureRow>& rows);

  std::filesystem::path path_;     // empty for the default model until it is loaded
  std::shared_ptr<void> booster_;  // empty until the first line
};

// One label per token, in order, from a model loaded for this call alone. As
// ClassModel::predict_class_.
std::vector<std::string> predict_class_(const TokenList& word_list,
                                        const std::filesystem::path& path = default_model_path());

}  // namespace verbalist
