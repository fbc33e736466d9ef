// Reading labeled token files (CSV) into sentences, and the held-out split.
// Tested by trainer_test.cc.
#include "verbalist/trainer/labeled_sentences.h"

#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>

#include "verbalist/predict_class_english/predict_class.h"

namespace verbalist::trainer {
namespace {

// The fields of one CSV line; a quoted field may hold commas and doubled quotes. No field
// of these files holds a line break, so a line is always a whole row.
std::optional<std::vector<std::string>> split_csv_line(std::string_view line) {
  std::vector<std::string> fields;
  std::size_t i = 0;
  while (true) {
    std::string field;
    // Quoting starts only at the first character of a field; a quote further inside an unquoted
    // field is kept as plain text.
    if (i < line.size() && line[i] == '"') {
      ++i;
      while (true) {
        if (i >= line.size()) return std::nullopt;  // unterminated quote
        if (line[i] == '"') {
          // A doubled quote is tested before a closing one, so `"a ""b"""` yields a "b" and the
          // last quote ends the field.
          if (i + 1 < line.size() && line[i + 1] == '"') {
            field += '"';
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        field += line[i++];
      }
      // After the closing quote only a comma or the line's end may follow; `"a"b` makes the whole
      // line malformed.
      if (i < line.size() && line[i] != ',') return std::nullopt;
    } else {
      const std::size_t end = std::min(line.find(',', i), line.size());
      field.assign(line.substr(i, end - i));
      i = end;
    }
    fields.push_back(std::move(field));
    // The end is tested before the comma is skipped, so `a,b,` takes one more turn and gives three
    // fields, the last one empty.
    if (i >= line.size()) return fields;
    ++i;  // the comma
  }
}

}  // namespace

int class_number_of(std::string_view label) {
  for (std::size_t i = 0; i < labels.size(); ++i) {
    if (labels[i] == label) return static_cast<int>(i);
  }
  throw std::invalid_argument("unknown class label \"" + std::string(label) + "\"");
}

std::vector<LabeledSentence> read_labeled_csv(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot open the labeled token file " + path.string());

  std::vector<LabeledSentence> sentences;
  std::string line;
  std::string current_id;
  std::size_t line_number = 0;
  std::getline(in, line);  // the header row
  ++line_number;
  while (std::getline(in, line)) {
    ++line_number;
    // Binary mode leaves the carriage return of a CRLF ending on the line, where it would stick to
    // the last field.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;
    const auto where = [&] { return path.string() + " line " + std::to_string(line_number); };
    const auto fields = split_csv_line(line);
    if (!fields || fields->size() != 5) throw std::runtime_error("malformed row at " + where());
    const std::string& sentence_id = (*fields)[0];
    // The test for emptiness covers a first row whose id is empty: it equals the initial
    // current_id, and back() needs a sentence to exist. An id that returns after another one
    // starts a new sentence.
    if (sentences.empty() || sentence_id != current_id) {
      sentences.emplace_back();
      current_id = sentence_id;
    }
    try {
      sentences.back().classes.push_back(class_number_of((*fields)[2]));
    } catch (const std::invalid_argument& error) {
      throw std::runtime_error(std::string(error.what()) + " at " + where());
    }
    sentences.back().tokens.push_back((*fields)[3]);
    sentences.back().spoken.push_back((*fields)[4]);
  }
  // getline stops the loop alike at the end of the file and on a read error; bad() tells the error
  // apart, so a partial list is not returned.
  if (in.bad()) throw std::runtime_error("cannot read the labeled token file " + path.string());
  return sentences;
}

Split hold_out_every_tenth(std::span<const LabeledSentence> sentences) {
  // The sentences are copied, in order, into the two lists. Fewer than ten leave held_out empty;
  // 25 give two held out (9 and 19) and 23 for training.
  Split split;
  for (std::size_t i = 0; i < sentences.size(); ++i) {
    (i % 10 == 9 ? split.held_out : split.training).push_back(sentences[i]);
  }
  return split;
}

}  // namespace verbalist::trainer
