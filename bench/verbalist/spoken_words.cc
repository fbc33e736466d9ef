// Tested through the figures of accuracy_bench.cc.
#include "bench/verbalist/spoken_words.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "text/unicode/pystr.h"
#include "text/unicode/utf8.h"
#include "verbalist/letter_fixes.h"

// Runs a program over many lines and makes texts comparable word by word. speak hands the lines
// over in batches, collects standard output through a temporary file, and falls back to one run
// per line when a batch does not match its input. Separately, words_of reduces a text to plain
// words, and edit_distance counts the word changes between two such lists.
extern char** environ;

namespace verbalist::bench {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kLinesPerRun = 200;

std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The program's standard output for `text`, or nothing when it does not end normally.
std::optional<std::string> run_program(const std::string& program, const std::string& text) {
  // The process id keeps benchmarks running side by side apart, but calls within one process share
  // this path, so they must follow one another.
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
  // The output is read only after the child has ended, when the file is complete.
  waitpid(pid, &status, 0);
  std::string out = read_file(out_path);
  fs::remove(out_path);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  return out;
}

}  // namespace

Spoken speak(const std::string& program, const std::vector<std::string>& lines) {
  Spoken spoken;
  for (std::size_t first = 0; first < lines.size(); first += kLinesPerRun) {
    const std::size_t last = std::min(lines.size(), first + kLinesPerRun);
    std::string text;
    for (std::size_t i = first; i < last; ++i) text += lines[i] + "\n";
    const auto out = run_program(program, text);
    std::vector<std::string> got;
    if (out) got = text::split(text::rstrip(*out, "\n"), "\n");
    // A failed run leaves `got` empty, and a batch holds at least one line, so failure and a wrong
    // line count both reach the fallback below.
    if (got.size() == last - first) {
      spoken.lines.insert(spoken.lines.end(), got.begin(), got.end());
      continue;
    }
    for (std::size_t i = first; i < last; ++i) {
      const auto one = run_program(program, lines[i]);
      const std::string line = one ? std::string(text::strip(*one)) : "";
      if (!one || line.empty() || line.find('\n') != std::string::npos) {
        // Each input line adds exactly one entry to `lines`, even an empty one, so `i` is also its
        // position there.
        spoken.not_one_line.push_back(i);
      }
      spoken.lines.push_back(line);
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
    // The name of "w" is two words, so it is matched across the pair before the single-word
    // look-up, and the second is skipped.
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

std::size_t edit_distance(const Words& a, const Words& b) {
  std::vector<std::size_t> row(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    std::size_t diagonal = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      // One row serves the whole table: the old value is saved before being overwritten, as the
      // next column's diagonal. For {"a", "b"} against {"a"}, row[1] goes 1, 0, 1, giving one
      // edit.
      const std::size_t above = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[b.size()];
}

}  // namespace verbalist::bench
