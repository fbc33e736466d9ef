// Prints the figures wordsplit is held to: loading the word counts, segmenting a 1,000-character
// run-together text, the whole program from process start to exit with its peak memory, the
// growth of the request's time with the length of the text (it must stay linear), and the share
// of words wrong on whole documents with their white space removed, beside the share the
// segmenter's own words get wrong (the placement must not lose what the segmenter found).
// Usage: wordsplit_bench [DOCUMENT...]; without documents it takes licence texts that Debian
// installs under /usr/share/common-licenses, skipping those that are missing.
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

#include "bench/wordsplit/word_errors.h"
#include "text/platform/program_dir.h"
#include "text/unicode/utf8.h"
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

// The documents measured when none are named: whole licence texts of 1.5 to 35 KB.
const char* const kDefaultDocuments[] = {
    "/usr/share/common-licenses/Artistic", "/usr/share/common-licenses/CC0-1.0",
    "/usr/share/common-licenses/LGPL-3",   "/usr/share/common-licenses/Apache-2.0",
    "/usr/share/common-licenses/MPL-2.0",  "/usr/share/common-licenses/GPL-3",
    "/usr/share/common-licenses/BSD",      "/usr/share/common-licenses/Expat",
    "/usr/share/common-licenses/MIT",
};

// `named`: the paths were given on the command line, and are shown as given; a missing one is
// reported. The default documents are shown by name, and skipped when missing.
void print_document_errors(const std::vector<std::string>& paths, bool named,
                           const wordsplit::Segmenter& segmenter) {
  std::printf(
      "words wrong on whole documents, white space removed (a word is right when the split has\n"
      "exactly its letters; punctuation separates words on both sides):\n");
  std::printf("  %-28s %7s %7s %10s %10s\n", "document", "bytes", "words", "wordsplit",
              "segmenter");
  for (const std::string& path : paths) {
    const std::string label = named ? path : std::filesystem::path(path).filename().string();
    if (!std::filesystem::is_regular_file(path)) {
      if (named) std::printf("  %-28s skipped: no such file\n", label.c_str());
      continue;
    }
    const std::string original = wordsplit_bench::read_document(path);
    if (!text::is_valid_utf8(original)) {
      std::printf("  %-28s skipped: not UTF-8\n", label.c_str());
      continue;
    }
    const std::string run_together = wordsplit_bench::without_white_space(original);
    const std::vector<std::string> words = segmenter.segment(run_together);
    const std::string placed = wordsplit::place_words(run_together, words);
    const wordsplit_bench::Words reference = wordsplit_bench::written_words(original);
    // A negative share: the split's letters are not the document's, which would be a fault.
    const auto share = [](double percent) {
      char cell[16];
      if (percent < 0) return std::string("  letters?");
      std::snprintf(cell, sizeof cell, "%9.1f%%", percent);
      return std::string(cell);
    };
    std::printf(
        "  %-28s %7zu %7zu %s %s\n", label.c_str(), original.size(), reference.spans.size(),
        share(wordsplit_bench::percent_wrong(reference, wordsplit_bench::written_words(placed)))
            .c_str(),
        share(wordsplit_bench::percent_wrong(reference, wordsplit_bench::listed_words(words)))
            .c_str());
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> documents(argv + 1, argv + argc);
  const bool named = !documents.empty();
  if (!named) documents.assign(std::begin(kDefaultDocuments), std::end(kDefaultDocuments));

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
  print_document_errors(documents, named, segmenter);
  return 0;
}
