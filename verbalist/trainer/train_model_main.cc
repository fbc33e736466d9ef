// train_model: trains the token class model from labeled token files plus made-up sentences
// for the rare classes, reports its accuracy on held-out sentences and saves it.
// Usage: train_model [--output FILE] [--rounds N] [--max-depth N] [--eta X] [--max-bin N]
//                    [--min-child-weight X] [--nthread N] [--seed N] [--synthetic N] FILE.csv...
#include <charconv>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "verbalist/predict_class_english/model_checksum.h"
#include "verbalist/tokenize_text_english/tokenize.h"
#include "verbalist/trainer/labeled_sentences.h"
#include "verbalist/trainer/run_time_tokens.h"
#include "verbalist/trainer/synthetic_sentences.h"
#include "verbalist/trainer/training.h"

namespace {

using namespace verbalist::trainer;

// Turns labeled token files into a saved token class model. parse() reads the command line into
// Arguments, and run() does the rest in order: read the files, make up sentences, hold out a part
// of each kind, convert them to the tokens the program sees, train, score and save. The helpers
// report bad input by throwing, and main() turns an exception into a message and an exit status.
constexpr std::string_view kUsage =
    "usage: train_model [--output FILE] [--rounds N] [--max-depth N] [--eta X] [--max-bin N]\n"
    "                   [--min-child-weight X] [--nthread N] [--seed N] [--synthetic N] "
    "FILE.csv...\n";

struct Arguments {
  std::filesystem::path output = "xgb_modelV3";
  TrainingOptions training;
  int synthetic_per_class = 1500;
  std::vector<std::filesystem::path> inputs;
};

// from_chars() stops at the first character that doesn't fit, so the end is compared too: «12x» is
// refused, as are an empty value, a number too large for int and a negative one. Zero passes.
int to_int(std::string_view flag, const std::string& value) {
  int n = 0;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), n);
  if (error != std::errc() || end != value.data() + value.size() || n < 0) {
    throw std::invalid_argument(std::string(flag) + " needs a whole number, not " + value);
  }
  return n;
}

double to_double(std::string_view flag, const std::string& value) {
  char* end = nullptr;
  const double x = std::strtod(value.c_str(), &end);
  // The test for an empty value is needed because strtod() then returns 0 with `end` already at
  // the terminator. Writing !(x >= 0) rather than x < 0 refuses NaN along with negative numbers.
  if (value.empty() || *end != '\0' || !(x >= 0)) {
    throw std::invalid_argument(std::string(flag) + " needs a number, not " + value);
  }
  return x;
}

// Options and files may come in any order, and a repeated option keeps its last value. An argument
// with a single dash counts as a file.
Arguments parse(int argc, char** argv) {
  Arguments args;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (!arg.starts_with("--")) {
      args.inputs.emplace_back(argv[i]);
      continue;
    }
    // Checked before stepping on, since argv[argc] is null and can't be made into a string. The
    // value is taken before the name is looked up, so an unknown option at the very end is
    // reported as lacking a value.
    if (i + 1 >= argc) throw std::invalid_argument(std::string(arg) + " needs a value");
    const std::string value = argv[++i];
    if (arg == "--output")
      args.output = value;
    else if (arg == "--rounds")
      args.training.rounds = to_int(arg, value);
    else if (arg == "--max-depth")
      args.training.max_depth = to_int(arg, value);
    else if (arg == "--eta")
      args.training.eta = to_double(arg, value);
    else if (arg == "--max-bin")
      args.training.max_bin = to_int(arg, value);
    else if (arg == "--min-child-weight")
      args.training.min_child_weight = to_double(arg, value);
    else if (arg == "--nthread")
      args.training.nthread = to_int(arg, value);
    else if (arg == "--seed")
      args.training.seed = to_int(arg, value);
    else if (arg == "--synthetic")
      args.synthetic_per_class = to_int(arg, value);
    else
      throw std::invalid_argument("unknown option " + std::string(arg));
  }
  if (args.inputs.empty()) throw std::invalid_argument("no labeled token file given");
  return args;
}

long token_count(std::span<const LabeledSentence> sentences) {
  long n = 0;
  // Counts the tokens as the given sentences hold them, so the same text can give different totals
  // before and after run_time().
  for (const auto& s : sentences) n += static_cast<long>(s.tokens.size());
  return n;
}

// The sentences as the tokenizer hands them on; says how many could not be matched.
std::vector<LabeledSentence> run_time(std::span<const LabeledSentence> sentences,
                                      std::string_view what) {
  RunTimeSentences converted = as_run_time_tokens(sentences, verbalist::tokenize);
  std::cout << what << ": " << converted.unaligned << " of " << sentences.size()
            << " sentences could not be matched with their run-time tokens and are left out\n";
  // A member of a local object is not moved on return by itself; without std::move the whole
  // vector would be copied.
  return std::move(converted.sentences);
}

int run(const Arguments& args) {
  std::vector<LabeledSentence> recorded;
  for (const auto& path : args.inputs) {
    auto sentences = read_labeled_csv(path);
    std::cout << "read " << sentences.size() << " sentences from " << path.string() << '\n';
    recorded.insert(recorded.end(), sentences.begin(), sentences.end());
  }
  // Recorded and made-up sentences are split separately, so each kind has its own held-out part,
  // and before conversion, so `real.held_out` keeps the files' own tokens for the second score
  // below.
  const Split real = hold_out_every_tenth(recorded);
  // The seed that goes to train_booster() within the options also drives the made-up sentences, so
  // changing --seed changes the training data too.
  const Split made_up = hold_out_every_tenth(synthetic_sentences(
      args.synthetic_per_class, static_cast<std::uint64_t>(args.training.seed)));

  // The model learns from the tokens the program itself will give it.
  std::vector<LabeledSentence> training = run_time(real.training, "recorded, training");
  const std::vector<LabeledSentence> made_up_training =
      run_time(made_up.training, "made up, training");
  training.insert(training.end(), made_up_training.begin(), made_up_training.end());
  const std::vector<LabeledSentence> real_held_out = run_time(real.held_out, "recorded, held out");
  const std::vector<LabeledSentence> made_up_held_out =
      run_time(made_up.held_out, "made up, held out");
  // Flushed so that the line is visible before the training starts.
  std::cout << "training on " << training.size() << " sentences (" << token_count(training)
            << " tokens, " << made_up_training.size() << " of them made up)\n"
            << std::flush;
  const auto booster = train_booster(training, args.training, &std::cout);

  std::cout << "held-out tenth of the recorded sentences: " << real_held_out.size()
            << " sentences, " << token_count(real_held_out) << " run-time tokens, "
            << token_count(real.held_out) << " tokens of the files\n";
  // The same model is scored on both forms of the held-out sentences. The second also covers those
  // that run_time() left out, so the two columns may rest on different numbers of sentences.
  print_accuracy_side_by_side(std::cout, {"run-time tokens", "the files' own tokens"},
                              score(booster, real_held_out), score(booster, real.held_out));
  if (!made_up_held_out.empty()) {
    std::cout << "held-out tenth of the made-up sentences: " << made_up_held_out.size()
              << " sentences, " << token_count(made_up_held_out) << " run-time tokens\n";
    const std::vector<int> rare = synthetic_classes();
    print_accuracy(std::cout, score(booster, made_up_held_out), rare);
  }

  // Saving comes after scoring but doesn't depend on the scores. It must come before file_size(),
  // which throws if the file doesn't exist.
  save_model(booster, args.output);
  std::cout << "saved " << args.output.string() << " (" << std::filesystem::file_size(args.output)
            << " bytes) and its checksum " << verbalist::checksum_path(args.output).string()
            << '\n';
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // Help is recognized only as the sole argument; next to others, «--help» goes through parse()
  // like any option.
  if (argc == 2 && (std::string_view(argv[1]) == "-h" || std::string_view(argv[1]) == "--help")) {
    std::cout << kUsage;
    return 0;
  }
  // Declared outside the try blocks because both use it. Two blocks keep the failures apart: a bad
  // command line prints the usage and returns 2, an error during the run returns 1 without it.
  Arguments args;
  try {
    args = parse(argc, argv);
  } catch (const std::exception& error) {
    std::cerr << kUsage << "train_model: error: " << error.what() << '\n';
    return 2;
  }
  try {
    return run(args);
  } catch (const std::exception& error) {
    std::cerr << "train_model: " << error.what() << '\n';
    return 1;
  }
}
