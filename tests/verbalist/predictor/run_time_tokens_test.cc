// The trainer's rewriting of labeled sentences into the tokens the program itself sees.
#include "verbalist/trainer/run_time_tokens.h"

#include <gtest/gtest.h>

#include "text/unicode/pystr.h"
#include "text/unicode/utf8.h"
#include "verbalist/predict_class_english/predict_class.h"
#include "verbalist/tokenize_text_english/tokenize.h"

namespace verbalist::trainer {
namespace {

// A sentence from "token/CLASS" words joined by "|"; a token without a class is PLAIN.
LabeledSentence sentence(std::string_view written) {
  LabeledSentence s;
  for (const std::string& item : text::split(std::string(written), "|")) {
    const std::size_t slash = item.rfind('/');
    const bool has_class =
        slash != std::string::npos && slash > 0 && text::is_upper(item.substr(slash + 1));
    s.tokens.push_back(has_class ? item.substr(0, slash) : item);
    s.classes.push_back(class_number_of(has_class ? item.substr(slash + 1) : "PLAIN"));
  }
  return s;
}

std::string as_written(const LabeledSentence& s) {
  std::string out;
  for (std::size_t i = 0; i < s.tokens.size(); ++i) {
    if (i > 0) out += '|';
    out += s.tokens[i];
    if (labels[s.classes[i]] != "PLAIN") out += "/" + std::string(labels[s.classes[i]]);
  }
  return out;
}

TEST(WriteLine, AttachesMarksAsWrittenEnglishDoes) {
  const WrittenLine written = write_line(
      sentence("He|said|\"/PUNCT|hi|\"/PUNCT|,/PUNCT|paid|(/PUNCT|$/MONEY|5/MONEY|)/PUNCT|"
               "for|50/CARDINAL|%/PUNCT|of|it| /PUNCT|./PUNCT"));
  EXPECT_EQ(written.line, "He said \"hi\", paid ($5) for 50% of it.");
  ASSERT_EQ(written.owner.size(), text::code_point_count(written.line));
  EXPECT_EQ(written.owner.front(), 0);
  EXPECT_EQ(written.owner[2], -1);      // the blank after "He"
  EXPECT_EQ(written.owner.back(), 17);  // the full stop; the lone blank token writes nothing
}

// Each run-time token takes the class of the labeled token its characters come from; marks
// attached to a word go with the word, words the rewrites wrote out are plain words.
TEST(AsRunTimeTokens, GivesEachTokenTheClassOfWhereItComesFrom) {
  struct Case {
    std::string_view labeled, run_time;
  };
  constexpr Case kCases[] = {
      {"The|village|has|a|population|of|450/CARDINAL|./PUNCT",
       "The|village|has|a|population|of|450./CARDINAL"},
      {"born|(/PUNCT|November 4, 2004/DATE|)/PUNCT|,/PUNCT|he|left",
       "born,|November 4, 2004,/DATE|he|left"},
      {"a|10 km/MEASURE|walk|,/PUNCT|salt|&/VERBATIM|pepper",
       "a|10/MEASURE|kilometers|walk,|salt|and|pepper"},
      // pieces cut out of a word of letters and digits are read alone: a number as a
      // cardinal, a short run of letters letter by letter; a plain word's pieces stay plain
      {"on|route|b-95/ADDRESS|at|10am/TIME",
       "on|route|b-/LETTERS|95/CARDINAL|at|10/CARDINAL|A.M./LETTERS"},
      {"covid-19|cases", "covid-|19|cases"},
      {"in|the|1990s/DATE|,/PUNCT|2/CARDINAL|-/PUNCT|3/CARDINAL|!/PUNCT",
       "in|the|1990s,/DATE|2/CARDINAL|to|3!/CARDINAL"},
  };
  for (const auto& c : kCases) {
    const auto run_time = as_run_time_tokens(sentence(c.labeled), tokenize);
    ASSERT_TRUE(run_time) << c.labeled;
    EXPECT_EQ(as_written(*run_time), c.run_time) << c.labeled;
  }
}

TEST(AsRunTimeTokens, CountsTheSentencesItCannotMatch) {
  const LabeledSentence sentences[] = {sentence("ok|./PUNCT"), sentence("[12]/PUNCT")};
  const RunTimeSentences converted = as_run_time_tokens(sentences, tokenize);
  EXPECT_EQ(converted.sentences.size(), 1u);
  EXPECT_EQ(converted.unaligned, 1);  // the rewrites leave no token of a lone citation mark
}

}  // namespace
}  // namespace verbalist::trainer
