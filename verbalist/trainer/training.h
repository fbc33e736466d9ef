// Training the class model through the boosting library's C interface, and scoring it.
#pragma once

#include <array>
#include <filesystem>
#include <ostream>
#include <span>

#include "verbalist/predict_class_english/predict_class.h"
#include "verbalist/predict_class_english/xgboost_handles.h"
#include "verbalist/trainer/labeled_sentences.h"

namespace verbalist::trainer {

struct TrainingOptions {
  int rounds = 100;
  int max_depth = 8;
  double eta = 0.3;
  // Feature values are character codes, categorical in effect: the default 256 histogram
  // bins would merge rare characters with frequent neighbours.
  int max_bin = 4096;
  // The least weight a leaf needs; a tiny training set needs 0 to split at all.
  double min_child_weight = 1;
  int nthread = 0;  // 0: all cores
  int seed = 0;
};

// A multi:softmax model of the sixteen classes over the feature rows that the predictor
// builds, one row per token, neighbours taken within each sentence. `progress`, when given,
// gets a line every ten rounds.
xgb::Booster train_booster(std::span<const LabeledSentence> sentences,
                           const TrainingOptions& options, std::ostream* progress = nullptr);

// Writes the model in the library's binary format, the format the predictor loads, and its
// checksum file beside it (checksum_path).
void save_model(const xgb::Booster& booster, const std::filesystem::path& path);

struct ClassAccuracy {
  std::array<long, labels.size()> correct{};
  std::array<long, labels.size()> total{};
  long all_correct() const;
  long all_total() const;
};

// How many tokens of each gold class the model gets right, each token classed as the
// predictor classes it.
ClassAccuracy score(const xgb::Booster& booster, std::span<const LabeledSentence> sentences);

// "overall 99.41% (4512/4539)" and one line per class that has tokens, to `out`; only the
// classes in `shown` when it is not empty.
void print_accuracy(std::ostream& out, const ClassAccuracy& accuracy,
                    std::span<const int> shown = {});

// The same for two scorings side by side, one column each, headed by `headings`.
void print_accuracy_side_by_side(std::ostream& out, const std::array<std::string_view, 2>& headings,
                                 const ClassAccuracy& left, const ClassAccuracy& right);

}  // namespace verbalist::trainer
