// Tested through the figures and the --list output of doc_bench.cc.
#include "bench/verbalist/doc_faults.h"

#include <algorithm>
#include <array>
#include <set>
#include <vector>

#include "bench/verbalist/reading_checks.h"
#include "bench/verbalist/spoken_words.h"
#include "text/regex/regex.h"
#include "text/unicode/pystr.h"

namespace verbalist::bench {
namespace {

constexpr std::size_t kLetterRun = 6;

// Endings of domain names; those that are also common file endings (.py, .sh, .pl, .md, .in,
// .am, .cc, .so, .rs) are left out, so that «setup.py» is no domain.
constexpr std::string_view kDomain =
    R"((?:[A-Za-z0-9](?:[A-Za-z0-9-]*[A-Za-z0-9])?\.)+)"
    R"((?i:com|org|net|edu|gov|mil|int|info|biz|io|me|co|us|uk|de|fr|nl|eu|ch|at|be|cz|ca|au|)"
    R"(jp|ru|se|no|fi|dk|it|es|br|cn|nz|za|ie|ar|mx|kr|tw|hk|sg|il|gr|hu|ro|sk|si|hr|lt|lv|ee|)"
    R"(is|pt|lu|li|tv|ai|dev|app|xyz|online|tech)(?![\w-]|\.\w))";

const text::Regex& email_pattern() {
  static const text::Regex pattern{R"(([\w.+-]+)@()" + std::string(kDomain) + ")"};
  return pattern;
}

// A domain that is not the host of an e-mail address.
const text::Regex& domain_pattern() {
  static const text::Regex pattern{R"((?<![\w@.-]))" + std::string(kDomain)};
  return pattern;
}

// A number with points between its parts («1.5», «1.5.2», «1.17.x»), a digit after the first.
const text::Regex& pointed_number_pattern() {
  static const text::Regex pattern{R"((?<![\d.])\d+\.\d[0-9A-Za-z]*(?:\.[0-9A-Za-z]+)*)"};
  return pattern;
}

// A month and a day, one of them with a leading zero, a year after them allowed.
const text::Regex& month_day_pattern() {
  static const text::Regex pattern{
      R"((?<![\d/.])(?:0[1-9]/(?:0[1-9]|[12]\d|3[01])|1[0-2]/0[1-9])(?!\d))"};
  return pattern;
}

const text::Regex& written_month_pattern() {
  static const text::Regex pattern{
      R"(\b(?:(?i:january|february|march|april|may|june|july|august|september|october|)"
      R"(november|december)|Jan|Feb|Mar|Apr|Jun|Jul|Aug|Sept?|Oct|Nov|Dec)\b)"};
  return pattern;
}

const text::Regex& spoken_month_pattern() {
  static const text::Regex pattern{
      R"(\b(?:january|february|march|april|may|june|july|august|september|october|november|)"
      R"(december)\b)",
      text::Regex::kIgnoreCase};
  return pattern;
}

// The input's short capital words («SSL», «HW» of «SSL/TLS», «HW CTRL») and single letters,
// in lower case: spelling them is their usual reading.
std::set<std::string> spelled_as_written(std::string_view input) {
  static const text::Regex pattern{R"((?<![A-Za-z])(?:[A-Z]{1,4}|[a-z])(?![A-Za-z]))"};
  std::set<std::string> words;
  for (const text::Match& word : pattern.finditer(input)) words.insert(text::lower(word.group()));
  return words;
}

// Whether `letters` is made of the words of `pieces` one after another.
bool made_of(const std::string& letters, const std::set<std::string>& pieces) {
  std::vector<bool> reached(letters.size() + 1, false);
  reached[0] = true;
  for (std::size_t end = 1; end <= letters.size(); ++end) {
    for (std::size_t start = end >= 4 ? end - 4 : 0; start < end && !reached[end]; ++start) {
      reached[end] = reached[start] && pieces.contains(letters.substr(start, end - start));
    }
  }
  return reached.back();
}

// Six or more letter names in a row that are not the input's short capital words spelled.
bool spells_a_long_word(std::string_view input, const Words& said) {
  if (!longest_letter_run_reaches(said, kLetterRun)) return false;
  const std::set<std::string> pieces = spelled_as_written(input);
  std::string run;
  for (std::size_t i = 0; i <= said.size(); ++i) {
    if (i < said.size() && said[i].size() == 1 && said[i][0] >= 'a' && said[i][0] <= 'z') {
      run += said[i];
      continue;
    }
    if (run.size() >= kLetterRun && !made_of(run, pieces)) return true;
    run.clear();
  }
  return false;
}

std::size_t count_words(const Words& words, std::string_view word) {
  return static_cast<std::size_t>(std::ranges::count(words, word));
}

bool contains(std::string_view whole, std::string_view part) {
  return whole.find(part) != std::string_view::npos;
}

void check_emails(std::string_view input, std::string_view output, DocFaults& faults) {
  const std::string lower_output = text::lower(output);
  for (const text::Match& email : email_pattern().finditer(input)) {
    const std::string user = text::lower(email.group(1));
    const std::string host = std::string(email.group(2));
    const std::string first_label = text::lower(host.substr(0, host.find('.')));
    const bool glued = contains(lower_output, user + "at" + first_label);
    faults.at_glued = faults.at_glued || glued;
    if (contains(output, email.group(0)) || (!glued && contains(output, host))) {
      faults.address_as_written = true;
    }
  }
}

void check_domains(std::string_view input, std::string_view output, DocFaults& faults) {
  for (const text::Match& domain : domain_pattern().finditer(input)) {
    if (contains(output, domain.group(0))) faults.address_as_written = true;
  }
}

// Each point of a number is read «point» (or «dot», the reading of an address).
void check_points(std::string_view input, const Words& said, DocFaults& faults) {
  std::size_t points = 0;
  bool several = false;
  for (const text::Match& number : pointed_number_pattern().finditer(input)) {
    const auto in_number = static_cast<std::size_t>(std::ranges::count(number.group(0), '.'));
    points += in_number;
    several = several || in_number >= 2;
  }
  if (several && count_words(said, "point") + count_words(said, "dot") < points) {
    faults.points_missing = true;
  }
}

void check_dates(std::string_view input, std::string_view output, DocFaults& faults) {
  const std::size_t dates = month_day_pattern().finditer(input).size();
  if (dates == 0) return;
  const std::size_t written = written_month_pattern().finditer(input).size();
  faults.date_without_month = spoken_month_pattern().finditer(output).size() < written + dates;
}

}  // namespace

std::string DocFaults::names() const {
  std::string out;
  const std::array<std::pair<bool, std::string_view>, 6> kinds = {{
      {letter_names, "[letters]"},
      {at_glued, "[at glued]"},
      {address_as_written, "[address]"},
      {points_missing, "[points]"},
      {date_without_month, "[date]"},
      {digit_left, "[digit]"},
  }};
  for (const auto& [found, name] : kinds) {
    if (found) out += name;
  }
  return out;
}

DocFaults doc_faults(std::string_view input, std::string_view output) {
  DocFaults faults;
  const Words said = words_of(output);
  faults.letter_names = !holds_web_address(input) && !domain_pattern().search(input) &&
                        spells_a_long_word(input, said);
  check_emails(input, output, faults);
  check_domains(input, output, faults);
  check_points(input, said, faults);
  check_dates(input, output, faults);
  faults.digit_left = holds_digit(output);
  return faults;
}

}  // namespace verbalist::bench
