// Python's str methods: tables of the cases that matter, then a sweep of generated texts
// compared with what Python itself answers (str_oracle.py).
#include "text/unicode/pystr.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>

#include "tests/text/unicode/python_oracle.h"
#include "text/errors.h"

namespace {

using Pieces = std::vector<std::string>;

TEST(Strip, RemovesPythonWhiteSpaceOrTheGivenCharacters) {
  EXPECT_EQ(text::strip("\x1c\u0085 a b\u3000\u2028"), "a b");
  EXPECT_EQ(text::strip("\u200b a \u180e"), "\u200b a \u180e");  // not white space to Python
  EXPECT_EQ(text::lstrip(" \ta "), "a ");
  EXPECT_EQ(text::rstrip(" a \n"), " a");
  EXPECT_EQ(text::strip(" \t "), "");
  EXPECT_EQ(text::strip("«€a€»", "€«»"), "a");
  EXPECT_EQ(text::lstrip("éeé", "é"), "eé");
  EXPECT_EQ(text::rstrip("éeé", "é"), "ée");
  EXPECT_EQ(text::strip("abc", ""), "abc");
}

TEST(Split, OnWhiteSpaceRunsDropsEmptyPieces) {
  EXPECT_EQ(text::split(" a\u00a0\u00a0b\tc \u2029"), (Pieces{"a", "b", "c"}));
  EXPECT_EQ(text::split(" \t "), Pieces{});
  EXPECT_EQ(text::split(""), Pieces{});
}

TEST(Split, OnASeparatorKeepsEmptyPieces) {
  EXPECT_EQ(text::split("a  b", " "), (Pieces{"a", "", "b"}));
  EXPECT_EQ(text::split(" a ", " "), (Pieces{"", "a", ""}));
  EXPECT_EQ(text::split("", " "), Pieces{""});
  EXPECT_EQ(text::split("a→→b→", "→"), (Pieces{"a", "", "b", ""}));
  EXPECT_THROW(text::split("a", ""), text::ValueError);
}

TEST(Join, JoinsPiecesAndCodePoints) {
  EXPECT_EQ(text::join({"a", "", "b"}, ", "), "a, , b");
  EXPECT_EQ(text::join({}, "-"), "");
  EXPECT_EQ(text::join_code_points("a€😀"), "a € 😀");
  EXPECT_EQ(text::join_code_points(""), "");
  EXPECT_EQ(text::join_code_points("ab", "--"), "a--b");
}

TEST(ReplaceAndCount, WorkLeftToRightWithoutOverlap) {
  EXPECT_EQ(text::replace_all("aaa", "aa", "b"), "ba");
  EXPECT_EQ(text::replace_all("a.b.c", ".", ""), "abc");
  EXPECT_EQ(text::replace_all("éé", "", "-"), "-é-é-");
  EXPECT_EQ(text::count("aaa", "aa"), 1u);
  EXPECT_EQ(text::count("a b  c", " "), 3u);
  EXPECT_EQ(text::count("a\u00a0b", " "), 0u);
  EXPECT_EQ(text::count("é", ""), 2u);
}

TEST(Repr, QuotesAndEscapesAsPython) {
  EXPECT_EQ(text::repr("1__0"), "'1__0'");
  EXPECT_EQ(text::repr("it's"), "\"it's\"");
  EXPECT_EQ(text::repr("'\""), "'\\'\"'");
  EXPECT_EQ(text::repr("a\tb\n\\\x7f\x1c"), "'a\\tb\\n\\\\\\x7f\\x1c'");
  EXPECT_EQ(text::repr("\u00a0\u00e9\u200b\U000e0001\u3000٣"),
            "'\\xa0\u00e9\\u200b\\U000e0001\\u3000٣'");
  EXPECT_EQ(text::repr("a\xff\x62\xe2\x82"), "'a\ufffdb\ufffd'");  // bytes that are not UTF-8
  EXPECT_EQ(text::repr(U"\U0001F600\xdcff"), "'\U0001F600\\udcff'");
}

// Texts built from characters whose handling differs: white space Python has and Unicode lacks
// (and the reverse), sigma in and out of word-final position, case-ignorable marks, titlecase,
// characters whose case mapping grows, digits of other scripts.
std::vector<std::string> generated_texts() {
  static const char* const kAlphabet[] = {
      " ", "\t", "\x1c", "\u0085", "\u00a0", "\u200b", "\u180e", "\u3000", "a", "A",
      "Σ", "σ",  "ς",    "'",      ".",      "\u0301", "ǅ",      "İ",      "ß", "ΐ",
      "ﬃ", "K",  "µ",    "٣",      "²",      "½",      "_",      "\"",     "😀", "Ⅻ",
  };
  std::mt19937 random(20231);
  std::vector<std::string> texts = {""};
  for (int i = 0; i < 3000; ++i) {
    std::string s;
    for (unsigned n = random() % 7; n > 0; --n) s += kAlphabet[random() % std::size(kAlphabet)];
    texts.push_back(s);
  }
  return texts;
}

std::string h(std::string_view s) {
  return std::string("=").append(text_test::to_hex(s));
}
std::string hl(const Pieces& pieces) {
  std::string out = "=";
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    if (i > 0) out += ",";
    out += text_test::to_hex(pieces[i]);
  }
  return out;
}

// The ends of the stripping loops: empty and all-blank texts (long enough to sit on the heap,
// where a read before the start shows under the sanitizers) and strip sets that hold U+FFFD,
// the character a read outside the text decodes to.
TEST(Strip, AgreesWithPythonOnEmptyAndAllStrippedTexts) {
  const std::vector<std::string> texts = {"",
                                          " ",
                                          "\t \u3000\u2028\x1c",
                                          std::string(40, ' '),
                                          "\u0085 \u00a0 \u2029 \t\n\r\v\f \u3000 ",
                                          "a",
                                          "aaa",
                                          " a ",
                                          "\ufffd",
                                          "\ufffd a\ufffd",
                                          "é€éa",
                                          std::string(30, 'a')};
  const std::vector<std::optional<std::string>> sets = {std::nullopt, "",         "a",   " ",
                                                        "\ufffd",     "é€\ufffd", "a \t"};
  std::vector<std::string> input;
  std::vector<std::string> mine;
  for (const auto& s : texts) {
    for (const auto& chars : sets) {
      input.push_back(h(s) + (chars ? " " + h(*chars) : ""));
      mine.push_back(
          chars ? text::join({h(text::strip(s, *chars)), h(text::lstrip(s, *chars)),
                              h(text::rstrip(s, *chars))},
                             " ")
                : text::join({h(text::strip(s)), h(text::lstrip(s)), h(text::rstrip(s))}, " "));
    }
  }
  const auto answers = text_test::run_python(ORACLE_SCRIPT_DIR "/strip_oracle.py", input);
  if (!answers) GTEST_SKIP() << "no Python to compare with";
  ASSERT_EQ(answers->size(), mine.size());
  for (std::size_t i = 0; i < mine.size(); ++i) EXPECT_EQ(mine[i], (*answers)[i]) << input[i];
}

// The same line str_oracle.py prints, from this library's functions.
std::string answer_line(const std::string& s) {
  std::string flags;
  for (bool b : {text::is_upper(s), text::is_lower(s), text::is_alpha(s), text::is_digit(s),
                 text::is_decimal(s), text::is_alnum(s), text::is_space(s)}) {
    flags += b ? '1' : '0';
  }
  return text::join(
      {h(text::lower(s)), h(text::upper(s)), flags, h(text::strip(s)), h(text::lstrip(s)),
       h(text::rstrip(s)), h(text::strip(s, " aΣ")), hl(text::split(s)), hl(text::split(s, " ")),
       hl(text::split(s, "aΣ")), h(text::join_code_points(s)), h(text::replace_all(s, "a", "<>")),
       h(text::replace_all(s, "", "|")), std::to_string(text::count(s, " ")),
       std::to_string(text::count(s, "")), h(text::repr(s))},
      " ");
}

TEST(StrMethods, AgreeWithPythonOnGeneratedTexts) {
  const std::vector<std::string> texts = generated_texts();
  std::vector<std::string> input;
  for (const auto& s : texts) input.push_back(text_test::to_hex(s));
  const auto answers = text_test::run_python(ORACLE_SCRIPT_DIR "/str_oracle.py", input);
  if (!answers) GTEST_SKIP() << "no Python to compare with";
  ASSERT_EQ(answers->size(), texts.size());
  int failures = 0;
  for (std::size_t i = 0; i < texts.size() && failures < 20; ++i) {
    const std::string mine = answer_line(texts[i]);
    if (mine != (*answers)[i]) ++failures;
    EXPECT_EQ(mine, (*answers)[i]) << text::repr(texts[i]);
  }
}

// The functions promise Python's answers for valid UTF-8 only, but text from outside may be
// broken: then they must still stay inside the text and end. A broken byte is no letter or
// digit, and none of these texts holds a capital.
TEST(StrMethods, StayInBoundsOnInvalidUtf8) {
  for (std::string_view s :
       {"\xff", "a\xe2\x82", "\x80\x80 \xc3", "\xf0\x9f\x98 x", "\xed\xa0\x80"}) {
    SCOPED_TRACE(text_test::to_hex(s));
    EXPECT_LE(text::strip(s).size(), s.size());
    EXPECT_LE(text::strip(s, "\xe2\x82\xac").size(), s.size());
    EXPECT_LE(text::rstrip(s).size(), s.size());
    EXPECT_LE(text::split(s).size(), s.size());
    EXPECT_FALSE(text::lower(s).empty());
    EXPECT_FALSE(text::upper(s).empty());
    EXPECT_FALSE(text::join_code_points(s).empty());
    EXPECT_FALSE(text::repr(s).empty());
    EXPECT_FALSE(text::is_upper(s));
    EXPECT_FALSE(text::is_alnum(s));
  }
  EXPECT_TRUE(text::is_upper("A\xff"));  // the broken byte is uncased
  EXPECT_FALSE(text::is_alnum("A\xff"));
}

}  // namespace
