// How verbalist reads the documentation installed on the machine: for each sample file (one
// line of text a line, as bench/verbalist/doc_sample writes them) the real program reads every
// line (many lines per run), and the benchmark prints per 1,000 lines the lines with each kind
// of fault a listener notices (doc_faults.h) and the lines with any kind, one column per
// sample, then how many lines did not give exactly one output line. --list prints each line
// with a fault: its kinds, the line and its reading. Figures only; nothing passes or fails.
// Usage: verbalist_doc_bench [--program VERBALIST] [--list] SAMPLE.txt...
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "bench/verbalist/doc_faults.h"
#include "bench/verbalist/spoken_words.h"

namespace {

namespace fs = std::filesystem;
using namespace verbalist::bench;

struct SampleFigures {
  std::string name;
  std::size_t lines = 0, not_one_line = 0;
  // In the order of kKindNames; the last is the lines with any kind.
  std::array<std::size_t, 7> with_kind{};
};

constexpr std::array<const char*, 7> kKindNames = {"six letter names in a row",
                                                   "at glued into an e-mail",
                                                   "address left as written",
                                                   "points of a number lost",
                                                   "month/day read with no month",
                                                   "digit left in the output",
                                                   "any kind"};

std::vector<std::string> read_lines(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty()) lines.push_back(line);
  }
  return lines;
}

SampleFigures read_sample(const std::string& program, const fs::path& path, bool list) {
  const std::vector<std::string> lines = read_lines(path);
  const Spoken spoken = speak(program, lines);
  SampleFigures figures{path.stem().string(), lines.size(), spoken.not_one_line.size(), {}};
  if (list) std::printf("--- %s\n", path.string().c_str());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const DocFaults faults = doc_faults(lines[i], spoken.lines[i]);
    const std::array<bool, 7> found = {
        faults.letter_names,   faults.at_glued,           faults.address_as_written,
        faults.points_missing, faults.date_without_month, faults.digit_left,
        faults.any()};
    for (std::size_t kind = 0; kind < found.size(); ++kind) {
      figures.with_kind[kind] += found[kind] ? 1 : 0;
    }
    if (list && faults.any()) {
      std::printf("%s\t%s\t→ %s\n", faults.names().c_str(), lines[i].c_str(),
                  spoken.lines[i].c_str());
    }
  }
  return figures;
}

void print(const std::vector<SampleFigures>& samples) {
  std::printf("\nlines with each kind of fault, per 1,000 lines read\n%-32s", "");
  for (const auto& sample : samples) std::printf(" %14s", sample.name.c_str());
  std::printf("\n%-32s", "lines read");
  for (const auto& sample : samples) std::printf(" %14zu", sample.lines);
  for (std::size_t kind = 0; kind < kKindNames.size(); ++kind) {
    std::printf("\n%-32s", kKindNames[kind]);
    for (const auto& sample : samples) {
      const double per_1000 = sample.lines > 0
                                  ? 1000.0 * static_cast<double>(sample.with_kind[kind]) /
                                        static_cast<double>(sample.lines)
                                  : 0.0;
      std::printf(" %14.1f", per_1000);
    }
  }
  std::printf("\n%-32s", "lines not read as one line");
  for (const auto& sample : samples) std::printf(" %14zu", sample.not_one_line);
  std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
  std::string program = VERBALIST_PROGRAM;
  std::vector<fs::path> inputs;
  bool list = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--program" && i + 1 < argc) {
      program = argv[++i];
    } else if (arg == "--list") {
      list = true;
    } else {
      inputs.emplace_back(arg);
    }
  }
  if (inputs.empty()) {
    std::cerr << "usage: verbalist_doc_bench [--program VERBALIST] [--list] SAMPLE.txt...\n";
    return 2;
  }
  try {
    std::vector<SampleFigures> samples;
    for (const auto& path : inputs) samples.push_back(read_sample(program, path, list));
    std::printf("read by %s\n", program.c_str());
    print(samples);
  } catch (const std::exception& error) {
    std::cerr << "verbalist_doc_bench: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
