// Prints how long verbalist takes from process start to exit, and how much memory it needs at
// most, for the requests it is built for: one line of 20 tokens, the same with a word in
// capitals that needs the English word list, and a text of 100 lines, each of which loads the
// model anew. The model load is timed alone too, so that the work besides it shows. Then the
// tokenizer and the driver in-process on lines of growing length, which must grow linearly.
// Figures only; nothing passes or fails. Run after scripts/layout has put the model in place.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "verbalist/normalize_english.h"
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

struct Run {
  double ms = 0;
  long peak_kb = 0;
  int status = -1;
};

// One start of the program with `text`, its output thrown away.
Run start_once(const std::string& text) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  std::string program = VERBALIST_PROGRAM;
  std::vector<char*> argv = {program.data(), const_cast<char*>(text.c_str()), nullptr};
  Run run;
  const auto start = Clock::now();
  pid_t pid = 0;
  if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ) == 0) {
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    run.ms = ms_since(start);
    run.peak_kb = usage.ru_maxrss;
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  posix_spawn_file_actions_destroy(&actions);
  return run;
}

long g_peak_kb = 0;

double median_start_to_exit(const std::string& text, int runs) {
  std::vector<double> times;
  for (int i = 0; i < runs; ++i) {
    const Run run = start_once(text);
    if (run.status != 0) {
      std::printf("  (the program exited with status %d)\n", run.status);
      return -1;
    }
    times.push_back(run.ms);
    g_peak_kb = std::max(g_peak_kb, run.peak_kb);
  }
  return median(times);
}

double median_model_load(int runs) {
  std::vector<double> times;
  const verbalist::TokenList one_token = {"x"};
  for (int i = 0; i < runs; ++i) {
    const auto start = Clock::now();
    verbalist::predict_class_(one_token);
    times.push_back(ms_since(start));
  }
  return median(times);
}

std::string repeat_to(const std::string& piece, std::size_t bytes) {
  std::string out;
  while (out.size() < bytes) out += piece;
  return out;
}

void report_start_to_exit(const std::string& twenty_tokens, const std::string& with_capitals,
                          const std::string& hundred_lines) {
  const double load = median_model_load(30);
  std::printf("model load and one prediction, in-process (median):  %7.2f ms\n", load);
  std::printf("one line of 20 tokens, start to exit (median):       %7.2f ms\n",
              median_start_to_exit(twenty_tokens, 30));
  std::printf("same with a word in capitals (word list):            %7.2f ms\n",
              median_start_to_exit(with_capitals, 30));
  const double hundred = median_start_to_exit(hundred_lines, 9);
  std::printf("100 lines, start to exit (median):                   %7.2f ms\n", hundred);
  std::printf("  less 100 model loads timed in-process:             %7.2f ms\n",
              hundred - 100 * load);
  auto start = Clock::now();
  verbalist::normalize_(hundred_lines);
  std::printf("100 lines in-process, with the model:                %7.2f ms\n", ms_since(start));
  const verbalist::Classifier no_model = [](const verbalist::TokenList& tokens) {
    return std::vector<std::string>(tokens.size(), "PLAIN");
  };
  start = Clock::now();
  verbalist::normalize_with(hundred_lines, no_model);
  std::printf("100 lines in-process, all but the model:             %7.2f ms\n", ms_since(start));
  const std::string long_line = repeat_to(twenty_tokens + " ", 120 * 1024);
  std::printf("one line of 120 KB, start to exit:                   %7.2f ms\n",
              median_start_to_exit(long_line, 3));
  std::printf("peak memory of all runs:                             %7.1f MB\n",
              g_peak_kb / 1024.0);
  std::printf("\n");
}

void report_word_list_load() {
  const auto start = Clock::now();
  try {
    const auto words = verbalist::load_english_words(verbalist::word_list_search_path());
    std::printf("word list load, in-process: %.2f ms for %zu words\n\n", ms_since(start),
                words.size());
  } catch (const std::exception& error) {
    std::printf("no word list: %s\n\n", error.what());
  }
}

}  // namespace

int main() {
  const std::string twenty_tokens =
      "On May 5, 2019 the team paid $20 for 3 kg of apples and 2 pears, did they not?";
  const std::string with_capitals =
      "On May 5, 2019 the TEAM paid $20 for 3 kg of apples and 2 pears, did they not?";
  std::string hundred_lines;
  for (int i = 0; i < 100; ++i) hundred_lines += twenty_tokens + "\n";

  if (!std::filesystem::exists(verbalist::default_model_path())) {
    std::printf("no model at %s: run scripts/layout on this build first\n",
                verbalist::default_model_path().string().c_str());
  } else {
    report_start_to_exit(twenty_tokens, with_capitals, hundred_lines);
  }
  report_word_list_load();
  std::printf("in-process, without the model (every token classed as a word):\n");
  const verbalist::Classifier words = [](const verbalist::TokenList& tokens) {
    return std::vector<std::string>(tokens.size(), "PLAIN");
  };
  for (std::size_t kb : {1, 10, 100, 1000}) {
    const std::string line = repeat_to(twenty_tokens + " ", kb * 1024);
    auto start = Clock::now();
    const auto tokens = verbalist::tokenize(line);
    const double tokenize_ms = ms_since(start);
    start = Clock::now();
    const std::string spoken = verbalist::normalize_with(line, words);
    const double driver_ms = ms_since(start);
    std::printf("  %5zu KB line: tokenize %8.2f ms (%6.1f us/KB), whole driver %8.2f ms\n", kb,
                tokenize_ms, 1000 * tokenize_ms / kb, driver_ms);
  }
  // One amount of money that reaches back over a whole line of numbers.
  const std::string numbers = repeat_to("5 ", 120 * 1024) + "usd";
  auto start = Clock::now();
  const auto grouped = verbalist::tokenize(numbers);
  std::printf("  120 KB of numbers and one currency code: tokenize %.2f ms (%zu token)\n",
              ms_since(start), grouped.size());
  return 0;
}
