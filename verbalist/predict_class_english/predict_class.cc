// The class of every token of a line, from the model file. Tested by predict_class_test.cc.
#include "verbalist/predict_class_english/predict_class.h"

#include <cmath>
#include <span>
#include <stdexcept>
#include <utility>

#include "text/platform/mapped_file.h"
#include "text/platform/program_dir.h"
#include "verbalist/predict_class_english/class_choice.h"
#include "verbalist/predict_class_english/distinct_rows.h"
#include "verbalist/predict_class_english/model_checksum.h"
#include "verbalist/predict_class_english/xgboost_handles.h"
#include "verbalist/predict_class_english/xgboost_library.h"

namespace verbalist {
namespace {

// A model of the sixteen classes gives each row sixteen scores, and the token takes the most
// probable class (class_choice.h). A model that gives one number a row gives the class number
// as a float, cut towards zero to an index into `labels`. A number that leaves no index 0 to 15
// means the file is not a model of the sixteen classes, and reading `labels` with it would run
// out of range.
std::string label_of(std::span<const float> values, std::string_view token,
                     const std::filesystem::path& path) {
  if (values.size() == labels.size()) {
    return std::string(labels[most_probable_class(values, token)]);
  }
  const float class_number = values.front();
  const float index = std::trunc(class_number);
  if (!(index >= 0 && index < static_cast<float>(labels.size()))) {
    throw std::runtime_error("the class model " + path.string() + " predicted " +
                             std::to_string(class_number) + ", which is not a class number 0 to " +
                             std::to_string(labels.size() - 1));
  }
  return std::string(labels[static_cast<std::size_t>(index)]);
}

// Whether the model gave one class number or sixteen class scores for each of `rows` rows.
bool one_answer_per_row(std::size_t values, std::size_t rows) {
  return values == rows || values == rows * labels.size();
}

xgb::Booster make_predicting_booster() {
  xgb::Booster booster = xgb::make_booster();
  xgb::set_param(booster, "nthread", "4");
  return booster;
}

// The model is read from a mapping of the whole file, which costs one call where the library's
// own file reading makes one for every 4 KB, and only once its checksum says it is intact. A
// name ending in .json or .ubj is loaded by name, as the library chooses those formats by the
// name; so is an empty file, which the library refuses with its own reason.
xgb::Booster load_booster(const std::filesystem::path& path) {
  const text::platform::MappedFile file = map_checked_model(path);
  const std::filesystem::path extension = path.extension();
  const bool by_name = extension == ".json" || extension == ".ubj" || file.bytes().empty();
  xgb::Booster booster = make_predicting_booster();
  xgb::check(
      by_name ? xgb::library().booster_load_model(booster.get(), path.string().c_str())
              : xgb::library().booster_load_model_from_buffer(booster.get(), file.bytes().data(),
                                                              file.bytes().size()),
      "cannot load the class model " + path.string() + ", which the boosting library cannot read");
  return booster;
}

std::vector<float> predict_matrix(BoosterHandle booster, const xgb::DMatrix& matrix,
                                  const std::filesystem::path& path) {
  bst_ulong count = 0;
  const float* predictions = nullptr;
  // The margins: sixteen class scores a row, in the order of the class probabilities.
  constexpr int kOutputMargin = 1;
  xgb::check(xgb::library().booster_predict(booster, matrix.get(), kOutputMargin, 0, 0, &count,
                                            &predictions),
             "the class model " + path.string() + " failed to predict");
  return std::vector<float>(predictions, predictions + count);
}

}  // namespace

std::filesystem::path default_model_path() {
  // Fixed once: the program's folder does not change while it runs.
  static const std::filesystem::path path =
      text::platform::program_dir() / "models" / "xgb_modelV3";
  return path;
}

ClassModel::ClassModel(std::filesystem::path path) : path_(std::move(path)) {}

std::vector<float> ClassModel::predict_rows(const std::vector<FeatureRow>& rows) {
  const DistinctRows distinct = distinct_rows(rows);
  const bool repeats = distinct.firsts.size() < rows.size();
  std::vector<FeatureRow> firsts;
  if (repeats) {
    firsts.reserve(distinct.firsts.size());
    for (const std::size_t i : distinct.firsts) firsts.push_back(rows[i]);
  }
  const xgb::DMatrix matrix = xgb::make_dense_matrix(repeats ? firsts : rows);
  if (!booster_) {
    if (path_.empty()) path_ = default_model_path();
    booster_ = load_booster(path_);
  }
  std::vector<float> values = predict_matrix(booster_.get(), matrix, path_);
  if (!repeats) return values;

  // Not one answer per row: the caller reports what the model gives for all the rows.
  if (!one_answer_per_row(values.size(), firsts.size())) {
    return predict_matrix(booster_.get(), xgb::make_dense_matrix(rows), path_);
  }
  const std::size_t width = values.size() / firsts.size();
  std::vector<float> all;
  all.reserve(rows.size() * width);
  for (const std::size_t place : distinct.place_of) {
    const auto first = values.begin() + static_cast<std::ptrdiff_t>(place * width);
    all.insert(all.end(), first, first + static_cast<std::ptrdiff_t>(width));
  }
  return all;
}

std::vector<std::string> ClassModel::predict_class_(const TokenList& word_list) {
  const std::vector<FeatureRow> rows = context_window_transform(word_list);
  const std::vector<float> values = predict_rows(rows);
  if (!one_answer_per_row(values.size(), rows.size())) {
    throw std::runtime_error(
        "the class model " + path_.string() + " gave " + std::to_string(values.size()) +
        " numbers for " + std::to_string(rows.size()) + " tokens instead of one class number or " +
        std::to_string(labels.size()) + " class scores per token");
  }

  const std::size_t width = values.size() / rows.size();
  std::vector<std::string> result;
  result.reserve(rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    result.push_back(label_of(std::span(values).subspan(i * width, width), word_list[i], path_));
  }
  return result;
}

std::vector<std::vector<std::string>> ClassModel::predict_lines(
    const std::vector<TokenList>& lines) {
  std::vector<FeatureRow> rows;
  for (const TokenList& line : lines) {
    const std::vector<FeatureRow> line_rows = context_window_transform(line);
    rows.insert(rows.end(), line_rows.begin(), line_rows.end());
  }
  std::vector<std::vector<std::string>> labels(lines.size());
  if (rows.empty()) return labels;
  const std::vector<float> values = predict_rows(rows);
  if (!one_answer_per_row(values.size(), rows.size())) {
    // Line by line, the first line reports it as it would alone.
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (!lines[i].empty()) labels[i] = predict_class_(lines[i]);
    }
    return labels;
  }
  const std::size_t width = values.size() / rows.size();
  std::span<const float> rest(values);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    labels[i].reserve(lines[i].size());
    for (const std::string& token : lines[i]) {
      labels[i].push_back(label_of(rest.first(width), token, path_));
      rest = rest.subspan(width);
    }
  }
  return labels;
}

std::vector<std::string> predict_class_(const TokenList& word_list,
                                        const std::filesystem::path& path) {
  return ClassModel(path).predict_class_(word_list);
}

}  // namespace verbalist
