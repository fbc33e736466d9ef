// Training the class model, saving it, and scoring it class by class on held-out sentences.
// Tested by trainer_test.cc and predict_class_test.cc.
#include "verbalist/trainer/training.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "text/platform/mapped_file.h"
#include "verbalist/predict_class_english/class_choice.h"
#include "verbalist/predict_class_english/model_checksum.h"

namespace verbalist::trainer {
namespace {

// Turns labeled sentences into one flat table of feature rows with a parallel list of classes, and
// uses that table both to train a booster and to score one. Training and scoring build their rows
// through the same helper, so a model is scored on features made the way it was trained on. Saving
// writes the model first, then a checksum taken from the file read back. Scoring fills per-class
// counts, which the two printing functions turn into percentages.
struct Rows {
  std::vector<FeatureRow> features;
  std::vector<float> classes;
};

// Row k of the features, class k and the k-th token met when walking the sentences in order all
// belong together; score() relies on this. Throws when no sentence has a token, so neither
// training nor scoring goes on with an empty matrix.
Rows rows_of(std::span<const LabeledSentence> sentences) {
  Rows rows;
  for (const LabeledSentence& sentence : sentences) {
    if (sentence.tokens.size() != sentence.classes.size()) {
      throw std::invalid_argument("a sentence needs one class per token");
    }
    if (sentence.tokens.empty()) continue;
    // The transform runs on one sentence at a time, so context never crosses a sentence border.
    const std::vector<FeatureRow> features = context_window_transform(sentence.tokens);
    rows.features.insert(rows.features.end(), features.begin(), features.end());
    for (int c : sentence.classes) rows.classes.push_back(static_cast<float>(c));
  }
  if (rows.features.empty()) throw std::invalid_argument("no tokens to train on");
  return rows;
}

// A zero `whole` gives "0.00%" instead of a division by zero. The 100.0 comes first so that the
// arithmetic is in floating point.
std::string percent(long part, long whole) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.2f%%", whole ? 100.0 * part / whole : 0.0);
  return buffer;
}

// "99.41% (4512/4539)".
std::string share(long part, long whole) {
  return percent(part, whole) + " (" + std::to_string(part) + "/" + std::to_string(whole) + ")";
}

// Pads on the right and never cuts: a text longer than `width` pushes the later columns along.
std::string padded(std::string_view s, std::size_t width) {
  std::string out(s);
  if (out.size() < width) out.resize(width, ' ');
  return out;
}

}  // namespace

xgb::Booster train_booster(std::span<const LabeledSentence> sentences,
                           const TrainingOptions& options, std::ostream* progress) {
  const Rows rows = rows_of(sentences);
  const xgb::DMatrix matrix = xgb::make_dense_matrix(rows.features);
  xgb::check(XGDMatrixSetFloatInfo(matrix.get(), "label", rows.classes.data(), rows.classes.size()),
             "cannot set the training classes");

  // hardware_concurrency() may return 0 when the count is unknown, hence the floor of one thread.
  const int threads = options.nthread > 0
                          ? options.nthread
                          : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  xgb::Booster booster = xgb::make_booster(matrix);
  const std::string settings[][2] = {
      {"objective", "multi:softmax"},
      {"num_class", std::to_string(labels.size())},
      {"tree_method", "hist"},
      {"max_bin", std::to_string(options.max_bin)},
      {"max_depth", std::to_string(options.max_depth)},
      {"eta", std::to_string(options.eta)},
      {"min_child_weight", std::to_string(options.min_child_weight)},
      {"seed", std::to_string(options.seed)},
      {"nthread", std::to_string(threads)},
      {"verbosity", "1"},
  };
  // The parameters go in before the first round, so that every tree is grown under them.
  for (const auto& [name, value] : settings) xgb::set_param(booster, name.c_str(), value.c_str());

  for (int round = 0; round < options.rounds; ++round) {
    xgb::check(XGBoosterUpdateOneIter(booster.get(), round, matrix.get()),
               "training round " + std::to_string(round) + " failed");
    // With 25 rounds, lines appear after rounds 10 and 20 and none after the last.
    if (progress && (round + 1) % 10 == 0) {
      *progress << "round " << round + 1 << " of " << options.rounds << '\n' << std::flush;
    }
  }
  return booster;
}

void save_model(const xgb::Booster& booster, const std::filesystem::path& path) {
  // A name without the ".json" or ".ubj" ending makes the library write its binary format.
  xgb::check(XGBoosterSaveModel(booster.get(), path.string().c_str()),
             "cannot save the model to " + path.string());
  // The checksum of the bytes as they reached the file, which the predictor checks them against.
  const auto saved = text::platform::MappedFile::open(path);
  if (!saved) throw std::runtime_error("cannot read back the model saved to " + path.string());
  const std::filesystem::path sum = checksum_path(path);
  std::ofstream out(sum, std::ios::binary | std::ios::trunc);
  out << checksum_line(saved->bytes());
  // A failed open or write leaves the stream in a failed state, so this one test covers opening,
  // writing and flushing. The model file is already in place when it throws.
  if (!out.flush()) throw std::runtime_error("cannot write the checksum file " + sum.string());
}

// Summing tokens weights classes by their size: 90/100 and 1/2 give 91/102, or 89.22%, not the 70%
// mean of the two.
long ClassAccuracy::all_correct() const {
  long sum = 0;
  for (long n : correct) sum += n;
  return sum;
}

long ClassAccuracy::all_total() const {
  long sum = 0;
  for (long n : total) sum += n;
  return sum;
}

ClassAccuracy score(const xgb::Booster& booster, std::span<const LabeledSentence> sentences) {
  const Rows rows = rows_of(sentences);
  const xgb::DMatrix matrix = xgb::make_dense_matrix(rows.features);
  bst_ulong count = 0;
  // Points into memory the library owns, valid only until a later call on the booster reuses it,
  // so it is read here and not freed.
  const float* scores = nullptr;
  // The class scores, from which the token takes its class as the predictor gives it.
  constexpr int kOutputMargin = 1;
  xgb::check(XGBoosterPredict(booster.get(), matrix.get(), kOutputMargin, 0, 0, &count, &scores),
             "cannot predict the held-out tokens");
  // Plain multi:softmax output would be one class per row; the margin gives one score per class.
  // With 16 classes, 3 tokens must give 48 floats.
  if (count != rows.classes.size() * labels.size()) {
    throw std::runtime_error("the model gave no class scores per row");
  }

  ClassAccuracy accuracy;
  std::size_t row = 0;
  for (const LabeledSentence& sentence : sentences) {
    for (const std::string& token : sentence.tokens) {
      // Indexes the count arrays directly, so a class must lie between 0 and labels.size() - 1.
      const auto gold = static_cast<std::size_t>(rows.classes[row]);
      ++accuracy.total[gold];
      // With 16 classes, the scores of row 2 start at float 32.
      const std::span<const float> row_scores(scores + row * labels.size(), labels.size());
      if (most_probable_class(row_scores, token) == gold) ++accuracy.correct[gold];
      ++row;
    }
  }
  return accuracy;
}

void print_accuracy(std::ostream& out, const ClassAccuracy& accuracy, std::span<const int> shown) {
  // The overall line counts every class, whatever `shown` selects.
  out << "  " << padded("overall", 12) << share(accuracy.all_correct(), accuracy.all_total())
      << '\n';
  for (std::size_t c = 0; c < labels.size(); ++c) {
    const bool wanted =
        shown.empty() || std::ranges::find(shown, static_cast<int>(c)) != shown.end();
    if (!wanted || accuracy.total[c] == 0) continue;
    out << "  " << padded(labels[c], 12) << share(accuracy.correct[c], accuracy.total[c]) << '\n';
  }
}

void print_accuracy_side_by_side(std::ostream& out, const std::array<std::string_view, 2>& headings,
                                 const ClassAccuracy& left, const ClassAccuracy& right) {
  constexpr std::size_t kColumn = 28;
  out << "  " << padded("", 12) << padded(headings[0], kColumn) << headings[1] << '\n';
  out << "  " << padded("overall", 12)
      << padded(share(left.all_correct(), left.all_total()), kColumn)
      << share(right.all_correct(), right.all_total()) << '\n';
  for (std::size_t c = 0; c < labels.size(); ++c) {
    // A class with tokens on one side only still gets a line, with "0.00% (0/0)" on the other.
    if (left.total[c] == 0 && right.total[c] == 0) continue;
    out << "  " << padded(labels[c], 12) << padded(share(left.correct[c], left.total[c]), kColumn)
        << share(right.correct[c], right.total[c]) << '\n';
  }
}

}  // namespace verbalist::trainer
