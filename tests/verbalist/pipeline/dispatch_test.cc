// The per-token dispatch, with verbalisers of known behaviour in place of the real ones.
#include <gtest/gtest.h>

#include "text/errors.h"
#include "text/unicode/pystr.h"
#include "verbalist/dispatch.h"

namespace verbalist {
namespace {

// Reads "5" as "five" and "B"/"B-52"/"x" as some text; fails, gives 0 or nothing, or raises
// for the tokens named so.
Entries scripted(TokenList tokens) {
  const std::string& t = tokens.at(0);
  if (t == "5") return {Entry::Text("five")};
  if (t == "fail") return {Entry::Failure()};
  if (t == "zero") return {Entry::Zero()};
  if (t == "empty") return {Entry::Text("")};
  if (t == "none" || t == "Z") return {Entry::None()};
  if (t == "value") throw text::ValueError("bad");
  if (t == "key") throw text::KeyError("bad");
  if (t == "nothing") return {};
  return {Entry::Text("read " + t)};
}

// The table of the real dispatch with every verbaliser but punct scripted.
std::array<Verbaliser, 16> scripted_table() {
  std::array<Verbaliser, 16> table = functions();
  for (auto& v : table) {
    if (v.name != "punct") v.call = scripted;
  }
  return table;
}

std::string run(const std::vector<std::string>& labels, TokenList tokens) {
  const auto table = scripted_table();
  return text::join(predict_with(table, labels, tokens), "|");
}

TEST(Functions, ListsTheVerbalisersInTheModelsOrder) {
  std::vector<std::string_view> names;
  for (const auto& v : functions()) names.push_back(v.name);
  EXPECT_EQ(names, (std::vector<std::string_view>{"plain", "punct", "date", "letters", "cardinal",
                                                  "verbatim", "decimal", "measure", "money",
                                                  "ordinal", "time", "electronic", "digit",
                                                  "fraction", "telephone", "address"}));
  EXPECT_EQ(punct({"a b", "!"}), (Entries{Entry::Text("a b"), Entry::Text("!")}));
}

struct Case {
  std::string_view label, token, out;
};

TEST(Predict, CutsEveryTrailingMarkAndPutsThemBack) {
  constexpr Case kCases[] = {
      {"CARDINAL", "5.", "five."},
      {"CARDINAL", "5", "five"},
      {"CARDINAL", "5.]", "five.]"},  // a closing bracket is cut too, and no mark is lost
      {"CARDINAL", "5.,", "five.,"},
      {"CARDINAL", "5\"),", "five\"),"},
      {"PLAIN", "end?!", "read end?!"},
      {"PLAIN", "[in", "read [in"},  // opening marks stay with the word
      {"PUNCT", "...", "..."},       // marks alone are not cut
      {"PUNCT", "!?", "!?"},
      {"PUNCT", "-", "-"},
      {"PUNCT", ".]", ".]"},
      {"PLAIN", "x~", "axe~"},
      {"CARDINAL", "5:", "five:"},  // a colon is cut too
      {"PUNCT", ":", ":"},
      {"CARDINAL", "fail.]", "fail.]"},  // unread: as written
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(run({std::string(c.label)}, {std::string(c.token)}), c.out) << c.token;
  }
  TokenList tokens = {"5,", "ok", "5.]"};
  predict_with(scripted_table(), {"CARDINAL", "PLAIN", "CARDINAL"}, tokens);
  EXPECT_EQ(tokens, (TokenList{"5", "ok", "5"}));  // the entries are replaced by their stems
}

TEST(Predict, OutputsUnreadTokensAsWritten) {
  constexpr Case kCases[] = {
      {"CARDINAL", "fail,", "fail,"}, {"CARDINAL", "zero.", "zero."},
      {"CARDINAL", "empty", "empty"}, {"CARDINAL", "value!", "value!"},
      {"CARDINAL", "key,", "key,"},   {"CARDINAL", "nothing", "nothing"},
      {"CARDINAL", "none", "none"},  // no text: the letter fixes cannot take it
      {"SPEECH", "word,", "word,"},  // a label that names no verbaliser
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(run({std::string(c.label)}, {std::string(c.token)}), c.out) << c.token;
  }
}

TEST(Predict, ReadsNoAsAPlainWord) {
  // PUNCT would give the token itself; the plain verbaliser reads it.
  EXPECT_EQ(
      run({"PUNCT", "PUNCT", "PUNCT", "VERBATIM", "PUNCT"}, {"No", "NO", "no.", "no!", "n.o"}),
      "read No|read NO|read no.|read no!|n.o");
}

TEST(Predict, NamesSingleLettersOutsideLetterClasses) {
  constexpr Case kCases[] = {
      {"PLAIN", "B", "bee"},
      {"PLAIN", "x.", "axe."},
      {"PLAIN", "I", "ai"},
      {"PLAIN", "a", "read a"},
      {"PLAIN", "A", "read A"},
      {"CARDINAL", "B-52", "bee-52"},
      {"VERBATIM", "B", "bee"},
      {"PUNCT", "&c", "&see"},
      {"PLAIN", "Z", "zett"},        // the rule turns a result that is no text into text
      {"TELEPHONE", "B", "read B"},  // the class fixes come first
      {"ELECTRONIC", "c", "read see"},
      {"LETTERS", "B", "read bee"},
      {"PLAIN", "fail", "fail"},  // an unread token keeps its letters
      // The plural ending of a number is no letter: the reading stays.
      {"DATE", "1990s", "read 1990s"},
      {"DATE", "1990's", "read 1990's"},
      {"DATE", "s", "ass"},
      {"DATE", "1990S", "1990ass"},
      {"CARDINAL", "5s", "read 5s"},
      // Nor is the magnitude of an amount of money.
      {"MONEY", "$5m", "read $5m"},
      {"MONEY", "$3 K", "read $3 K"},
      {"CARDINAL", "5m", "5am"},
      {"MONEY", "5 x", "5 axe"},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(run({std::string(c.label)}, {std::string(c.token)}), c.out) << c.token;
  }
}

TEST(Predict, ReadsPluralLettersAfterTheStartOfASentence) {
  const std::vector<std::string> plain(4, "VERBATIM");
  EXPECT_EQ(run(plain, {"Go", "home.", "As", "we"}), "Go|home.|As|we");
  EXPECT_EQ(run(plain, {"Go", "home,", "As", "we"}), "Go|home,|aeys|we");
  EXPECT_EQ(run({"VERBATIM", "VERBATIM"}, {"As", "we"}), "As|we");
  // Of several cut marks, the last one that closes no bracket or quotation decides.
  for (const std::string_view end : {"home.]", "home.'", "home?!", "home.\")"}) {
    EXPECT_EQ(run(plain, {"Go", std::string(end), "As", "we"}),
              "Go|" + std::string(end) + "|As|we");
  }
  for (const std::string_view end : {"home.,", "home.-", "home']", "home]"}) {
    EXPECT_EQ(run(plain, {"Go", std::string(end), "As", "we"}),
              "Go|" + std::string(end) + "|aeys|we");
  }
  // An unread token leaves the flag as it was; a token that raised updates it.
  EXPECT_EQ(run({"VERBATIM", "CARDINAL", "VERBATIM"}, {"end.", "fail,", "Bs"}), "end.|fail,|Bs");
  EXPECT_EQ(run({"VERBATIM", "CARDINAL", "VERBATIM"}, {"end.", "value,", "Bs"}),
            "end.|value,|bees");
}

TEST(Predict, RefusesLabelsThatDoNotMatchTheTokens) {
  TokenList tokens = {"a", "b"};
  EXPECT_THROW(predict({"PLAIN"}, tokens), std::invalid_argument);
}

}  // namespace
}  // namespace verbalist
