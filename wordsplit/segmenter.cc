// Tested by segmenter_test.cc.
#include "wordsplit/segmenter.h"

#include <cmath>
#include <cstdlib>

#include "text/errors.h"
#include "text/unicode/pystr.h"
#include "text/unicode/utf8.h"
#include "wordsplit/count_file.h"

namespace wordsplit {
namespace {

struct ZeroDivisionError : text::Error {
  explicit ZeroDivisionError(const std::string& message) : Error("ZeroDivisionError", message) {}
};

// 10^L as the correctly rounded double; the literals are exact up to 1e22 and rounded beyond,
// just as Python rounds the integer 10**L when it multiplies it with a float.
constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,
                                   1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17,
                                   1e18, 1e19, 1e20, 1e21, 1e22, 1e23, 1e24};

double power_of_ten(std::size_t exponent) {
  if (exponent < std::size(kPowersOfTen)) return kPowersOfTen[exponent];
  const double value = std::strtod(("1e" + std::to_string(exponent)).c_str(), nullptr);
  if (std::isinf(value)) throw text::OverflowError("int too large to convert to float");
  return value;
}

// math.log10 refuses what is not positive.
double checked_log10(double x) {
  if (x <= 0.0) throw text::ValueError("math domain error");
  return std::log10(x);
}

constexpr std::string_view kSentenceStart = "<s>";

}  // namespace

void Segmenter::load(const std::filesystem::path& folder) {
  load_files(folder, nullptr, nullptr);
}

void Segmenter::load(const std::filesystem::path& folder, std::string_view clean_text) {
  std::vector<CountTable::Entry> pieces;
  for (std::size_t i = 0; i < clean_text.size(); ++i) {
    for (std::size_t p = 1; p <= kLongestWord && i + p <= clean_text.size(); ++p) {
      pieces.push_back(CountTable::make_entry(clean_text.substr(i, p), 0.0));
    }
  }
  CountTable words;
  words.insert_all(std::move(pieces));
  const auto is_previous = [&](std::string_view w) {
    return w == kSentenceStart || words.contains(w);
  };
  load_files(folder, is_previous, [&](std::string_view key) {
    // A bigram key looked up is a previous word and a word, joined by one blank.
    const std::size_t blank = key.find(' ');
    return blank != std::string_view::npos && is_previous(key.substr(0, blank)) &&
           words.contains(key.substr(blank + 1));
  });
}

void Segmenter::load_files(const std::filesystem::path& folder, const KeyFilter& keep_unigram,
                           const KeyFilter& keep_bigram) {
  for (const char* name : {"unigrams.txt", "bigrams.txt"}) {
    const bool unigrams = name[0] == 'u';
    const std::filesystem::path path = folder / name;
    FileBytes file = read_text_file(path);
    const std::string shown = std::filesystem::absolute(path).string();
    // Without word counts every text would come back unsplit, with no word of why; a text may
    // well do without two-word counts. A file that is not empty has a line, which the parse
    // checks.
    if (unigrams && file.view().empty()) {
      throw text::ValueError(text::repr(shown) + " holds no counts");
    }
    auto entries = parse_count_lines(file.view(), shown, unigrams ? keep_unigram : keep_bigram);
    count_files_.push_back(std::move(file));
    (unigrams ? unigrams_ : bigrams_).insert_all(std::move(entries));
  }
  total_ = kTotal;
  limit_ = kLongestWord;
  // The word list must be there and readable, but nothing reads it when segmenting; its lines
  // are cut only when asked for.
  word_files_.push_back(read_text_file(folder / "words.txt"));
}

std::vector<std::string_view> Segmenter::words() const {
  std::vector<std::string_view> words;
  for (const FileBytes& file : word_files_) {
    for (std::string_view line : split_lines(file.view())) words.push_back(line);
  }
  return words;
}

char segmenter_letter(char32_t c) {
  if ((c >= U'a' && c <= U'z') || (c >= U'0' && c <= U'9')) return static_cast<char>(c);
  if (c >= U'A' && c <= U'Z') return static_cast<char>(c - U'A' + U'a');
  // The only characters beyond ASCII whose lower case holds a letter a-z: the dotted capital
  // I ("i" and a combining dot) and the Kelvin sign ("k").
  if (c == U'\u0130') return 'i';
  if (c == U'\u212A') return 'k';
  return 0;
}

std::string Segmenter::clean(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size();) {
    // An ASCII byte is its own character: most texts need no decoding.
    char32_t c = static_cast<unsigned char>(text[pos]);
    if (c < 0x80) {
      ++pos;
    } else {
      c = text::next_code_point(text, pos);
    }
    if (const char letter = segmenter_letter(c)) out += letter;
  }
  return out;
}

double Segmenter::unigram_score(std::string_view word) const {
  if (const double* count = unigrams_.find(word)) return *count / total_;
  return 10.0 / (total_ * power_of_ten(text::code_point_count(word)));
}

double Segmenter::score(std::string_view word, std::optional<std::string_view> previous) const {
  if (!previous) return unigram_score(word);
  std::string bigram(*previous);
  bigram += ' ';
  bigram += word;
  const double* bigram_count = bigrams_.find(bigram);
  const double* previous_count = unigrams_.find(*previous);
  if (bigram_count == nullptr || previous_count == nullptr) return unigram_score(word);
  const double previous_score = *previous_count / total_;
  if (previous_score == 0.0) throw ZeroDivisionError("float division by zero");
  return *bigram_count / total_ / previous_score;
}

// Bottom-up over the states (position, length of the previous word), which is what the
// memoised recursion visits. A state's best is the maximum of its candidates, one per length
// p of the first word; its score is log10(score of the first word) + the best of the state
// after it, so sums nest from the right: s1 + (s2 + (... + 0.0)). On an exactly equal score the
// longer first word wins (its word list compares greater), hence ">=" over ascending p.
std::vector<std::string> Segmenter::search(std::string_view text) const {
  const std::size_t n = text.size();
  if (n == 0) return {};
  const std::size_t max_length = limit_;
  if (max_length == 0) throw text::ValueError("max() arg is an empty sequence");
  const std::size_t columns = max_length + 1;

  // Unigram counts and log scores of every substring that can be a word.
  std::vector<const double*> unigram(n * columns, nullptr);
  std::vector<double> unigram_log(n * columns, 0.0);
  for (std::size_t i = 0; i < n; ++i) {
    for (std::size_t p = 1; p <= max_length && i + p <= n; ++p) {
      const std::string_view word = text.substr(i, p);
      const double* count = unigrams_.find(word);
      unigram[i * columns + p] = count;
      unigram_log[i * columns + p] =
          checked_log10(count != nullptr ? *count / total_ : 10.0 / (total_ * power_of_ten(p)));
    }
  }

  // best[pos * columns + previous length]; row n is the empty rest, worth 0.0 with no words.
  std::vector<double> best((n + 1) * columns, 0.0);
  std::vector<std::uint8_t> choice((n + 1) * columns, 0);
  std::vector<double> candidate(columns, 0.0);
  std::string bigram;
  bigram.reserve(2 * max_length + kSentenceStart.size() + 1);

  // The best of one state; `previous_count` is the previous word's unigram count, or nullptr
  // when the bigrams cannot apply.
  auto best_of = [&](std::size_t pos, std::string_view previous, const double* previous_count,
                     double& best_score, std::uint8_t& best_length) {
    const std::size_t longest = std::min(max_length, n - pos);
    for (std::size_t p = 1; p <= longest; ++p) {
      double word_log = unigram_log[pos * columns + p];
      if (previous_count != nullptr) {
        bigram.assign(previous);
        bigram += ' ';
        bigram.append(text.substr(pos, p));
        if (const double* bigram_count = bigrams_.find(bigram)) {
          const double previous_score = *previous_count / total_;
          if (previous_score == 0.0) throw ZeroDivisionError("float division by zero");
          word_log = checked_log10(*bigram_count / total_ / previous_score);
        }
      }
      candidate[p] = word_log + best[(pos + p) * columns + p];
    }
    best_score = candidate[1];
    best_length = 1;
    for (std::size_t p = 2; p <= longest; ++p) {
      if (candidate[p] >= best_score) {
        best_score = candidate[p];
        best_length = static_cast<std::uint8_t>(p);
      }
    }
  };

  for (std::size_t pos = n - 1; pos >= 1; --pos) {
    double plain_score = 0.0;
    std::uint8_t plain_length = 0;
    bool plain_done = false;
    for (std::size_t previous = 1; previous <= max_length && previous <= pos; ++previous) {
      const double* previous_count = unigram[(pos - previous) * columns + previous];
      double& score = best[pos * columns + previous];
      std::uint8_t& length = choice[pos * columns + previous];
      if (previous_count != nullptr) {
        best_of(pos, text.substr(pos - previous, previous), previous_count, score, length);
        continue;
      }
      if (!plain_done) {
        best_of(pos, {}, nullptr, plain_score, plain_length);
        plain_done = true;
      }
      score = plain_score;
      length = plain_length;
    }
  }
  double start_score = 0.0;
  std::uint8_t start_length = 0;
  best_of(0, kSentenceStart, unigrams_.find(kSentenceStart), start_score, start_length);

  std::vector<std::string> words;
  std::size_t pos = 0;
  std::size_t length = start_length;
  while (pos < n) {
    words.emplace_back(text.substr(pos, length));
    pos += length;
    if (pos < n) length = choice[pos * columns + length];
  }
  return words;
}

std::vector<std::string> Segmenter::segment(std::string_view text) const {
  const std::string clean_text = clean(text);
  std::vector<std::string> words;
  std::string carried;
  for (std::size_t offset = 0; offset < clean_text.size(); offset += kWindowSize) {
    std::vector<std::string> window_words =
        search(carried + clean_text.substr(offset, kWindowSize));
    const std::size_t kept =
        window_words.size() > kCarriedWords ? window_words.size() - kCarriedWords : 0;
    carried.clear();
    for (std::size_t i = kept; i < window_words.size(); ++i) carried += window_words[i];
    for (std::size_t i = 0; i < kept; ++i) words.push_back(std::move(window_words[i]));
  }
  for (std::string& word : search(carried)) words.push_back(std::move(word));
  return words;
}

}  // namespace wordsplit
