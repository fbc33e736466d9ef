// The predictor against models trained here: a tiny one from a fixture, and models whose
// predictions are no class numbers. The shipped model is checked when the build laid it out.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <utility>

#include "verbalist/predict_class_english/model_checksum.h"
#include "verbalist/predict_class_english/predict_class.h"
#include "verbalist/predict_class_english/xgboost_handles.h"
#include "verbalist/trainer/labeled_sentences.h"
#include "verbalist/trainer/training.h"

namespace verbalist {
namespace {

namespace fs = std::filesystem;

// A file name of this test process's own in the temporary folder, removed afterwards with the
// checksum file a model saved there gets.
class TempFile {
 public:
  explicit TempFile(const std::string& name)
      : path_(fs::temp_directory_path() / (std::to_string(getpid()) + "_" + name)) {}
  ~TempFile() {
    fs::remove(path_);
    fs::remove(checksum_path(path_));
  }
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

// The fixture's sentences, with a tiny model trained on them saved at `path`.
std::vector<trainer::LabeledSentence> train_tiny_model(const fs::path& path) {
  auto sentences = trainer::read_labeled_csv(PREDICTOR_FIXTURE_DIR "/tiny_sentences.csv");
  trainer::TrainingOptions options;
  options.rounds = 20;
  options.nthread = 1;
  options.min_child_weight = 0;
  trainer::save_model(trainer::train_booster(sentences, options), path);
  return sentences;
}

TEST(PredictClass, ReadsBackAModelTrainedWithTheTrainer) {
  const TempFile model("tiny_model");
  const auto sentences = train_tiny_model(model.path());

  for (const auto& sentence : sentences) {
    EXPECT_EQ(predict_class_(sentence.tokens, model.path()), labels_of(sentence))
        << sentence.tokens.front();
  }
}

// One model for many lines, all classified in one prediction, gives every line the labels it
// gets alone; a line without tokens gets none.
TEST(ClassModel, ClassifiesManyLinesAsEachAlone) {
  const TempFile model("tiny_model_lines");
  const auto sentences = train_tiny_model(model.path());

  std::vector<TokenList> lines;
  for (const auto& sentence : sentences) {
    lines.push_back(sentence.tokens);
    if (lines.size() == 2) lines.emplace_back();
  }
  // Repeated lines repeat their rows, which are predicted once.
  lines.push_back(lines.front());
  lines.push_back(lines.back());
  ClassModel reused(model.path());
  const auto together = reused.predict_lines(lines);
  ASSERT_EQ(together.size(), lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const auto alone =
        lines[i].empty() ? std::vector<std::string>{} : predict_class_(lines[i], model.path());
    EXPECT_EQ(together[i], alone) << i;
    if (!lines[i].empty()) {
      EXPECT_EQ(reused.predict_class_(lines[i]), alone) << i;
    }
  }
  EXPECT_EQ(ClassModel(model.path()).predict_lines({{}, {}}),
            (std::vector<std::vector<std::string>>{{}, {}}));
}

void write_file(const fs::path& path, std::string_view content) {
  std::ofstream(path, std::ios::binary) << content;
}

TEST(PredictClass, MissingOrBrokenModelFileIsAnErrorNamingIt) {
  const fs::path missing = fs::temp_directory_path() / "no_such_dir" / "xgb_modelV3";
  expect_error_naming([&] { predict_class_({"Hi"}, missing); }, missing.string());

  // With a checksum that matches, the library's own reason follows.
  const TempFile garbage("not_a_model");
  write_file(garbage.path(), "this is not a model\n");
  write_file(checksum_path(garbage.path()), checksum_line("this is not a model\n"));
  expect_error_naming([&] { predict_class_({"Hi"}, garbage.path()); }, garbage.path().string());
  expect_error_naming([&] { predict_class_({"Hi"}, garbage.path()); }, "wrong model format");
  const TempFile empty("empty_model");
  write_file(empty.path(), "");
  write_file(checksum_path(empty.path()), checksum_line(""));
  expect_error_naming([&] { predict_class_({"Hi"}, empty.path()); }, empty.path().string());
}

// The hash is XXH3's 64 bits whichever build of it the processor runs: files written on one
// machine are checked on another.
TEST(ModelChecksum, IsTheXxh3HashInHexadecimal) {
  std::string long_input(1 << 20, '\0');
  for (std::size_t i = 0; i < long_input.size(); ++i) {
    long_input[i] = static_cast<char>(i * 31 % 251);
  }
  EXPECT_EQ(checksum_line(""), "2d06800538d394c2\n");
  EXPECT_EQ(checksum_line(long_input), "09fe1c343d88bef7\n");
}

// The library trusts the file: a few changed bytes could crash it or make it loop for ever, so
// a model that does not match its checksum, or has none, never reaches it.
TEST(PredictClass, RefusesAModelThatDoesNotMatchItsChecksum) {
  const TempFile model("checked_model");
  const auto sentences = train_tiny_model(model.path());
  const fs::path sum = checksum_path(model.path());
  ASSERT_EQ(sum.filename(), model.path().filename().string() + ".sum");
  std::string bytes;
  {
    std::ifstream in(model.path(), std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), {});
  }
  // Windows line ends in the checksum file are no corruption.
  write_file(sum, checksum_line(bytes).insert(16, "\r"));
  EXPECT_EQ(predict_class_(sentences.front().tokens, model.path()), labels_of(sentences.front()));

  std::string changed = bytes;
  changed[changed.size() / 2] ^= 0x20;
  write_file(model.path(), changed);
  expect_error_naming([&] { predict_class_({"Hi"}, model.path()); },
                      model.path().string() + ": the model file is corrupt");

  write_file(model.path(), bytes);
  for (const std::string& recorded :
       {std::string(), std::string("0123456789abcdef\n"), checksum_line(bytes) + "more\n"}) {
    write_file(sum, recorded);
    expect_error_naming([&] { predict_class_({"Hi"}, model.path()); }, "the model file is corrupt");
  }
  fs::remove(sum);
  expect_error_naming([&] { predict_class_({"Hi"}, model.path()); }, sum.string());
}

// The checksum may be written by hand with the checksum tool: in capitals, with the file's name
// after it, or in the tool's own line. Any other text is still no checksum.
TEST(PredictClass, ReadsTheChecksumInTheFormsItsToolsWrite) {
  const TempFile model("model_sum_forms");
  const auto sentences = train_tiny_model(model.path());
  std::string bytes;
  {
    std::ifstream in(model.path(), std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), {});
  }
  const std::string digits = checksum_line(bytes).substr(0, 16);
  std::string capitals = digits;
  for (char& c : capitals) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  const fs::path sum = checksum_path(model.path());
  for (const std::string& recorded :
       {capitals + "\n", digits + "  xgb_modelV3\n", capitals + "  " + model.path().string(),
        "XXH3 (xgb_modelV3) = " + digits + "\r\n",
        "XXH3 (" + model.path().string() + ") = " + capitals}) {
    write_file(sum, recorded);
    EXPECT_EQ(predict_class_(sentences.front().tokens, model.path()), labels_of(sentences.front()))
        << recorded;
  }
  for (const std::string& recorded :
       {digits + " xgb_modelV3\n", digits + "  \n", digits + "  xgb_modelV3\nmore\n",
        "XXH64 (xgb_modelV3) = " + digits + "\n", "XXH3 (xgb_modelV3) = " + digits + " \n",
        digits.substr(1) + "\n", "0x" + digits + "\n", "\n" + digits + "\n"}) {
    write_file(sum, recorded);
    expect_error_naming([&] { predict_class_({"Hi"}, model.path()); }, "the model file is corrupt");
  }
}

// A model or a checksum file far larger than any is refused before it is read: a sparse file
// of gigabytes would be hashed, and held, in full.
TEST(PredictClass, RefusesAModelLargerThanAnyModel) {
  const TempFile model("huge_model");
  write_file(model.path(), "x");
  fs::resize_file(model.path(), 8ull << 30);
  expect_error_naming(
      [&] { predict_class_({"Hi"}, model.path()); },
      model.path().string() + ": it holds 8589934592 bytes, more than the 64 MiB a model may hold");

  const TempFile small("model_with_huge_sum");
  train_tiny_model(small.path());
  fs::resize_file(checksum_path(small.path()), 4097);
  expect_error_naming([&] { predict_class_({"Hi"}, small.path()); },
                      "it holds 4097 bytes, more than the 4096 bytes a checksum file may hold");
}

// A FIFO in place of the model or of its checksum is refused at once, never waited on.
TEST(PredictClass, RefusesAModelThatIsNoRegularFile) {
  const TempFile fifo("fifo_model");
  ASSERT_EQ(mkfifo(fifo.path().c_str(), 0600), 0);
  expect_error_naming([&] { predict_class_({"Hi"}, fifo.path()); },
                      fifo.path().string() + ": not a regular file");

  const TempFile model("model_with_fifo_sum");
  train_tiny_model(model.path());
  fs::remove(checksum_path(model.path()));
  ASSERT_EQ(mkfifo(checksum_path(model.path()).c_str(), 0600), 0);
  expect_error_naming([&] { predict_class_({"Hi"}, model.path()); }, "not a regular file");
}

// A model trained on two rows whose label is `value`: a regression model predicts it for every
// row, a multi:softprob model of `classes` classes makes it the most probable class.
void save_constant_model(float value, const fs::path& path, const char* objective,
                         int classes = 16) {
  const std::vector<FeatureRow> rows = context_window_transform({"a", "b"});
  const auto matrix = xgb::make_dense_matrix(rows);
  const float targets[] = {value, value};
  xgb::check(XGDMatrixSetFloatInfo(matrix.get(), "label", targets, 2), "labels");
  const auto booster = xgb::make_booster(matrix);
  xgb::set_param(booster, "nthread", "1");
  xgb::set_param(booster, "objective", objective);
  xgb::set_param(booster, "min_child_weight", "0");  // two rows are enough to move the scores
  xgb::set_param(booster, "base_score", std::to_string(value).c_str());
  if (std::string(objective) == "multi:softprob") {
    xgb::set_param(booster, "num_class", std::to_string(classes).c_str());
  }
  xgb::check(XGBoosterUpdateOneIter(booster.get(), 0, matrix.get()), "training");
  trainer::save_model(booster, path);
}

TEST(PredictClass, RejectsPredictionsThatAreNoClassNumber) {
  const TempFile model("constant_model");
  const std::pair<float, std::string> cases[] = {{16.0f, "16"}, {20.0f, "20"}, {-1.0f, "-1"}};
  for (const auto& [bad, shown] : cases) {
    SCOPED_TRACE(shown);
    save_constant_model(bad, model.path(), "reg:squarederror");
    expect_error_naming([&] { predict_class_({"a", "b"}, model.path()); }, "predicted " + shown);
    expect_error_naming(
        [&] {
          predict_class_({"a", "b"}, model.path());
        },
        "not a class number 0 to 15");
  }
}

// The library picks the JSON form by the file's name, so such a model is read by name.
TEST(PredictClass, ReadsAModelSavedAsJson) {
  const TempFile model("constant_model.json");
  save_constant_model(3.0f, model.path(), "reg:squarederror");
  std::ifstream saved(model.path());
  ASSERT_EQ(saved.get(), '{');
  EXPECT_EQ(predict_class_({"a", "b"}, model.path()),
            (std::vector<std::string>{"LETTERS", "LETTERS"}));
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

// Classified together or alone, the first line reports its own numbers and tokens.
TEST(PredictClass, RejectsAModelOfAnotherNumberOfClasses) {
  const TempFile model("softprob_model");
  save_constant_model(0, model.path(), "multi:softprob", 3);
  const std::string message =
      " gave 6 numbers for 2 tokens instead of one class number or 16 class scores per token";
  expect_error_naming([&] { predict_class_({"a", "b"}, model.path()); }, message);
  expect_error_naming(
      [&] {
        ClassModel(model.path()).predict_lines({{}, {"a", "b"}, {"c", "d", "e"}});
      },
      message);
  expect_error_naming(
      [&] {
        ClassModel(model.path()).predict_lines({{"a", "b"}, {"a", "b"}});
      },
      message);
}

// A model that finds ELECTRONIC most probable for every row: only a token with an address mark
// keeps it, the others take the next class (here all are equal, so the first, PLAIN). The same
// holds for repeated rows, which are predicted once.
TEST(PredictClass, ElectronicOnlyForATokenWithAnAddressMark) {
  const TempFile model("electronic_model");
  save_constant_model(11, model.path(), "multi:softprob");
  const std::vector<std::string> expected = {"PLAIN", "ELECTRONIC", "PLAIN"};
  EXPECT_EQ(predict_class_({"well—known", "example.com", "6-inch"}, model.path()), expected);
  const TokenList line = {"well—known", "example.com", "6-inch"};
  EXPECT_EQ(ClassModel(model.path()).predict_lines({line, line}),
            (std::vector<std::vector<std::string>>{expected, expected}));
}

// A model that cannot be loaded fails the first line that needs it, and again the next.
TEST(ClassModel, AModelThatCannotBeLoadedFailsEveryLine) {
  ClassModel missing(fs::temp_directory_path() / "no_such_dir" / "xgb_modelV3");
  EXPECT_EQ(missing.predict_lines({{}}), std::vector<std::vector<std::string>>{{}});
  expect_error_naming([&] { missing.predict_lines({{}, {"Hi"}}); }, "cannot load the class model");
  expect_error_naming([&] { missing.predict_class_({"Hi"}); }, "cannot load the class model");
}

// The shipped model, laid out next to the programs: a plain sentence with a few classes.
TEST(PredictClass, ShippedModelClassifiesASampleLine) {
  const fs::path shipped = PREDICTOR_BIN_DIR "/models/xgb_modelV3";
  if (!fs::exists(shipped)) GTEST_SKIP() << "no model at " << shipped;
  EXPECT_EQ(
      predict_class_({"The", "ticket", "cost", "$5", "on", "May 5, 2019", "."}, shipped),
      (std::vector<std::string>{"PLAIN", "PLAIN", "PLAIN", "MONEY", "PLAIN", "DATE", "PUNCT"}));
}

// Written forms of books and software documentation that the model once spelled out or read
// as dates and money, each a line of run-time tokens with its labels.
TEST(PredictClass, ShippedModelReadsOtherGenres) {
  const fs::path shipped = PREDICTOR_BIN_DIR "/models/xgb_modelV3";
  if (!fs::exists(shipped)) GTEST_SKIP() << "no model at " << shipped;
  const std::pair<TokenList, std::vector<std::string>> cases[] = {
      {{"on", "November 7th, 1917"}, {"PLAIN", "DATE"}},
      {{"It", "ends", "on", "29th November 2021", "we", "think."},
       {"PLAIN", "PLAIN", "PLAIN", "DATE", "PLAIN", "PLAIN"}},
      {{"march 7TH, 1835."}, {"DATE"}},
      {{"a", "profit", "of", "4,000,000", "francs"},
       {"PLAIN", "PLAIN", "PLAIN", "CARDINAL", "PLAIN"}},
      {{"will", "be", "disappointed—particularly", "Tom"}, {"PLAIN", "PLAIN", "PLAIN", "PLAIN"}},
      {{"a", "6", "-inch", "gun"}, {"PLAIN", "CARDINAL", "PLAIN", "PLAIN"}},
      {{"Patch", "8.2.0289"}, {"PLAIN", "DECIMAL"}},
      {{"Support", "for", "5.1", "was", "added."}, {"PLAIN", "PLAIN", "DECIMAL", "PLAIN", "PLAIN"}},
      {{"catalogue", "of", "my", "BOOKS"}, {"PLAIN", "PLAIN", "PLAIN", "PLAIN"}},
  };
  for (const auto& [tokens, expected] : cases) {
    EXPECT_EQ(predict_class_(tokens, shipped), expected) << tokens.front();
  }
}

}  // namespace
}  // namespace verbalist
