// Placing the segmenter's words back onto the text: the cases that show each rule, the
// case-insensitive matching checked against Python's re, each word sought only where its
// letters are, on sentences and on a whole document, and the placement checked against a
// literal transcription: for word lists that spell the text's letters it looks at each word's
// letters, for any other list it rescans the text for every entry.
#include "wordsplit/placement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <random>

#include "bench/wordsplit/word_errors.h"
#include "count_folder.h"
#include "tests/text/unicode/python_oracle.h"
#include "text/errors.h"
#include "text/unicode/pystr.h"
#include "text/unicode/utf8.h"
#include "wordsplit/cleanup.h"
#include "wordsplit/occurrences.h"
#include "wordsplit/segmenter.h"

namespace {

using wordsplit::Entry;
using Words = std::vector<std::string>;

struct PlaceCase {
  std::string_view text;
  Words words;
  std::string_view result;
};
const PlaceCase kPlaceCases[] = {
    {"", {}, ""},
    {"Thisisatest.", {"this", "is", "a", "test"}, "This is a test."},
    {"Idon'tknowwhatyou'resaying!",
     {"i", "dont", "know", "what", "youre", "saying"},
     "I don't know what you're saying!"},
    {"Wewerethere.We'rehere.",
     {"we", "were", "there", "were", "here"},
     "We were there. We're here."},
    {"ITSOK", {"its", "ok"}, "ITS OK"},
    {"Hello,world", {"hello", "world"}, "Hello,world"},
    {"  Hello,   world  ", {"hello", "world"}, "Hello,  world"},
    {"café", {"caf"}, "caf é"},
    {"a-b", {"ab"}, "a-b"},
    {"e-mailme", {"email", "me"}, "e-mailme"},
    {"end\nNext", {"end", "next"}, "end Next"},
    {"end.\n\n  Next", {"end", "next"}, "end.\nNext"},
    {"world 你好", {"world"}, "world 你好"},
    {"hello 你好world", {"hello", "world"}, "hello 你好world"},
    {"你好", {}, "你好"},
    {"aaa", {"aa", "a"}, "aa a"},
    // Case-insensitive as Python's re: dotted and dotless i, the Kelvin sign, the long s.
    {"İtwas\u212Aı", {"it", "was", "ki"}, "İt was \u212Aı"},
    {"\u017Fo", {"so"}, "\u017Fo"},
    // A word that also stands inside later words is placed at its leftmost occurrence, and
    // each later word at the next occurrence after it.
    {"babab", {"b", "ab", "ab"}, "b ab ab"},
    {"abxab", {"b", "ab"}, "ab xab"},
    {"xy", {"x", "q"}, "x y"},  // an entry missing from the text is dropped
    {"we can't stop", {"we", "go", "cant"}, "we can't stop"},
};

TEST(PlaceWords, CutsTheTextIntoOnePiecePerWord) {
  for (const auto& c : kPlaceCases) {
    EXPECT_EQ(wordsplit::place_words(c.text, c.words), c.result) << text::repr(c.text);
  }
}

TEST(RemoveInvalidSegment, KeepsTheEntriesThatOccurWhereTheirLettersAre) {
  const auto words = [](const std::vector<Entry>& entries) {
    std::string out;
    for (const auto& e : entries) out += e.word + (e.contraction ? "|" + *e.contraction : "") + " ";
    return out;
  };
  using E = std::vector<Entry>;
  // Each entry where its letters are: "a" at 0, "aa" at 1. (Searching anywhere took the last
  // occurrence of a non-overlapping scan, "aa" at 0, and left nothing for "a".)
  EXPECT_EQ(words(wordsplit::remove_invalid_segment(E{{"a", {}}, {"aa", {}}}, "aaa")), "a aa ");
  EXPECT_EQ(words(wordsplit::remove_invalid_segment(E{{"aa", {}}, {"a", {}}}, "aaa")), "aa a ");
  EXPECT_EQ(words(wordsplit::remove_invalid_segment(E{{"were", "we're"}, {"x", {}}}, "We'rex")),
            "were|we're x ");
  EXPECT_EQ(words(wordsplit::remove_invalid_segment(E{{"ab", {}}}, "a-b")), "");
  // "eg" is not written in one piece, so it is dropped; it is not sought inside "regular".
  EXPECT_EQ(words(wordsplit::remove_invalid_segment(
                E{{"regular", {}}, {"file", {}}, {"eg", {}}, {"a", {}}}, "regularfile(e.g.a)")),
            "regular file a ");
  // Words that do not spell the text's letters: the right-to-left pass over the whole text.
  EXPECT_EQ(words(wordsplit::remove_invalid_segment(E{{"b", {}}, {"ab", {}}}, "abxab")), "b ab ");
  // The kept entries are the ones found, whatever their place in the list: "go" is not.
  EXPECT_EQ(words(wordsplit::remove_invalid_segment(E{{"we", {}}, {"go", {}}, {"cant", "can't"}},
                                                    "we can't stop")),
            "we cant|can't ");
}

// The pairing goes by the word alone: "well" gets "we'll" even where the plain word was meant, so
// placement has to try both spellings. A word that is no key, such as "think", gets no
// contraction.
TEST(FormatSegList, PairsTheContractionKeysWithTheirContractions) {
  const auto map = wordsplit::build_verb_form_map();
  EXPECT_EQ(map.size(), 52u);
  const auto entries = wordsplit::format_seg_list({"im", "well", "cant", "wont", "think"}, map);
  const std::vector<Entry> expected = {
      {"im", "I'm"}, {"well", "we'll"}, {"cant", "can't"}, {"wont", "won't"}, {"think", {}}};
  EXPECT_EQ(entries, expected);
}

// Every contraction, written out here apart from the program's table, is found again in a
// run-together text from the segmenter's word for it.
TEST(PlaceWords, SplitsEveryContractionFromARunTogetherText) {
  // The list has 52 entries, the size asserted for the map above, so a contraction added to the
  // program's table should be added here too.
  const std::string_view contractions[] = {
      "I'm",      "you're",  "he's",     "she's",    "we're",  "it's",      "isn't",   "aren't",
      "they're",  "there's", "wasn't",   "weren't",  "I've",   "you've",    "we've",   "they've",
      "hasn't",   "haven't", "I'd",      "you'd",    "he'd",   "she'd",     "it'd",    "we'd",
      "they'd",   "doesn't", "don't",    "didn't",   "I'll",   "you'll",    "he'll",   "she'll",
      "we'll",    "they'll", "there'll", "there'd",  "can't",  "couldn't",  "daren't", "hadn't",
      "mightn't", "mustn't", "needn't",  "oughtn't", "shan't", "shouldn't", "usedn't", "won't",
      "wouldn't", "that's",  "what's",   "it'll",
  };
  for (std::string_view contraction : contractions) {
    std::string word;  // the segmenter's form: no apostrophe, lower case
    for (char c : contraction) {
      // std::tolower is undefined for negative values, hence the cast to unsigned char first.
      if (c != '\'') word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    const std::string text = "So" + std::string(contraction) + "great";
    EXPECT_EQ(wordsplit::place_words(text, {"so", word, "great"}),
              "So " + std::string(contraction) + " great");
  }
}

// U+4DFF and U+A000 are the neighbours just outside the range, so an off-by-one at either bound
// fails here. Katakana and Hangul do not count.
TEST(IsChinese, LooksForACharacterFromU4E00ToU9FFF) {
  EXPECT_TRUE(wordsplit::is_chinese("ab一"));
  EXPECT_TRUE(wordsplit::is_chinese("\u9FFF"));
  EXPECT_FALSE(wordsplit::is_chinese("\u4DFF\uA000 カ 한"));
  EXPECT_FALSE(wordsplit::is_chinese(""));
}

// Every character that re.IGNORECASE matches with each pattern character, and no other.
TEST(Occurrences, MatchWhatPythonIgnoreCaseMatches) {
  // Surrogates are left out because they are not characters of their own. From there on a position
  // in the string is smaller than the code point it holds, so matches must be read back through
  // the string.
  std::u32string everything;
  for (char32_t c = 0; c < 0x110000; ++c) {
    if (c < 0xD800 || c > 0xDFFF) everything += c;
  }
  const std::string symbols = "abcdefghijklmnopqrstuvwxyz0123456789'";
  std::vector<Entry> entries;
  std::vector<std::string> input;
  for (char c : symbols) {
    entries.push_back({std::string(1, c), {}});
    input.push_back(text_test::to_hex(std::string(1, c)));
  }
  const auto answers = text_test::run_python(ORACLE_DIR "/ignorecase_oracle.py", input);
  if (!answers) GTEST_SKIP() << "no Python to compare with";
  ASSERT_EQ(answers->size(), symbols.size());
  // Entry "'" can only come from a contraction; it is indexed the same way.
  entries.back() = {"x'", {}};
  // Position i in the entries stands for symbols[i], which the loop below relies on. The loop
  // stops before the last entry, since that one was replaced by a two-character word and has no
  // answer to match.
  const wordsplit::Occurrences occurrences(everything, entries);
  for (std::size_t i = 0; i + 1 < symbols.size(); ++i) {
    std::string mine;
    // Searching again from one past each match walks through all of them, as the patterns are one
    // character long. The list is built as lower-case hex joined by commas, the form the script's
    // answers have.
    for (std::size_t from = 0;;) {
      const auto found = occurrences.leftmost(i, from);
      if (!found) break;
      char hex[16];
      std::snprintf(hex, sizeof hex, "%x", static_cast<unsigned>(everything[found->start]));
      mine += (mine.empty() ? "" : ",") + std::string(hex);
      from = found->start + 1;
    }
    EXPECT_EQ(mine, (*answers)[i]) << symbols[i];
  }
}

// --- The literal transcription.

bool char_matches(char32_t c, char p) {
  // The pattern character must already be in lower case, as length_at makes sure. Beyond the ASCII
  // capitals, three letters have further partners under Python's IGNORECASE: i, k and s.
  if (c == static_cast<unsigned char>(p)) return true;
  if (c >= U'A' && c <= U'Z' && c - U'A' + U'a' == static_cast<unsigned char>(p)) return true;
  if (p == 'i') return c == U'\u0130' || c == U'\u0131';
  if (p == 'k') return c == U'\u212A';
  if (p == 's') return c == U'\u017F';
  return false;
}

// Gives the length matched at position q, or nothing. The plain word is tried before the
// contraction, so where both could apply the word wins. Word and contraction are ASCII, so their
// byte sizes equal their lengths in characters: 4 for "dont", 5 for "don't".
std::optional<std::size_t> length_at(std::u32string_view s, std::size_t q, const Entry& e) {
  const auto fits = [&](std::string_view pattern) {
    if (q + pattern.size() > s.size()) return false;
    for (std::size_t k = 0; k < pattern.size(); ++k) {
      char p = pattern[k];
      if (p >= 'A' && p <= 'Z') p = static_cast<char>(p - 'A' + 'a');
      if (!char_matches(s[q + k], p)) return false;
    }
    return true;
  };
  if (fits(e.word)) return e.word.size();
  if (e.contraction && fits(*e.contraction)) return e.contraction->size();
  return std::nullopt;
}

std::u32string strip(std::u32string_view s) {
  while (!s.empty() && text::is_space(s.front())) s.remove_prefix(1);
  while (!s.empty() && text::is_space(s.back())) s.remove_suffix(1);
  return std::u32string(s);
}

// The same range as is_chinese, written again so that the transcription does not depend on the
// code it checks.
bool has_cjk(std::u32string_view s) {
  for (char32_t c : s) {
    if (c >= 0x4E00 && c <= 0x9FFF) return true;
  }
  return false;
}

std::string join_and_clean(const std::vector<std::u32string>& lines) {
  std::u32string joined;
  for (std::size_t i = 0; i < lines.size(); ++i) joined += (i ? U" " : U"") + lines[i];
  return wordsplit::cleanup(text::encode_utf8(joined));
}

// The placement that searches the whole text: the right-to-left pass, then the leftmost
// occurrence of each retained entry in the rest.
std::string literal_search_anywhere(std::string_view utf8, const Words& words) {
  const std::u32string text = text::decode_utf8(utf8);
  const auto all = wordsplit::format_seg_list(words, wordsplit::build_verb_form_map());
  std::vector<Entry> seg;
  std::u32string search = text;
  for (std::size_t i = all.size(); i-- > 0;) {
    std::optional<std::size_t> last;
    for (std::size_t q = 0; q < search.size();) {
      if (const auto n = length_at(search, q, all[i])) {
        last = q;
        q += *n;
      } else {
        ++q;
      }
    }
    if (!last) continue;
    search = search.substr(0, *last);
    seg.insert(seg.begin(), all[i]);
  }
  if (seg.empty()) return wordsplit::cleanup(utf8);
  std::vector<std::u32string> lines;
  std::u32string remain = text;
  for (std::size_t i = 0; i < seg.size(); ++i) {
    const bool last = i + 1 == seg.size();
    std::optional<std::size_t> end;
    for (std::size_t q = 0; q < remain.size() && !end; ++q) {
      if (const auto n = length_at(remain, q, seg[i])) end = q + *n;
    }
    if (!end) {
      if (last) lines.push_back(strip(remain));
      continue;
    }
    const std::u32string piece = remain.substr(0, *end);
    lines.push_back(has_cjk(piece) ? piece : strip(piece));
    remain = remain.substr(*end);
    if (!has_cjk(remain)) remain = strip(remain);
    if (last) lines.push_back(remain);
  }
  return join_and_clean(lines);
}

// The mended placement, for words that spell the text's letters: each entry occurs where its
// word's first letter stands, or not at all, and the text is cut there.
std::optional<std::string> literal_own_letters(std::string_view utf8, const Words& words) {
  const std::u32string text = text::decode_utf8(utf8);
  std::string letters;                    // the text's letters, as the segmenter cleans it
  std::vector<std::size_t> letter_place;  // and where each one stands
  for (std::size_t q = 0; q < text.size(); ++q) {
    const std::string clean = wordsplit::Segmenter::clean(text::encode_utf8(text.substr(q, 1)));
    for (char c : clean) {
      letters += c;
      letter_place.push_back(q);
    }
  }
  std::string spelled;
  for (const auto& w : words) {
    if (w.empty()) return std::nullopt;
    spelled += w;
  }
  if (spelled != letters) return std::nullopt;
  const auto all = wordsplit::format_seg_list(words, wordsplit::build_verb_form_map());
  std::vector<std::size_t> ends;  // where each placed entry's occurrence ends
  std::size_t offset = 0;
  for (const Entry& entry : all) {
    const std::size_t start = letter_place[offset];
    if (const auto n = length_at(text, start, entry)) ends.push_back(start + *n);
    offset += entry.word.size();
  }
  if (ends.empty()) return wordsplit::cleanup(utf8);
  std::vector<std::u32string> lines;
  std::u32string remain = text;
  std::size_t remain_start = 0;  // where remain stands in the text
  for (std::size_t i = 0; i < ends.size(); ++i) {
    const std::size_t end = ends[i] - remain_start;
    const std::u32string piece = remain.substr(0, end);
    lines.push_back(has_cjk(piece) ? piece : strip(piece));
    remain = remain.substr(end);
    remain_start += end;
    if (!has_cjk(remain)) {
      while (!remain.empty() && text::is_space(remain.front())) {
        remain.erase(0, 1);
        ++remain_start;
      }
      remain = strip(remain);
    }
    if (i + 1 == ends.size()) lines.push_back(remain);
  }
  return join_and_clean(lines);
}

std::string literal_place_words(std::string_view utf8, const Words& words) {
  if (auto own = literal_own_letters(utf8, words)) return *own;
  return literal_search_anywhere(utf8, words);
}

TEST(PlaceWords, AgreesWithTheLiteralPassesOnRandomTexts) {
  // The small alphabet makes repeats and overlaps frequent. It mixes in halves of contractions,
  // letters that match across case in unusual ways, white space and a Chinese character.
  const std::vector<std::string> pieces = {"a", "b", "A",  "B", "'",  " ",  "\n", "-",
                                           "İ", "ı", "你", ".", "ab", "we", "re", "ll",
                                           "I", "m", "\t", "s", "ſ",  "ts", "W",  "E"};
  // Several words lie inside others, such as "a", "ab" and "aab", and some are contraction keys,
  // such as "were", "well" and "im".
  const Words vocabulary = {"a",  "b", "ab", "ba", "were", "well", "im", "its",
                            "we", "i", "m",  "re", "aab",  "s",    "it", "ill"};
  // The transcription must first meet the hand-written cases itself; otherwise its agreement below
  // would prove little.
  for (const auto& c : kPlaceCases) {
    EXPECT_EQ(literal_place_words(c.text, c.words), c.result) << text::repr(c.text);
  }
  std::mt19937 rng(5);
  std::uniform_int_distribution<std::size_t> piece(0, pieces.size() - 1);
  std::uniform_int_distribution<std::size_t> word(0, vocabulary.size() - 1);
  for (int round = 0; round < 2000; ++round) {
    std::string text;
    // Texts have 1 to 30 pieces and lists 1 to 11 words, drawn apart from each other, so many
    // words are missing from their text. The assertion stops at the first difference and prints
    // the round.
    for (int i = round % 30; i >= 0; --i) text += pieces[piece(rng)];
    Words words;
    for (int i = round % 11; i >= 0; --i) words.push_back(vocabulary[word(rng)]);
    ASSERT_EQ(wordsplit::place_words(text, words), literal_place_words(text, words))
        << text::repr(text) << " round " << round;
  }
}

// Word lists as the segmenter returns them: the text's letters, cut anywhere.
TEST(PlaceWords, AgreesWithTheLiteralPlacementWhenTheWordsSpellTheText) {
  const std::vector<std::string> pieces = {"a",  "b",  "A", "B",  "'",  " ",  "\n",     "-", "İ",
                                           "ı",  "你", ".", "ab", "we", "re", "ll",     "I", "m",
                                           "\t", "s",  "ſ", "ts", "W",  "E",  "\u212A", "é"};
  std::mt19937 rng(7);
  std::uniform_int_distribution<std::size_t> piece(0, pieces.size() - 1);
  std::uniform_int_distribution<std::size_t> length(1, 5);
  int own_letters = 0;
  for (int round = 0; round < 3000; ++round) {
    std::string text;
    for (int i = round % 40; i >= 0; --i) text += pieces[piece(rng)];
    const std::string letters = wordsplit::Segmenter::clean(text);
    Words words;
    for (std::size_t at = 0; at < letters.size();) {
      const std::size_t n = std::min(length(rng), letters.size() - at);
      words.push_back(letters.substr(at, n));
      at += n;
    }
    if (literal_own_letters(text, words)) ++own_letters;
    ASSERT_EQ(wordsplit::place_words(text, words), literal_place_words(text, words))
        << text::repr(text) << " round " << round;
  }
  EXPECT_GT(own_letters, 2900);  // nearly every text has letters; "你 ." has none
}

// The letters the placement expects the words to spell are those the segmenter keeps.
TEST(SegmenterLetter, IsWhatTheSegmenterKeepsOfEachCharacter) {
  for (char32_t c = 0; c < 0x110000; ++c) {
    if (c >= 0xD800 && c <= 0xDFFF) continue;
    const std::string clean = wordsplit::Segmenter::clean(text::encode_utf8(std::u32string(1, c)));
    const char letter = wordsplit::segmenter_letter(c);
    ASSERT_EQ(letter == 0 ? std::string() : std::string(1, letter), clean)
        << static_cast<unsigned>(c);
  }
}

// A word that the text does not write in one piece ("eg" of "e.g.", "pools" of "pool's", "ie"
// of "i.e.") is dropped; it is not sought elsewhere, where searching anywhere found it inside an
// earlier word and lost every word in between.
TEST(PlaceWords, SeeksEachWordOnlyWhereItsLettersAre) {
  struct MendCase {
    std::string_view text;
    Words words;  // what the segmenter returns for the text
    std::string_view result;
    std::string_view searched_anywhere;  // what searching the whole text gave
  };
  const MendCase cases[] = {
      {"Itisaregularfile(e.g.atape)",
       {"it", "is", "a", "regular", "file", "eg", "a", "tape"},
       "It is a regular file (e.g.a tape )",
       "It is a reg ula rfile(e.g.atape )"},
      // A possessive after the plural written earlier.
      {"Thepoolsareopen,butthepool'sgateisshut.",
       {"the", "pools", "are", "open", "but", "the", "pools", "gate", "is", "shut"},
       "The pools are open,but the pool'sgate is shut.",
       "The pools areopen,butthepool'sgate is shut."},
      // A word inside a longer earlier word.
      {"Thefieldwasquiet(i.e.empty).",
       {"the", "field", "was", "quiet", "ie", "empty"},
       "The field was quiet (i.e.empty ).",
       "The field was quie t(i.e.empty )."},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(wordsplit::place_words(c.text, c.words), c.result) << c.text;
    EXPECT_EQ(literal_place_words(c.text, c.words), c.result) << c.text;
    EXPECT_EQ(literal_search_anywhere(c.text, c.words), c.searched_anywhere) << c.text;
  }
  if (!wordsplit_test::have_real_counts()) GTEST_SKIP() << "no word counts";
  for (const auto& c : cases) {
    EXPECT_EQ(wordsplit::textWordSegment(c.text, wordsplit_test::real_counts()), c.result)
        << c.text;
  }
}

// The words of the written text as a perfect segmenter would return them: each run of
// non-white-space reduced to its letters. And, for each, whether the text writes it in one
// piece: no character other than a letter between two of its letters ("e.g.", "pool's" and
// "well-known" do not); and whether it ends in an apostrophe, which the clean-up closes up
// with the next word ("sailors' charts" becomes "sailors'charts").
struct Token {
  std::string word;
  bool in_one_piece;
  bool ends_in_apostrophe;
};
std::vector<Token> written_tokens(std::string_view utf8) {
  std::vector<Token> tokens;
  std::u32string token;
  const auto close = [&] {
    std::string word;
    bool gap = false;
    bool in_one_piece = true;
    for (char32_t c : token) {
      const std::string letter =
          wordsplit::Segmenter::clean(text::encode_utf8(std::u32string(1, c)));
      if (letter.empty()) {
        gap = true;
        continue;
      }
      if (gap && !word.empty()) in_one_piece = false;
      gap = false;
      word += letter;
    }
    if (!word.empty()) tokens.push_back({word, in_one_piece, token.back() == U'\''});
    token.clear();
  };
  for (char32_t c : text::decode_utf8(utf8)) {
    if (text::is_space(c)) {
      close();
    } else {
      token += c;
    }
  }
  close();
  return tokens;
}

// A whole document of about 5 KB (prose written for this test: tests/wordsplit/data/), with its
// white space removed, comes back split as its words are written.
TEST(PlaceWords, SplitsAWholeDocument) {
  const std::string original =
      wordsplit_bench::read_document(WORDSPLIT_TEST_DATA "/lighthouse.txt");
  ASSERT_GT(original.size(), 4500u);
  const std::string run_together = wordsplit_bench::without_white_space(original);
  const wordsplit_bench::Words reference = wordsplit_bench::written_words(original);

  // With the right words, every word is split as written, but where the text does not write a
  // word in one piece: that word is dropped and its letters run on into the next word
  // ("keeper'sduties", "well-knownlandmark"); and where the clean-up closes up an apostrophe.
  const std::vector<Token> tokens = written_tokens(original);
  Words words;
  std::vector<bool> excused;  // for each letter: in a word that runs on, or the word after it
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    words.push_back(tokens[i].word);
    const auto runs_on = [&](std::size_t k) {
      return !tokens[k].in_one_piece || tokens[k].ends_in_apostrophe;
    };
    excused.insert(excused.end(), tokens[i].word.size(), runs_on(i) || (i > 0 && runs_on(i - 1)));
  }
  const std::string placed = wordsplit::place_words(run_together, words);
  EXPECT_EQ(placed, literal_place_words(run_together, words));
  const wordsplit_bench::Words split = wordsplit_bench::written_words(placed);
  ASSERT_EQ(split.letters, reference.letters);
  std::size_t checked = 0;
  for (const auto& span : reference.spans) {
    if (excused[span.first]) continue;
    ++checked;
    EXPECT_TRUE(std::find(split.spans.begin(), split.spans.end(), span) != split.spans.end())
        << reference.letters.substr(span.first, span.second - span.first);
  }
  EXPECT_GT(checked, 840u);  // of 885
  // Searching anywhere lost a fifth of them.
  const std::string searched_anywhere = literal_search_anywhere(run_together, words);
  EXPECT_GT(
      wordsplit_bench::percent_wrong(reference, wordsplit_bench::written_words(searched_anywhere)),
      15.0);

  // With the segmenter's own words, within a point of what they get wrong themselves.
  if (!wordsplit_test::have_real_counts()) GTEST_SKIP() << "no word counts";
  wordsplit::Segmenter segmenter;
  segmenter.load(wordsplit_test::real_counts());
  const Words found = segmenter.segment(run_together);
  const std::string result =
      wordsplit::textWordSegment(run_together, wordsplit_test::real_counts());
  EXPECT_EQ(result, wordsplit::place_words(run_together, found));
  const double segmenter_wrong =
      wordsplit_bench::percent_wrong(reference, wordsplit_bench::listed_words(found));
  const double result_wrong =
      wordsplit_bench::percent_wrong(reference, wordsplit_bench::written_words(result));
  EXPECT_GE(result_wrong, 0.0);
  EXPECT_LE(result_wrong, segmenter_wrong + 1.0) << result;
  EXPECT_GT(
      wordsplit_bench::percent_wrong(
          reference, wordsplit_bench::written_words(literal_search_anywhere(run_together, found))),
      15.0);
}

// A long text must not cost a rescan per entry: this one has 100,000 characters and tens of
// thousands of entries, many of them missing from the text.
TEST(PlaceWords, CompletesALongTextWithManyMissingEntries) {
  std::string text;
  Words words;
  while (text.size() < 100000) {
    text += "a-b Word ";
    words.insert(words.end(), {"ab", "word", "zz"});
  }
  const std::string placed = wordsplit::place_words(text, words);
  EXPECT_EQ(placed.substr(0, 20), "a-b Word a-b Word a-");
  // The same text with the words that spell it, as the segmenter returns them: every "ab" is
  // dropped where its letters are, without being sought anywhere else.
  Words spelled;
  for (std::size_t i = 0; i < words.size(); i += 3) spelled.insert(spelled.end(), {"ab", "word"});
  EXPECT_EQ(wordsplit::place_words(text, spelled).substr(0, 20), "a-b Word a-b Word a-");
}

// Needs the real counts, since the split itself comes from the segmenter here and not from a given
// word list. Bytes that are not UTF-8 must raise an error instead of being placed.
TEST(TextWordSegment, SplitsRealTextAndReportsBadInput) {
  if (!wordsplit_test::have_real_counts()) GTEST_SKIP() << "no word counts";
  const auto counts = wordsplit_test::real_counts();
  EXPECT_EQ(wordsplit::textWordSegment("Thisisatest.", counts), "This is a test.");
  EXPECT_EQ(wordsplit::textWordSegment("thisisatest of wordsplitting", counts),
            "this is a test of word splitting");
  EXPECT_EQ(wordsplit::textWordSegment("Idon'tknowwhatyou'resaying!", counts),
            "I don't know what you're saying!");
  EXPECT_THROW(wordsplit::textWordSegment("ab\xff", counts), text::ValueError);
}

}  // namespace
