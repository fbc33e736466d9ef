// Prints how long verbalist takes from process start to exit for the requests it is built for,
// side by side with a floor program that only loads the class model with one thread and
// predicts the feature rows of the 20-token line: that line, the same with a word in capitals
// (the English word list), 1,000 short lines in one argument, alike and all different, and
// texts of 1, 10 and 100 KB, of varied sentences and of never-repeating punctuation, with the
// peak memory of each. The programs are started in turn, round after round, and the median of
// each is taken, so that a busy machine weighs on all alike. Figures only; nothing passes or
// fails. Run after scripts/layout has put the model and the word list in place.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "verbalist/predict_class_english/predict_class.h"
#include "verbalist/tokenize_text_english/english_words.h"
#include "verbalist/tokenize_text_english/tokenize.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

double ms_since(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

// One program and its arguments, with the times and peak memory of its runs.
struct Case {
  Case(std::string name, std::string program, std::vector<std::string> arguments)
      : name(std::move(name)), program(std::move(program)), arguments(std::move(arguments)) {}
  Case(std::string name, std::string program, std::string argument)
      : Case(std::move(name), std::move(program), std::vector{std::move(argument)}) {}

  std::string name;
  std::string program;
  std::vector<std::string> arguments;
  std::vector<double> ms;
  long peak_kb = 0;
  int failures = 0;

  double median_ms() const { return median(ms); }
};

// Starts the case's program once, its output thrown away.
void start_once(Case& c) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  std::vector<char*> argv = {c.program.data()};
  for (std::string& argument : c.arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  const auto start = Clock::now();
  pid_t pid = 0;
  int status = -1;
  rusage usage{};
  if (posix_spawn(&pid, c.program.c_str(), &actions, nullptr, argv.data(), environ) == 0) {
    wait4(pid, &status, 0, &usage);
  }
  const double ms = ms_since(start);
  posix_spawn_file_actions_destroy(&actions);
  if (pid == 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    ++c.failures;
    return;
  }
  c.ms.push_back(ms);
  c.peak_kb = std::max(c.peak_kb, static_cast<long>(usage.ru_maxrss));
}

// Sentences of everyday words, numbers and amounts that seldom repeat: verbalist predicts each
// distinct feature row once, so repeated text would understate the cost of new text.
// `sentences` of them, one to a line, or as many as fill `bytes` when it is not zero.
std::string varied_sentences(std::size_t sentences, std::size_t bytes = 0) {
  static constexpr const char* kWords[] = {
      "the",    "a",      "house",  "river", "walked", "quickly", "green",  "seven",
      "paid",   "for",    "and",    "of",    "in",     "we",      "they",   "market",
      "old",    "new",    "bought", "sold",  "near",   "every",   "school", "train",
      "London", "Monday", "doctor", "heavy", "rain",   "fell",    "under",  "bridge"};
  std::uint64_t state = 0x9e3779b97f4a7c15u;
  auto next = [&state](std::uint64_t below) {
    state = state * 6364136223846793005u + 1442695040888963407u;
    return (state >> 33) % below;
  };
  std::string out;
  for (std::size_t s = 0; bytes ? out.size() < bytes : s < sentences; ++s) {
    const std::size_t length = 6 + next(8);
    for (std::size_t w = 0; w < length; ++w) {
      if (w > 0) out += ' ';
      switch (next(10)) {
        case 0:
          out += std::to_string(next(10000));
          break;
        case 1:
          out += "$" + std::to_string(next(500));
          break;
        default:
          out += kWords[next(std::size(kWords))];
      }
    }
    out += bytes ? ". " : ".\n";
  }
  if (bytes) out.resize(bytes);
  return out;
}

// "!", "?" and "," in a square-free order (from the Thue-Morse sequence t: t(k + 1) - t(k)):
// no run of marks is ever followed by a copy of itself.
std::string square_free_punctuation(std::size_t bytes) {
  auto t = [](std::size_t k) { return std::popcount(k) % 2; };
  std::string out;
  for (std::size_t k = 0; k < bytes; ++k) out += "!?,"[t(k + 1) + 1 - t(k)];
  return out;
}

void print_ratio(const char* name, double ms, double base, const char* of, const char* target) {
  std::printf("  %-34s %9.2f ms  %6.2fx %-9s %s\n", name, ms, ms / base, of, target);
}

void report_growth(const char* what, const Case& one, const Case& ten, const Case& hundred) {
  std::printf(
      "  %-13s 1 KB %8.2f ms, 10 KB %8.2f ms (%5.2fx), 100 KB %8.2f ms (%5.2fx, "
      "target <= 12x); peak %.1f MB (target < 60 MB)\n",
      what, one.median_ms(), ten.median_ms(), ten.median_ms() / one.median_ms(),
      hundred.median_ms(), hundred.median_ms() / ten.median_ms(), hundred.peak_kb / 1024.0);
}

// The word list answers a line's few look-ups by a search; a text that asks many builds its
// index. Both timed in-process on the list laid out next to the programs.
void report_word_list() {
  try {
    const auto start_load = Clock::now();
    const auto words = verbalist::load_english_words(verbalist::word_list_search_path());
    const double load = ms_since(start_load);
    auto start = Clock::now();
    const bool found = words.contains("house");
    const double search = ms_since(start);
    start = Clock::now();
    const std::size_t size = words.size();
    const double index = ms_since(start);
    std::printf(
        "\nword list, in-process: read %.2f ms; one look-up by search %.3f ms (%s); "
        "index of %zu words %.2f ms\n",
        load, search, found ? "found" : "not found", size, index);
  } catch (const std::exception& error) {
    std::printf("\nno word list: %s\n", error.what());
  }
}

// The feature rows verbalist builds for `line`, written where the floor program reads them.
// Returns how many rows there are.
std::size_t write_rows_of(const std::string& line, const std::filesystem::path& path) {
  const auto rows = verbalist::context_window_transform(verbalist::tokenize(line));
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(rows.data()),
            static_cast<std::streamsize>(rows.size() * sizeof(rows.front())));
  return out ? rows.size() : 0;
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
  const std::string model = verbalist::default_model_path().string();
  if (!std::filesystem::exists(model)) {
    std::printf("no model at %s: run scripts/layout on this build first\n", model.c_str());
    return 0;
  }
  const std::string verbalist = VERBALIST_PROGRAM;
  // 20 tokens as verbalist cuts the line («May 5, 2019» is one).
  const std::string twenty_tokens =
      "On May 5, 2019 the whole team paid $20 for 3 kg of red apples and 2 big pears, did they "
      "not?";
  const std::string with_capital =
      "On May 5, 2019 THE whole team paid $20 for 3 kg of red apples and 2 big pears, did they "
      "not?";
  const std::filesystem::path rows_file =
      std::filesystem::temp_directory_path() / ("verbalist_floor_rows_" + std::to_string(getpid()));
  const std::size_t row_count = write_rows_of(twenty_tokens, rows_file);
  if (row_count == 0) {
    std::printf("cannot write the floor's rows to %s\n", rows_file.string().c_str());
    return 1;
  }
  std::string thousand_lines;
  for (int i = 0; i < 1000; ++i) thousand_lines += "She has 12 cats.\n";
  std::string lines_of_a;
  for (int i = 0; i < 2000; ++i) lines_of_a += "a\n";

  std::vector<Case> cases = {
      {"floor", FLOOR_PROGRAM, {model, rows_file.string()}},
      {"one line of 20 tokens", verbalist, twenty_tokens},
      {"the same with a capitalised word", verbalist, with_capital},
      {"one short line", verbalist, "She has 12 cats."},
      {"1,000 short lines", verbalist, thousand_lines},
      {"2,000 lines of a (4 KB)", verbalist, lines_of_a},
      {"1,000 different lines", verbalist, varied_sentences(1000)},
  };
  const std::size_t first_growth = cases.size();
  for (std::size_t kb : {1, 10, 100}) {
    cases.push_back({"text", verbalist, varied_sentences(0, kb * 1024)});
  }
  for (std::size_t kb : {1, 10, 100}) {
    cases.push_back({"punctuation", verbalist, square_free_punctuation(kb * 1024)});
  }

  for (int round = 0; round < rounds; ++round) {
    for (Case& c : cases) start_once(c);
  }
  std::filesystem::remove(rows_file);
  for (const Case& c : cases) {
    if (c.failures > 0) std::printf("%s: %d runs failed\n", c.name.c_str(), c.failures);
  }

  const double floor = cases[0].median_ms();
  const double one_line = cases[1].median_ms();
  std::printf("verbalist start to exit, medians of %d alternating rounds:\n", rounds);
  std::printf("  %-34s %9.2f ms\n",
              ("floor: load + predict " + std::to_string(row_count) + " rows").c_str(), floor);
  print_ratio(("one line of " + std::to_string(row_count) + " tokens").c_str(), one_line, floor,
              "floor", "(target <= 1.2x)");
  print_ratio("the same with a capitalised word", cases[2].median_ms(), floor, "floor",
              "(target <= 1.3x)");
  print_ratio("one short line", cases[3].median_ms(), floor, "floor", "");
  print_ratio("1,000 short lines", cases[4].median_ms(), one_line, "one line",
              "(target <= 3x one line of 20 tokens)");
  print_ratio("2,000 lines of a (4 KB)", cases[5].median_ms(), one_line, "one line", "");
  print_ratio("1,000 different lines", cases[6].median_ms(), one_line, "one line", "");
  std::printf("growth with the length of the text:\n");
  report_growth("ordinary text", cases[first_growth], cases[first_growth + 1],
                cases[first_growth + 2]);
  report_growth("punctuation", cases[first_growth + 3], cases[first_growth + 4],
                cases[first_growth + 5]);
  report_word_list();
  return 0;
}
