// How well verbalist speaks the held-out tenth of the labeled sentences, end to end: the real
// program reads the sentences written as ordinary lines (many lines per run), and each output
// line is compared with the gold spoken form, both as lower-case words without punctuation; a
// letter's spoken name counts as the letter (the gold data writes "b b c" where the program
// says "bee bee see"). Prints the word error rate, the share of sentences read exactly, and
// per class the share of gold tokens whose reading appears in the output, then the same
// figures for copying the input unchanged. With a file of book sentences and their expected
// readings (TSV: input, expected), it prints for those the same two figures (low by convention:
// the file's readings differ from this program's), the share of sentences with a gross error
// by kind (book_errors.h), and how many lines did not give exactly one output line; --list
// prints every sentence with a gross error. Figures only; nothing passes or fails.
// Usage: verbalist_accuracy_bench [--program VERBALIST] [--book FILE.tsv [--list]] FILE.csv...
//   (the labeled files in the order the trainer was given them, so that the same tenth is read)
#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "bench/verbalist/book_errors.h"
#include "bench/verbalist/spoken_words.h"
#include "text/unicode/pystr.h"
#include "verbalist/predict_class_english/predict_class.h"
#include "verbalist/trainer/labeled_sentences.h"
#include "verbalist/trainer/run_time_tokens.h"

namespace {

namespace fs = std::filesystem;
using namespace verbalist;
using namespace verbalist::bench;
using namespace verbalist::trainer;

// The gold words of one token: its spoken form, without the telephone reading's pause word.
Words gold_words(const LabeledSentence& sentence, std::size_t token) {
  Words words = words_of(sentence.spoken[token]);
  if (labels[sentence.classes[token]] == "TELEPHONE") std::erase(words, "sil");
  return words;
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

struct BookSentence {
  std::string input, expected;
};

std::vector<BookSentence> read_book(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  std::vector<BookSentence> sentences;
  std::string line;
  std::getline(in, line);  // the header
  while (std::getline(in, line)) {
    const std::size_t tab = line.find('\t');
    if (tab == std::string::npos) continue;
    sentences.push_back({line.substr(0, tab), line.substr(tab + 1)});
  }
  return sentences;
}

void report_book(const std::string& program, const fs::path& path, bool list) {
  const std::vector<BookSentence> book = read_book(path);
  std::vector<std::string> lines;
  for (const auto& sentence : book) lines.push_back(sentence.input);
  std::printf("\n%zu book sentences of %s\n", book.size(), path.string().c_str());
  const Spoken spoken = speak(program, lines);

  const EnglishWords& words = english_words();
  std::size_t edits = 0, gold_words = 0, exact = 0;
  std::size_t gross = 0, letters = 0, figures = 0, not_english = 0;
  for (std::size_t i = 0; i < book.size(); ++i) {
    const Words said = words_of(spoken.lines[i]);
    const Words gold = words_of(book[i].expected);
    edits += edit_distance(said, gold);
    gold_words += gold.size();
    exact += said == gold ? 1 : 0;
    const GrossErrors errors =
        gross_errors(book[i].input, book[i].expected, spoken.lines[i], words);
    if (!errors.any()) continue;
    ++gross;
    letters += errors.letter_by_letter ? 1 : 0;
    figures += errors.figures_left ? 1 : 0;
    not_english += errors.not_english.empty() ? 0 : 1;
    if (list) {
      std::printf("%s%s%s\t%s\t%s\n", errors.letter_by_letter ? "[letters]" : "",
                  errors.figures_left ? "[figures]" : "",
                  errors.not_english.empty() ? "" : ("[" + errors.not_english + "]").c_str(),
                  book[i].input.c_str(), spoken.lines[i].c_str());
    }
  }
  const double n = static_cast<double>(book.size());
  std::printf("%-34s %s\n", "word error rate", percent(edits, gold_words).c_str());
  std::printf("%-34s %s\n", "sentences read exactly", percent(exact, n).c_str());
  std::printf("%-34s %s (%zu)\n", "sentences with a gross error", percent(gross, n).c_str(), gross);
  std::printf("%-34s %s (%zu)\n", "  spelled letter by letter", percent(letters, n).c_str(),
              letters);
  std::printf("%-34s %s (%zu)\n", "  figures left unread", percent(figures, n).c_str(), figures);
  std::printf("%-34s %s (%zu)\n", "  a word that is no English", percent(not_english, n).c_str(),
              not_english);
  std::printf("%-34s %zu\n", "lines not read as one line", spoken.not_one_line.size());
  for (const std::size_t i : spoken.not_one_line) {
    std::printf("  %s\n", book[i].input.c_str());
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::string program = VERBALIST_PROGRAM;
  std::vector<fs::path> inputs;
  std::optional<fs::path> book;
  bool list = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--program" && i + 1 < argc) {
      program = argv[++i];
    } else if (arg == "--book" && i + 1 < argc) {
      book = argv[++i];
    } else if (arg == "--list") {
      list = true;
    } else {
      inputs.emplace_back(arg);
    }
  }
  if (inputs.empty()) {
    std::cerr << "usage: verbalist_accuracy_bench [--program VERBALIST] [--book FILE.tsv "
                 "[--list]] FILE.csv...\n";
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
    const Spoken spoken = speak(program, lines);
    print(score(held_out, spoken.lines), score(held_out, lines));
    if (book) report_book(program, *book, list);
  } catch (const std::exception& error) {
    std::cerr << "verbalist_accuracy_bench: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
