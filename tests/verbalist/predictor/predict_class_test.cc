// The predictor against models trained here: a tiny one from a fixture, and models whose
// predictions are no class numbers. The shipped model is checked when the build laid it out.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <utility>

#include "verbalist/predict_class_english/predict_class.h"
#include "verbalist/predict_class_english/xgboost_handles.h"
#include "verbalist/trainer/labeled_sentences.h"
#include "verbalist/trainer/training.h"

namespace verbalist {
namespace {

namespace fs = std::filesystem;

// A file name of this test process's own in the temporary folder, removed afterwards.
class TempFile {
 public:
  explicit TempFile(const std::string& name)
      : path_(fs::temp_directory_path() / (std::to_string(getpid()) + "_" + name)) {}
  ~TempFile() { fs::remove(path_); }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

std::vector<std::string> labels_of(const trainer::LabeledSentence& sentence) {
  std::vector<std::string> names;
  for (int c : sentence.classes) names.emplace_back(labels[c]);
  return names;
}

// Expects `call` to throw std::runtime_error whose message holds `part`.
template <typename Call>
void expect_error_naming(Call call, const std::string& part) {
  try {
    call();
    ADD_FAILURE() << "no error; expected one naming " << part;
  } catch (const std::runtime_error& error) {
    EXPECT_NE(std::string(error.what()).find(part), std::string::npos) << error.what();
  }
}

TEST(PredictClass, ReadsBackAModelTrainedWithTheTrainer) {
  const auto sentences = trainer::read_labeled_csv(PREDICTOR_FIXTURE_DIR "/tiny_sentences.csv");
  trainer::TrainingOptions options;
  options.rounds = 20;
  options.nthread = 1;
  options.min_child_weight = 0;
  const TempFile model("tiny_model");
  trainer::save_model(trainer::train_booster(sentences, options), model.path());

  for (const auto& sentence : sentences) {
    EXPECT_EQ(predict_class_(sentence.tokens, model.path()), labels_of(sentence))
        << sentence.tokens.front();
  }
}

TEST(PredictClass, MissingOrBrokenModelFileIsAnErrorNamingIt) {
  const fs::path missing = fs::temp_directory_path() / "no_such_dir" / "xgb_modelV3";
  expect_error_naming([&] { predict_class_({"Hi"}, missing); }, missing.string());

  const TempFile garbage("not_a_model");
  std::ofstream(garbage.path()) << "this is not a model\n";
  expect_error_naming([&] { predict_class_({"Hi"}, garbage.path()); }, garbage.path().string());
}

// A regression model that predicts `value` for every row: its labels and base score are it.
void save_constant_model(float value, const fs::path& path, const char* objective) {
  const std::vector<FeatureRow> rows = context_window_transform({"a", "b"});
  const auto matrix = xgb::make_dense_matrix(rows);
  const float targets[] = {value, value};
  xgb::check(XGDMatrixSetFloatInfo(matrix.get(), "label", targets, 2), "labels");
  const auto booster = xgb::make_booster(matrix);
  xgb::set_param(booster, "nthread", "1");
  xgb::set_param(booster, "objective", objective);
  xgb::set_param(booster, "base_score", std::to_string(value).c_str());
  if (std::string(objective) == "multi:softprob") xgb::set_param(booster, "num_class", "16");
  xgb::check(XGBoosterUpdateOneIter(booster.get(), 0, matrix.get()), "training");
  trainer::save_model(booster, path);
}

TEST(PredictClass, RejectsPredictionsThatAreNoClassNumber) {
  const TempFile model("constant_model");
  for (float bad : {16.0f, 20.0f, -1.0f}) {
    save_constant_model(bad, model.path(), "reg:squarederror");
    expect_error_naming([&] { predict_class_({"a", "b"}, model.path()); }, "not a class number");
  }
}

// A fractional class number is cut towards zero, never rounded.
TEST(PredictClass, CutsAFractionalClassNumberTowardsZero) {
  const TempFile model("constant_model");
  const std::pair<float, std::string> cases[] = {
      {3.0f, "LETTERS"}, {2.5f, "DATE"}, {15.75f, "ADDRESS"}, {-0.5f, "PLAIN"}};
  for (const auto& [value, label] : cases) {
    save_constant_model(value, model.path(), "reg:squarederror");
    EXPECT_EQ(predict_class_({"a", "b"}, model.path()), (std::vector<std::string>{label, label}))
        << value;
  }
}

TEST(PredictClass, RejectsAModelThatGivesSeveralNumbersPerRow) {
  const TempFile model("softprob_model");
  save_constant_model(0, model.path(), "multi:softprob");
  expect_error_naming(
      [&] {
        predict_class_({"a", "b"}, model.path());
      },
      "instead of one class number per token");
}

// The shipped model, laid out next to the programs: a plain sentence with a few classes.
TEST(PredictClass, ShippedModelClassifiesASampleLine) {
  const fs::path shipped = PREDICTOR_BIN_DIR "/models/xgb_modelV3";
  if (!fs::exists(shipped)) GTEST_SKIP() << "no model at " << shipped;
  EXPECT_EQ(
      predict_class_({"The", "ticket", "cost", "$5", "on", "May 5, 2019", "."}, shipped),
      (std::vector<std::string>{"PLAIN", "PLAIN", "PLAIN", "MONEY", "PLAIN", "DATE", "PUNCT"}));
}

}  // namespace
}  // namespace verbalist
