// Prints the figures wordsplit is held to: loading the word counts, segmenting a 1,000-character
// run-together text, the whole program from process start to exit with its peak memory, and
// the growth of the request's time with the length of the text (it must stay linear).
// Needs the word counts in bin/wordsegment (scripts/layout). Figures only, no pass or fail.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "text/platform/program_dir.h"
#include "wordsplit/placement.h"
#include "wordsplit/segmenter.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

double median_ms(int runs, const std::function<void()>& work) {
  std::vector<double> times;
  for (int i = 0; i < runs; ++i) {
    const auto start = Clock::now();
    work();
    times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

// English prose with its blanks taken out, repeated to `length` characters.
std::string run_together_text(std::size_t length) {
  static const std::string kProse =
      "Whenwordsruntogetheronemustfindwherethebreaksbelong.Themodelknowshowoftenwordsand"
      "pairsofwordsappearinaverylargebodyofwebtext,anditprefersthereadingwhosewordsare"
      "mostlikely:'thisisatest'becomes'thisisatest'withthreebreaks.Italsokeepsthecapitals,"
      "punctuationandcontractionslikedon'tandwe'reofthetextitwasgiven.Numberssuchas1984or"
      "50%staywiththewordsbesidethem,andCJKcharactersareleftwheretheystand.";
  std::string text;
  while (text.size() < length) text += kProse;
  text.resize(length);
  return text;
}

struct ProcessRun {
  double milliseconds;
  long peak_kilobytes;
};

ProcessRun run_program(const std::string& program, const std::string& text) {
  std::vector<std::string> args = {program, "--text", text};
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  const auto start = Clock::now();
  pid_t pid = 0;
  if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ) != 0) {
    std::perror("posix_spawn");
    std::exit(1);
  }
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  posix_spawn_file_actions_destroy(&actions);
  return {ms, usage.ru_maxrss};
}

}  // namespace

int main() {
  const std::filesystem::path bin = text::platform::program_dir();
  const std::filesystem::path counts = bin / "wordsegment";
  if (!std::filesystem::exists(counts / "unigrams.txt")) {
    std::fprintf(stderr, "no word counts in %s: run scripts/layout first\n", counts.c_str());
    return 1;
  }

  const std::string text = run_together_text(1000);
  const std::string clean = wordsplit::Segmenter::clean(text);
  // The program runs first, while this process is small: until it starts the program, a child
  // counts the memory of its parent.
  std::vector<ProcessRun> runs;
  for (int i = 0; i < 11; ++i) runs.push_back(run_program((bin / "wordsplit").string(), text));
  std::sort(runs.begin(), runs.end(), [](const ProcessRun& a, const ProcessRun& b) {
    return a.milliseconds < b.milliseconds;
  });
  long peak = 0;
  for (const ProcessRun& r : runs) peak = std::max(peak, r.peak_kilobytes);
  // What the program does for this text: every line read and checked, only the counts the
  // text can ask for kept. And the whole of the counts, as long texts take them.
  const double load_ms = median_ms(7, [&] {
    wordsplit::Segmenter segmenter;
    segmenter.load(counts, clean);
  });
  const double full_load_ms = median_ms(7, [&] {
    wordsplit::Segmenter segmenter;
    segmenter.load(counts);
  });
  wordsplit::Segmenter segmenter;
  segmenter.load(counts);

  const double segment_ms = median_ms(7, [&] { segmenter.segment(text); });
  const double request_ms =
      median_ms(7, [&] { wordsplit::place_words(text, segmenter.segment(text)); });

  std::printf(
      "load word counts          %8.1f ms (for the 1,000 characters, median of 7; target at "
      "most 60 ms)\n",
      load_ms);
  std::printf("load all word counts      %8.1f ms (as for texts over 4,000 characters)\n",
              full_load_ms);
  std::printf("segment 1,000 characters  %8.1f ms\n", segment_ms);
  std::printf("segment and place 1,000   %8.1f ms\n", request_ms);
  std::printf("wordsplit start to exit   %8.1f ms (median of 11; target at most 100 ms)\n",
              runs[runs.size() / 2].milliseconds);
  std::printf("wordsplit peak memory     %8.1f MB (target under 150 MB)\n", peak / 1024.0);
  std::printf("growth (segment and place, per 1,000 characters):\n");
  for (std::size_t length : {1000, 10000, 100000}) {
    const std::string long_text = run_together_text(length);
    const double ms =
        median_ms(3, [&] { wordsplit::place_words(long_text, segmenter.segment(long_text)); });
    std::printf("  %7zu characters      %8.1f ms  (%5.2f ms per 1,000)\n", length, ms,
                ms * 1000.0 / static_cast<double>(length));
  }
  return 0;
}
