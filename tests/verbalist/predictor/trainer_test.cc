// The trainer's reading of labeled token files, its held-out split and its made-up sentences.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <stdexcept>

#include "text/regex/regex.h"
#include "text/unicode/pystr.h"
#include "verbalist/predict_class_english/predict_class.h"
#include "verbalist/tokenize_text_english/tokenize.h"
#include "verbalist/tokenize_text_english/web_addresses.h"
#include "verbalist/trainer/labeled_sentences.h"
#include "verbalist/trainer/run_time_tokens.h"
#include "verbalist/trainer/synthetic_sentences.h"

namespace verbalist::trainer {
namespace {

// Tests how the trainer comes by its sentences: read from a labeled CSV file, split into training
// and held-out parts, and made up from a seed. Tokens and classes are parallel lists in each
// labeled sentence, so class i belongs to token i. The made-up sentences are also carried through
// the tokenizer's rewriting and grouping, to show that addresses arrive whole.
TEST(ReadLabeledCsv, GroupsRowsIntoSentencesAndUnquotesFields) {
  const auto sentences = read_labeled_csv(PREDICTOR_FIXTURE_DIR "/tiny_sentences.csv");
  ASSERT_EQ(sentences.size(), 4u);
  EXPECT_EQ(sentences[0].tokens, (TokenList{"It", "costs", "$5", "."}));
  EXPECT_EQ(sentences[0].classes, (std::vector<int>{0, 0, 8, 1}));
  EXPECT_EQ(sentences[1].tokens[3], "May 5, 2019");  // a comma inside quotes
  EXPECT_EQ(sentences[2].tokens[2], "\"");           // a doubled quote
  EXPECT_EQ(sentences[3].tokens, (TokenList{"😀", "example.com"}));
}

TEST(ReadLabeledCsv, ErrorsNameTheFileAndLine) {
  EXPECT_THROW(read_labeled_csv("no_such_file.csv"), std::runtime_error);
  // The three rows fail for different reasons: an unknown class name, a quote that is never
  // closed, and four fields where the header has five.
  for (const char* bad : {"1,0,\"NOUN\",\"x\",\"x\"", "1,0,\"PLAIN\",\"x", "1,0,\"PLAIN\",\"x\""}) {
    const auto path = std::filesystem::temp_directory_path() / "predictor_bad_rows.csv";
    std::ofstream(path) << "\"sentence_id\",\"token_id\",\"class\",\"before\",\"after\"\n"
                        << bad << "\n";
    try {
      read_labeled_csv(path);
      // This records a failure without throwing, so the handler below does not catch it and the
      // file is still removed.
      ADD_FAILURE() << "accepted " << bad;
    } catch (const std::runtime_error& error) {
      EXPECT_NE(std::string(error.what()).find(path.string() + " line 2"), std::string::npos)
          << error.what();
    }
    std::filesystem::remove(path);
  }
}

TEST(HoldOutEveryTenth, KeepsPositionsNineNineteenAndSoOn) {
  std::vector<LabeledSentence> sentences(25);
  // Each token holds its sentence's position, so the tokens show which sentences were picked.
  for (std::size_t i = 0; i < sentences.size(); ++i) sentences[i].tokens = {std::to_string(i)};
  const Split split = hold_out_every_tenth(sentences);
  // Of 25 sentences, positions 9 and 19 are held out; the next would be 29, so the last five all
  // go to training.
  ASSERT_EQ(split.held_out.size(), 2u);
  EXPECT_EQ(split.held_out[0].tokens[0], "9");
  EXPECT_EQ(split.held_out[1].tokens[0], "19");
  EXPECT_EQ(split.training.size(), 23u);
}

TEST(SyntheticSentences, SameSeedSameSentencesAndEveryRareClassPresent) {
  const auto first = synthetic_sentences(20, 7);
  const auto again = synthetic_sentences(20, 7);
  ASSERT_EQ(first.size(), again.size());
  std::set<int> seen;
  for (std::size_t i = 0; i < first.size(); ++i) {
    EXPECT_EQ(first[i].tokens, again[i].tokens);
    ASSERT_EQ(first[i].tokens.size(), first[i].classes.size());
    for (const auto& token : first[i].tokens) EXPECT_FALSE(token.empty());
    seen.insert(first[i].classes.begin(), first[i].classes.end());
  }
  for (int c : synthetic_classes()) EXPECT_TRUE(seen.contains(c)) << labels[c];
  // Without this, a generator that ignored its seed would pass the checks above.
  EXPECT_NE(synthetic_sentences(20, 8)[0].tokens, first[0].tokens);
}

// A made-up web or e-mail address in running text reaches the model as one token of its
// class, as the tokenizer hands it on: with a path, a user name, a dash or a trailing mark.
TEST(SyntheticSentences, AddressesAreTokensAsTheTokenizerHandsThemOn) {
  const int electronic = class_number_of("ELECTRONIC");
  // The word list knows no word, so no token in capitals is lower-cased and the outcome does not
  // hang on a real list.
  const Tokenizer no_word_list = [](std::string_view line) {
    return group_tokens(text::split(rewrite_line(line)), [](std::string_view) { return false; });
  };
  std::set<std::string> kinds;
  for (const auto& sentence : synthetic_sentences(100, 7)) {
    const auto run_time = as_run_time_tokens(sentence, no_word_list);
    ASSERT_TRUE(run_time) << text::join(sentence.tokens, " ");
    for (std::size_t i = 0; i < sentence.tokens.size(); ++i) {
      const std::string& token = sentence.tokens[i];
      if (sentence.classes[i] != electronic || !holds_address(token)) continue;
      bool whole = false;  // the address alone, or with the one mark after it
      for (std::size_t k = 0; k < run_time->tokens.size(); ++k) {
        const std::string& t = run_time->tokens[k];
        // At most one byte may follow the address: example.com with a full stop passes, with two
        // marks it does not. Taking the class into account as well rules out a token that has the
        // right text but lost its label.
        whole |= run_time->classes[k] == electronic && t.starts_with(token) &&
                 t.size() <= token.size() + 1;
      }
      EXPECT_TRUE(whole) << token << " in «" << text::join(run_time->tokens, "|") << "»";
      for (const std::string_view mark : {"://", "@", "-"}) {
        if (token.find(mark) != std::string::npos) kinds.insert(std::string(mark));
      }
      if (token.starts_with("//")) kinds.insert("leading //");
      if (token.starts_with("www.")) kinds.insert("leading www.");
      // At least two tokens must follow, so an address with just a closing mark behind it does not
      // count.
      if (i + 2 < sentence.tokens.size()) kinds.insert("mid-sentence");
    }
  }
  // The six are the three marks, the two leading forms and mid-sentence. A set drops repeats, so
  // this size means that each turned up at least once and the loop above did not pass for lack of
  // addresses.
  EXPECT_EQ(kinds.size(), 6u) << text::join({kinds.begin(), kinds.end()}, " ");
}

// The documentation groups give each run-time token the class whose verbaliser reads it well:
// addresses as addresses, identifiers as words, a month and day as a date, the factors of a
// product «8*7» as numbers, scores as fractions, ordinals in capitals and decades with apostrophes.
TEST(SyntheticSentences, DocumentationTokensTakeTheClassThatReadsThem) {
  const Tokenizer no_word_list = [](std::string_view line) {
    return group_tokens(text::split(rewrite_line(line)), [](std::string_view) { return false; });
  };
  const struct {
    const char* shape;
    const char* label;
    const char* next = ".*";  // the token after it, or none
  } kShapes[] = {
      {R"([^<>]+@[^<>]+)", "ELECTRONIC"},
      {R"([a-z]+\.(cz|ca|com\.au)[,.]?)", "ELECTRONIC"},
      {R"([A-Za-z]+_[A-Za-z_]+[,:]?)", "PLAIN"},
      {R"(0\d/\d\d[,.]?)", "DATE"},
      {R"(\d+)", "CARDINAL", "times"},  // «8*7», cut by the chain
      {R"(-\d+)", "CARDINAL"},
      {R"(\d+/100[,.]?)", "FRACTION"},
      {R"(\d+(st|nd|rd|th))", "ORDINAL"},
      {R"(\d+'s)", "DATE"},
      {R"(\d+\.\d+\.\d{1,2})", "DECIMAL"},
      {R"(\d+\.\d\d)", "TIME", R"([AP]\.M\..?)"},  // «9.00 a.m.»
  };
  std::vector<std::pair<text::Regex, text::Regex>> patterns;
  for (const auto& s : kShapes) patterns.emplace_back(text::Regex(s.shape), text::Regex(s.next));
  std::set<std::string> seen;
  for (const auto& sentence : synthetic_sentences(150, 7)) {
    const auto run_time = as_run_time_tokens(sentence, no_word_list);
    ASSERT_TRUE(run_time) << text::join(sentence.tokens, " ");
    const TokenList& tokens = run_time->tokens;
    for (std::size_t k = 0; k < tokens.size(); ++k) {
      const std::string next = k + 1 < tokens.size() ? tokens[k + 1] : "";
      for (std::size_t p = 0; p < patterns.size(); ++p) {
        if (!patterns[p].first.fullmatch(tokens[k]) || !patterns[p].second.fullmatch(next)) {
          continue;
        }
        seen.insert(kShapes[p].shape);
        EXPECT_EQ(labels[run_time->classes[k]], kShapes[p].label)
            << tokens[k] << " in «" << text::join(tokens, "|") << "»";
      }
    }
  }
  EXPECT_EQ(seen.size(), std::size(kShapes)) << text::join({seen.begin(), seen.end()}, "  ");
}

}  // namespace
}  // namespace verbalist::trainer
