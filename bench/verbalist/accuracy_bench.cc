// How well verbalist speaks the held-out tenth of the labeled sentences, end to end: the real
// program reads the sentences written as ordinary lines (many lines per run), and each output
// line is compared with the gold spoken form, both as lower-case words without punctuation; a
// letter's spoken name counts as the letter (the gold data writes "b b c" where the program
// says "bee bee see"). Prints the word error rate, the share of sentences read exactly, and
// per class the share of gold tokens whose reading appears in the output, then the same
// figures for copying the input unchanged. Figures only; nothing passes or fails.
// Usage: verbalist_accuracy_bench [--program VERBALIST] FILE.csv...
//   (the labeled files in the order the trainer was given them, so that the same tenth is read)
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "text/unicode/pystr.h"
#include "text/unicode/utf8.h"
#include "verbalist/letter_fixes.h"
#include "verbalist/predict_class_english/predict_class.h"
#include "verbalist/trainer/labeled_sentences.h"
#include "verbalist/trainer/run_time_tokens.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace verbalist;
using namespace verbalist::trainer;
using Words = std::vector<std::string>;

constexpr std::size_t kLinesPerRun = 200;

std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The program's standard output for `text`, or nothing when it does not end normally.
std::optional<std::string> run_program(const std::string& program, const std::string& text) {
  const fs::path out_path =
      fs::temp_directory_path() / ("verbalist_accuracy_" + std::to_string(getpid()) + ".txt");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0600);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  std::string program_text = program;
  std::vector<char*> argv = {program_text.data(), const_cast<char*>(text.c_str()), nullptr};
  pid_t pid = 0;
  const int spawned =
      posix_spawn(&pid, program_text.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return std::nullopt;
  int status = 0;
  waitpid(pid, &status, 0);
  std::string out = read_file(out_path);
  fs::remove(out_path);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  return out;
}

// One output line per input line. Lines are read many to a run; where a run's output does not
// have one line per input line (a line that gives no output), its lines are read one by one.
std::vector<std::string> speak(const std::string& program, const std::vector<std::string>& lines) {
  std::vector<std::string> spoken;
  for (std::size_t first = 0; first < lines.size(); first += kLinesPerRun) {
    const std::size_t last = std::min(lines.size(), first + kLinesPerRun);
    std::string text;
    for (std::size_t i = first; i < last; ++i) text += lines[i] + "\n";
    const auto out = run_program(program, text);
    std::vector<std::string> got;
    if (out) got = text::split(text::rstrip(*out, "\n"), "\n");
    if (got.size() == last - first) {
      spoken.insert(spoken.end(), got.begin(), got.end());
      continue;
    }
    for (std::size_t i = first; i < last; ++i) {
      const auto one = run_program(program, lines[i]);
      spoken.push_back(one ? std::string(text::strip(*one)) : "");
    }
  }
  return spoken;
}

// Lower-case words without punctuation, letter names read as the letters.
Words words_of(std::string_view s) {
  std::u32string points = text::decode_utf8(text::lower(s));
  for (char32_t& c : points) {
    if (!text::is_alnum(c) && c != U'\'') c = U' ';
  }
  Words raw = text::split(text::encode_utf8(points));
  Words words;
  for (std::size_t i = 0; i < raw.size(); ++i) {
    std::string word(text::strip(raw[i], "'"));
    if (word.empty()) continue;
    if (word == "double" && i + 1 < raw.size() && raw[i + 1] == "yoo") {
      words.push_back("w");
      ++i;
      continue;
    }
    for (std::size_t letter = 0; letter < alphabet_pronunciation_dict.size(); ++letter) {
      if (word == alphabet_pronunciation_dict[letter]) {
        word = std::string(1, static_cast<char>('a' + letter));
        break;
      }
    }
    words.push_back(std::move(word));
  }
  return words;
}

// The gold words of one token: its spoken form, without the telephone reading's pause word.
Words gold_words(const LabeledSentence& sentence, std::size_t token) {
  Words words = words_of(sentence.spoken[token]);
  if (labels[sentence.classes[token]] == "TELEPHONE") std::erase(words, "sil");
  return words;
}

std::size_t edit_distance(const Words& a, const Words& b) {
  std::vector<std::size_t> row(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    std::size_t diagonal = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t above = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[b.size()];
}

std::string joined(const Words& words, std::string_view between) {
  std::string out;
  for (const auto& w : words) {
    if (!out.empty()) out += between;
    out += w;
  }
  return out;
}

// Whether `part` stands in `whole` as a run of whole words; web addresses, whose gold words
// break at uncertain places, are compared with their blanks removed.
bool reads(const Words& whole, const Words& part, bool ignore_blanks) {
  if (ignore_blanks) return joined(whole, "").find(joined(part, "")) != std::string::npos;
  return std::search(whole.begin(), whole.end(), part.begin(), part.end()) != whole.end();
}

struct Figures {
  std::size_t edits = 0, gold_words = 0, exact = 0, sentences = 0;
  std::array<long, labels.size()> found{}, total{};
};

Figures score(const std::vector<LabeledSentence>& sentences, const std::vector<std::string>& out) {
  Figures f;
  for (std::size_t s = 0; s < sentences.size(); ++s) {
    const LabeledSentence& sentence = sentences[s];
    Words gold;
    const Words said = words_of(out[s]);
    for (std::size_t t = 0; t < sentence.tokens.size(); ++t) {
      const Words token_gold = gold_words(sentence, t);
      gold.insert(gold.end(), token_gold.begin(), token_gold.end());
      if (token_gold.empty()) continue;
      const int c = sentence.classes[t];
      ++f.total[c];
      if (reads(said, token_gold, labels[c] == "ELECTRONIC")) ++f.found[c];
    }
    f.edits += edit_distance(said, gold);
    f.gold_words += gold.size();
    f.exact += said == gold ? 1 : 0;
    ++f.sentences;
  }
  return f;
}

std::string percent(double part, double whole) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%6.2f%%", whole > 0 ? 100.0 * part / whole : 0.0);
  return buffer;
}

void print(const Figures& program, const Figures& copy) {
  std::printf("%-22s %-12s %s\n", "", "verbalist", "input as is");
  std::printf("%-22s %-12s %s\n", "word error rate",
              percent(program.edits, program.gold_words).c_str(),
              percent(copy.edits, copy.gold_words).c_str());
  std::printf("%-22s %-12s %s\n", "sentences read exactly",
              percent(program.exact, program.sentences).c_str(),
              percent(copy.exact, copy.sentences).c_str());
  std::printf("token recall by class\n");
  for (std::size_t c = 0; c < labels.size(); ++c) {
    if (program.total[c] == 0) continue;
    const std::string name =
        "  " + std::string(labels[c]) + " (" + std::to_string(program.total[c]) + ")";
    std::printf("%-22s %-12s %s\n", name.c_str(),
                percent(program.found[c], program.total[c]).c_str(),
                percent(copy.found[c], copy.total[c]).c_str());
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::string program = VERBALIST_PROGRAM;
  std::vector<fs::path> inputs;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--program" && i + 1 < argc) {
      program = argv[++i];
    } else {
      inputs.emplace_back(arg);
    }
  }
  if (inputs.empty()) {
    std::cerr << "usage: verbalist_accuracy_bench [--program VERBALIST] FILE.csv...\n";
    return 2;
  }
  try {
    std::vector<LabeledSentence> recorded;
    for (const auto& path : inputs) {
      auto sentences = read_labeled_csv(path);
      recorded.insert(recorded.end(), sentences.begin(), sentences.end());
    }
    const std::vector<LabeledSentence> held_out = hold_out_every_tenth(recorded).held_out;
    std::vector<std::string> lines;
    for (const auto& sentence : held_out) lines.push_back(write_line(sentence).line);

    std::printf("%zu held-out sentences read by %s\n", lines.size(), program.c_str());
    const std::vector<std::string> spoken = speak(program, lines);
    print(score(held_out, spoken), score(held_out, lines));
  } catch (const std::exception& error) {
    std::cerr << "verbalist_accuracy_bench: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
