// The driver: cutting the text into lines, the order of the stages, and the tidying of the
// joined result.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "tests/text/unicode/python_oracle.h"
#include "text/unicode/pystr.h"
#include "verbalist/normalize_english.h"

namespace verbalist {
namespace {

struct Case {
  std::string_view in, out;
};

TEST(RegSpacedSymbols, ReducesRepeatedNonWordRuns) {
  constexpr Case kCases[] = {
      {"wow !!!", "wow !"},
      {"...", "."},
      {"a--b", "a-b"},
      {", , ", ", "},
      {"?!?!", "?!"},
      {". . .", ". ."},
      {"a\n\nb", "a\nb"},
      {"\n\n\n\n", "\n"},
      {"a  b", "a b"},
      {"aa 11 éé __", "aa 11 éé __"},
      {"", ""},
      {"e\u0301\u0301", "e\u0301"},  // combining marks are no word characters
      {"!.!.!x!.", "!.!x!."},
      {"?? !!", "? !"},
      {"²²½½", "²²½½"},
      {"€€5", "€5"},
  };
  for (const auto& c : kCases) EXPECT_EQ(reg_spacedSymbols(c.in), c.out) << c.in;
}

// Random texts over a small alphabet against Python's re.sub(r"(\W+?)\1+", r"\1", s).
TEST(RegSpacedSymbols, AgreesWithPythonOnRandomTexts) {
  const std::vector<std::string> alphabet = {"!", ".", " ", "\n",     ",", "-",
                                             "a", "1", "é", "\u0301", "€"};
  std::mt19937 random(20261221);
  std::vector<std::string> texts, input;
  for (int i = 0; i < 300; ++i) {
    std::string s;
    const int length = 1 + static_cast<int>(random() % 14);
    for (int k = 0; k < length; ++k) s += alphabet[random() % alphabet.size()];
    texts.push_back(s);
    input.push_back(text_test::to_hex(s));
  }
  const auto answers = text_test::run_python(ORACLE_DIR "/spaced_symbols_oracle.py", input);
  if (!answers) GTEST_SKIP() << "no Python oracle";
  ASSERT_EQ(answers->size(), texts.size());
  for (std::size_t i = 0; i < texts.size(); ++i) {
    EXPECT_EQ(reg_spacedSymbols(texts[i]), text_test::from_hex((*answers)[i]))
        << text::replace_all(texts[i], "\n", "\\n");
  }
}

TEST(TidyJoinedText, AppliesTheFinalRewritesInOrder) {
  constexpr Case kCases[] = {
      {"yes , sir .", "yes, sir ."},  // no blank after the last full stop
      {"a b\n\nc", "a b\nc"},
      {"x\n\n, y", "x\ny"},
      {"mail me @ home", "mail me at home"},
      {"a@b", "aatb"},
      {"wow !!!", "wow !"},
      {"x , , y", "x, y"},
      {"end . next", "end. next"},
      {"  \n\n", ""},
      // A web address keeps its doubled marks; elsewhere they are reduced.
      {"See http://plumgrid.com", "See http://plumgrid.com"},
      {"at //cdn.example.org//x.js !!", "at //cdn.example.org//x.js !"},
      {"a // b", "a / b"},
  };
  for (const auto& c : kCases) EXPECT_EQ(tidy_joined_text(c.in), c.out) << c.in;
}

// Stands in for the model: every token is punctuation, so it comes out as written. Records the
// token lists it was given.
struct RecordingClassifier {
  std::vector<TokenList>* seen;
  std::vector<std::string> operator()(const TokenList& tokens) const {
    seen->push_back(tokens);
    return std::vector<std::string>(tokens.size(), "PUNCT");
  }
};

TEST(Normalize, CutsTheTextIntoLines) {
  constexpr Case kCases[] = {
      {"", ""},
      {" \n\t \n", ""},
      {"\n\n  one two  \n\n", "one two"},
      {"one\ntwo", "one\ntwo"},
      {"one\n\ntwo", "one\ntwo"},
      {"one\n\n\n\ntwo", "one\ntwo"},
      {"one\r\n\r\ntwo\r\n", "one\ntwo"},  // the lone carriage return is a line without tokens
      {"one\n \t \ntwo", "one\ntwo"},
  };
  for (const auto& c : kCases) {
    std::vector<TokenList> seen;
    EXPECT_EQ(normalize_with(c.in, RecordingClassifier{&seen}), c.out) << c.in;
    for (const auto& tokens : seen) EXPECT_FALSE(tokens.empty()) << c.in;
  }
}

TEST(Normalize, ClassifiesEachLineWithTokensOnce) {
  std::vector<TokenList> seen;
  normalize_with("one two\n\n\t\nthree\n", RecordingClassifier{&seen});
  EXPECT_EQ(seen, (std::vector<TokenList>{{"one", "two"}, {"three"}}));
}

// A lone minus sign that the model takes for a fraction is read, wherever it stands.
TEST(Normalize, ReadsALoneMinusSignOfClassFraction) {
  auto minus_is_fraction = [](const TokenList& tokens) {
    std::vector<std::string> labels;
    for (const auto& token : tokens) labels.push_back(token == "-" ? "FRACTION" : "PUNCT");
    return labels;
  };
  constexpr Case kCases[] = {
      {"-", "minus"},
      {"- item", "minus item"},
      {"item -", "item minus"},
  };
  for (const auto& c : kCases) EXPECT_EQ(normalize_with(c.in, minus_is_fraction), c.out) << c.in;
}

TEST(Normalize, RefusesAClassifierThatMissesTokens) {
  auto short_by_one = [](const TokenList& tokens) {
    return std::vector<std::string>(tokens.size() - 1, "PUNCT");
  };
  EXPECT_THROW(normalize_with("one two", short_by_one), std::runtime_error);
}

}  // namespace
}  // namespace verbalist
