// Tested through the figures of accuracy_bench.cc.
#include "bench/verbalist/book_errors.h"

#include <algorithm>
#include <set>

#include "bench/verbalist/reading_checks.h"
#include "bench/verbalist/spoken_words.h"
#include "text/unicode/pystr.h"
#include "text/unicode/utf8.h"
#include "verbalist/en_normalize_funcs/wordpairs.h"
#include "verbalist/letter_fixes.h"
#include "verbalist/tools_english/abbrev_list.h"

namespace verbalist::bench {
namespace {

constexpr std::size_t kLetterRun = 6;

// Lower-case runs of letters and apostrophes, apostrophes at their ends cut off.
Words letter_words(std::string_view s) {
  std::u32string points = text::decode_utf8(text::lower(s));
  for (char32_t& c : points) {
    if (!text::is_alpha(c) && c != U'\'') c = U' ';
  }
  Words words;
  for (const std::string& raw : text::split(text::encode_utf8(points))) {
    std::string word(text::strip(raw, "'"));
    if (!word.empty()) words.push_back(std::move(word));
  }
  return words;
}

bool is_letter_name(std::string_view word) {
  return word == "double" || word == "yoo" ||
         std::ranges::find(alphabet_pronunciation_dict, word) != alphabet_pronunciation_dict.end();
}

// A letter or letter name with a plural ending («i's», «aeys»): the program's reading of «I's».
bool is_letter_plural(std::string_view word) {
  for (const std::string_view ending : {"'s", "s"}) {
    if (!word.ends_with(ending)) continue;
    const std::string_view stem = word.substr(0, word.size() - ending.size());
    if (stem.size() == 1 || is_letter_name(stem)) return true;
  }
  return false;
}

bool in_list(const std::string& word, const EnglishWords& words) {
  std::string capitalized = word;
  if (!capitalized.empty() && capitalized[0] >= 'a' && capitalized[0] <= 'z') capitalized[0] -= 32;
  return words.contains(word) || words.contains(capitalized);
}

// The word, the word it is made from by a common ending, or words joined by an apostrophe
// («o'clock»); names and months are listed capitalised.
bool is_english(const std::string& word, const EnglishWords& words) {
  if (in_list(word, words)) return true;
  if (const std::size_t apostrophe = word.find('\''); apostrophe != std::string::npos) {
    const std::string before = word.substr(0, apostrophe);
    const std::string after = word.substr(apostrophe + 1);
    return (before.size() <= 1 || in_list(before, words)) &&
           (after.size() <= 1 || in_list(after, words));
  }
  auto stem_is_word = [&](std::string_view ending, std::string_view replacement) {
    return word.size() > ending.size() + 1 && word.ends_with(ending) &&
           in_list(word.substr(0, word.size() - ending.size()) + std::string(replacement), words);
  };
  return stem_is_word("'s", "") || stem_is_word("s", "") || stem_is_word("es", "") ||
         stem_is_word("ies", "y") || stem_is_word("ed", "") || stem_is_word("d", "") ||
         stem_is_word("ing", "") || stem_is_word("ing", "e") || stem_is_word("ly", "");
}

// The words the program writes for the input's own words by its tables: abbreviations
// expanded («Mrs.» -> «misess») and British forms in their American spelling.
std::set<std::string> table_words(std::string_view input) {
  std::set<std::string> words;
  for (const std::string& word : letter_words(expand_abbreviations(input))) {
    words.insert(word);
    if (const auto american = american_form(word)) words.insert(std::string(*american));
  }
  return words;
}

}  // namespace

GrossErrors gross_errors(std::string_view input, std::string_view expected, std::string_view output,
                         const EnglishWords& words) {
  GrossErrors errors;
  errors.letter_by_letter = !holds_web_address(input) &&
                            longest_letter_run_reaches(words_of(output), kLetterRun) &&
                            !longest_letter_run_reaches(words_of(expected), kLetterRun);
  errors.figures_left = holds_digit(output) && !holds_digit(expected);

  const Words written = letter_words(input);
  const Words said = letter_words(expected);
  std::set<std::string> known = table_words(input);
  known.insert(written.begin(), written.end());
  const std::set<std::string> expected_words(said.begin(), said.end());
  for (const std::string& word : letter_words(output)) {
    if (word.size() < 2 || known.contains(word) || expected_words.contains(word) ||
        is_letter_name(word) || is_letter_plural(word)) {
      continue;
    }
    if (word == "zeroth" || !is_english(word, words)) {
      errors.not_english = word;
      break;
    }
  }
  return errors;
}

}  // namespace verbalist::bench
