// The segmenter: cleaning, scores, the search with its tie-breaking, and the windows. The
// search is checked against a literal transcription of the algorithm (a memoised recursion
// over (text, previous word) comparing (score, words) pairs), on small count files built to
// tie and on the real counts.
#include "wordsplit/segmenter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <random>

#include "count_folder.h"
#include "text/errors.h"
#include "text/unicode/pystr.h"
#include "text/unicode/utf8.h"

namespace {

using wordsplit::Segmenter;
using wordsplit_test::CountFolder;
using Words = std::vector<std::string>;

// Words cut from cleaned text hold only a-z and 0-9, so no space can stand inside one: two such
// lists join to the same string only if they are equal, and a mismatch prints readably.
std::string joined(const Words& words) {
  std::string out;
  for (const auto& w : words) out += (out.empty() ? "" : " ") + w;
  return out;
}

// --- The literal algorithm.

struct Best {
  // Sum of the log10 of each word's score, so 0 for no words and more negative for a less likely
  // split.
  double score;
  Words words;
};

// Takes score() and limit() from the segmenter under test and does the search and the windows
// itself, so a disagreement points at the search, not at the counts. It keeps a reference: the
// segmenter must outlive it.
class Reference {
 public:
  explicit Reference(const Segmenter& s) : s_(s) {}

  // Tries each first word of up to limit() characters and adds the best split of what follows it.
  // The result refers into memo_, where later insertions leave it in place (std::map nodes do not
  // move), but the clear() in segment() ends it.
  const Best& search(const std::string& text, const std::string& previous = "<s>") {
    static const Best kEmpty{0.0, {}};
    if (text.empty()) return kEmpty;
    // The previous word belongs in the key: a bigram can change the score of the first word, so
    // the same remaining text may split differently after another word.
    const auto key = std::make_pair(text, previous);
    if (auto it = memo_.find(key); it != memo_.end()) return it->second;
    std::optional<Best> best;
    for (std::size_t p = 1; p <= std::min(text.size(), s_.limit()); ++p) {
      const std::string prefix = text.substr(0, p);
      const double prefix_score = std::log10(s_.score(prefix, previous));
      const Best& rest = search(text.substr(p), prefix);
      // Added from the last word back to the first. The tests compare exact ties, and another
      // grouping of the same logarithms could round to a different double and pick another split.
      const double score = prefix_score + rest.score;
      // max() keeps the first maximum; pairs compare by score, then by the word list
      // [prefix] + rest.words, compared here without building it.
      const auto list_is_greater = [&] {
        // Both are prefixes of the same text, so the longer one compares greater: "ofof" beats
        // "of" when "ofof of" and "of ofof" score the same.
        if (prefix != best->words.front()) return prefix > best->words.front();
        return std::lexicographical_compare(best->words.begin() + 1, best->words.end(),
                                            rest.words.begin(), rest.words.end());
      };
      if (!best || score > best->score || (score == best->score && list_is_greater())) {
        Best candidate{score, {prefix}};
        candidate.words.insert(candidate.words.end(), rest.words.begin(), rest.words.end());
        best = std::move(candidate);
      }
    }
    // Stored only once all prefixes have been tried; the assignment yields the map's own element,
    // so the reference returned does not point at the local best.
    return memo_[key] = *best;
  }

  // Searches 250 clean characters at a time. The end of a window may cut a word in two, so its
  // last five words are not yet output but joined again in front of the next window. Each window
  // is searched as if it began a sentence, with "<s>" before it.
  Words segment(const std::string& text) {
    memo_.clear();
    const std::string clean = Segmenter::clean(text);
    Words out;
    std::string prefix;
    // 501 characters make three windows, at 0, 250 and 500, the last of them the carried words
    // plus one character.
    for (std::size_t offset = 0; offset < clean.size(); offset += 250) {
      Words words = search(prefix + clean.substr(offset, 250)).words;
      // Unsigned arithmetic, hence the test: with 12 words, 7 are output and 5 carried; with 5 or
      // fewer, nothing is output yet and the whole window is carried.
      const std::size_t keep = words.size() > 5 ? words.size() - 5 : 0;
      prefix.clear();
      for (std::size_t i = keep; i < words.size(); ++i) prefix += words[i];
      out.insert(out.end(), words.begin(), words.begin() + static_cast<long>(keep));
    }
    // The carried words are searched once more as a text of their own, so they may come out split
    // differently than in their window. For an empty text the prefix is empty and the result has
    // no words.
    const Words last = search(prefix).words;
    out.insert(out.end(), last.begin(), last.end());
    return out;
  }

 private:
  const Segmenter& s_;
  std::map<std::pair<std::string, std::string>, Best> memo_;
};

// Loaded at the first call and shared by the tests that use it, since the real counts are large.
// Without the count files it comes back unloaded, so a test calls REQUIRE_REAL_COUNTS first.
const Segmenter& real_segmenter() {
  static const Segmenter segmenter = [] {
    Segmenter s;
    if (wordsplit_test::have_real_counts()) s.load(wordsplit_test::real_counts());
    return s;
  }();
  return segmenter;
}

// A macro because GTEST_SKIP returns from the function it stands in: inside a helper it would
// leave only the helper and the test would go on.
#define REQUIRE_REAL_COUNTS()                                           \
  if (!wordsplit_test::have_real_counts())                              \
  GTEST_SKIP() << "no word counts in " << wordsplit_test::real_counts() \
               << " (scripts/layout puts them there)"

// Picks single bytes, so the alphabet must be ASCII, and not empty, or size() - 1 would wrap
// around. The callers seed the generator with constants, so a failing text comes back on a rerun.
std::string random_text(std::mt19937& rng, std::string_view alphabet, std::size_t length) {
  std::string s;
  std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
  for (std::size_t i = 0; i < length; ++i) s += alphabet[pick(rng)];
  return s;
}

// --- clean

TEST(Clean, LowerCasesAndKeepsOnlyLettersAndDigits) {
  EXPECT_EQ(Segmenter::clean("Can't buy me love!"), "cantbuymelove");
  EXPECT_EQ(Segmenter::clean("Call 555-1234 now"), "call5551234now");
  EXPECT_EQ(Segmenter::clean("\u0130stanbul \u212Aelvin"), "istanbulkelvin");
  EXPECT_EQ(Segmenter::clean("Ça va? ٣ ² ﬁ ｆ 你好"), "ava");  // other scripts' digits go too
  EXPECT_EQ(Segmenter::clean(" \t.,;"), "");
}

// Every code point: what survives is the ASCII letters and digits of its full lower case.
TEST(Clean, AgreesWithTheFullLowerCaseOfEveryCharacter) {
  // Stops after ten failures, so that one broken rule does not print a message for each of a
  // million characters.
  int failures = 0;
  for (char32_t c = 0; c <= 0x10FFFF && failures < 10; ++c) {
    // Surrogates are not characters and have no valid UTF-8 form.
    if (c >= 0xD800 && c <= 0xDFFF) continue;
    const std::string s = text::encode_utf8(std::u32string(1, c));
    std::string expected;
    // Goes byte by byte, which is enough: the bytes of a multi-byte UTF-8 character are 0x80 or
    // above and fall in neither range.
    for (char l : text::lower(s)) {
      if ((l >= 'a' && l <= 'z') || (l >= '0' && l <= '9')) expected += l;
    }
    if (Segmenter::clean(s) != expected) {
      ++failures;
      ADD_FAILURE() << "U+" << std::hex << static_cast<unsigned>(c);
    }
  }
}

// --- scores

TEST(Score, FollowsTheUnigramBigramAndUnknownWordRules) {
  // "zz the" and "<s> of" are bigrams whose first word is no unigram; the checks below show that
  // such a bigram is passed over.
  const CountFolder counts("the\t2000\nof\t1000\n<s>x\t5\n", "of the\t300\nzz the\t7\n<s> of\t9\n");
  Segmenter s;
  s.load(counts.path());
  const double total = Segmenter::kTotal;
  EXPECT_EQ(s.score("the"), 2000 / total);
  // An unknown word of n characters scores 10 / (total * 10^n). One more character costs a factor
  // of ten, one more unknown word a factor of about 10^11, so unknown runs tend to stay in one
  // piece.
  EXPECT_EQ(s.score("xyz"), 10.0 / (total * 1e3));
  // 10^22 is the last power of ten that a double holds exactly, so 23 letters is the first length
  // at which the way the power is computed can show.
  EXPECT_EQ(s.score("abcdefghijklmnopqrstuvw"), 10.0 / (total * 1e23));  // the rounded 10^23
  // Written as two divisions by the total instead of the simpler 0.3, because EXPECT_EQ wants the
  // same double, rounding included.
  EXPECT_EQ(s.score("the", "of"), 300 / total / (1000 / total));
  EXPECT_EQ(s.score("the", "zz"), 2000 / total);  // "zz" is no unigram
  EXPECT_EQ(s.score("of", "the"), 1000 / total);  // "the of" is no bigram
  EXPECT_EQ(s.score("of", "<s>"), 1000 / total);  // "<s>" is no unigram
}

// --- the search

TEST(Search, BreaksAnExactTieTowardsTheLongerFirstWord) {
  // With no bigrams a word scores the same wherever it stands, and a sum of two logarithms is the
  // same double in either order, so "of ofof" and "ofof of" tie exactly. Both beat "of of of",
  // about 2.9e-6 against 9.3e-7.
  const CountFolder counts("of\t10000000000\nofof\t300000000\nto\t9000000000\ntoto\t2000000000\n",
                           "");
  Segmenter s;
  s.load(counts.path());
  EXPECT_EQ(joined(s.search("ofofof")), "ofof of");
  EXPECT_EQ(joined(s.search("tototo")), "toto to");
}

// A text that cleans to nothing needs no counts; one letter is enough to make the search fail.
TEST(Search, NeedsLoadedCounts) {
  const Segmenter empty;
  EXPECT_TRUE(empty.segment("").empty());
  EXPECT_TRUE(empty.segment("!?").empty());
  EXPECT_THROW(
      {
        try {
          empty.segment("a");
        } catch (const text::ValueError& e) {
          // EXPECT_THROW looks only at the type, so the message is checked here and the exception
          // thrown on for it.
          EXPECT_STREQ(e.what(), "max() arg is an empty sequence");
          throw;
        }
      },
      text::ValueError);
}

// Counts over a two-letter alphabet make ties and bigrams everywhere.
const char kTieUnigrams[] =
    "a\t5000\nb\t4000\nab\t300\nba\t300\naa\t25\nbb\t40\naba\t7\nabab\t1\nbab\t7\n"
    "aab\t3\nbba\t2\nbaba\t1\naaaa\t1\n";
// "ba c" can be met only in the texts drawn from "abc". "<s> a" and "zz ab" start with a word that
// is no unigram here, so they must change nothing.
const char kTieBigrams[] =
    "a b\t100\nab ba\t3\nb a\t100\nba ab\t2\naa b\t1\nbb a\t9\nab a\t40\nb ab\t50\n"
    "<s> a\t7\nba c\t5\nzz ab\t4\n";

TEST(Search, MatchesTheLiteralAlgorithmOnTies) {
  const CountFolder counts(kTieUnigrams, kTieBigrams);
  Segmenter s;
  s.load(counts.path());
  std::mt19937 rng(7);
  for (int round = 0; round < 300; ++round) {
    // Lengths run from 1 to 40. A third of the texts may hold "c", which is in no unigram, so
    // unknown words mix with the ties.
    const std::string text = random_text(rng, round % 3 == 0 ? "abc" : "ab", 1 + round % 40);
    Reference reference(s);
    EXPECT_EQ(joined(s.search(text)), joined(reference.search(text).words)) << text;
  }
}

// A sentence start that is itself a unigram makes the "<s> ..." bigrams count.
TEST(Search, UsesSentenceStartBigramsOnlyWhenTheStartIsAUnigram) {
  const CountFolder counts("<s>\t100000\nab\t10\na\t1000\nb\t1000\n", "<s> ab\t99999\n");
  Segmenter s;
  s.load(counts.path());
  Reference reference(s);
  EXPECT_EQ(joined(s.search("ab")), "ab");
  EXPECT_EQ(joined(reference.search("ab").words), "ab");
}

TEST(Segment, MatchesTheLiteralAlgorithmAcrossWindows) {
  const CountFolder counts(kTieUnigrams, kTieBigrams);
  Segmenter s;
  s.load(counts.path());
  std::mt19937 rng(11);
  // 250 and 251 clean characters: one window or two; 500, 501: the carried words matter.
  for (std::size_t length : {250, 251, 500, 501}) {
    // About a quarter of the characters drawn are hyphens, which clean drops, so a third more are
    // drawn: 250 + 83 = 333 leave roughly 250.
    const std::string text = random_text(rng, "ab-B", length + length / 3);
    const std::string clean = Segmenter::clean(text);
    Reference reference(s);
    const Words words = s.segment(text);
    EXPECT_EQ(joined(words), joined(reference.segment(text))) << clean.size();
    std::string concatenated;
    for (const auto& w : words) concatenated += w;
    // Holds without the reference: no character may be lost or doubled where the carried words
    // pass from one window to the next.
    EXPECT_EQ(concatenated, clean);
  }
}

// --- loading only what one text can ask for

TEST(PartialLoad, GivesTheWordsOfAFullLoad) {
  const CountFolder counts(kTieUnigrams, kTieBigrams);
  Segmenter full;
  full.load(counts.path());
  std::mt19937 rng(17);
  // About one character in five is a hyphen, so 520 leave some 416 clean ones, enough for a second
  // window.
  for (std::size_t length : {1, 2, 7, 30, 260, 520}) {
    const std::string text = random_text(rng, "abc-A", length);
    Segmenter partial;
    // The second argument is the cleaned text, since that is what the search looks words up in.
    partial.load(counts.path(), Segmenter::clean(text));
    // The + 1 makes this "at most as many": a long text over these letters may ask for everything
    // the files hold.
    EXPECT_LT(partial.unigrams().size() + partial.bigrams().size(),
              full.unigrams().size() + full.bigrams().size() + 1);
    EXPECT_EQ(joined(partial.segment(text)), joined(full.segment(text))) << text;
  }
}

// "zzz" cannot occur in the text "a", yet its bad count must still be reported, so that whether a
// count file is accepted does not depend on the text.
TEST(PartialLoad, StillChecksEveryLine) {
  const CountFolder counts("a\t1\nzzz\tmany\n", "");
  Segmenter s;
  EXPECT_THROW(s.load(counts.path(), "a"), text::ValueError);
}

// --- load

TEST(Load, NamesTheFileThatIsMissingOrMalformed) {
  const CountFolder counts("a\t1\n", "a b\t1\n");
  // Loads into a new Segmenter at each call, so counts from an earlier, successful load cannot
  // hide a failure.
  const auto message = [&] {
    try {
      Segmenter().load(counts.path());
    } catch (const text::Error& e) {
      return std::string(e.what());
    }
    return std::string("no error");
  };
  const std::string folder = std::filesystem::absolute(counts.path()).string();
  EXPECT_EQ(message(), "no error");
  counts.write("bigrams.txt", "a b\t1\nab\n");
  EXPECT_EQ(message(), "not enough values to unpack (expected 2, got 1) ('" + folder +
                           "/bigrams.txt', line 2)");
  counts.remove("unigrams.txt");
  EXPECT_EQ(message(), "[Errno 2] No such file or directory: '" + folder + "/unigrams.txt'");
  // Both count files are made valid again, so that the missing word list is the only thing left to
  // report.
  counts.write("unigrams.txt", "a\t1\n");
  counts.write("bigrams.txt", "");
  counts.remove("words.txt");
  EXPECT_EQ(message(), "[Errno 2] No such file or directory: '" + folder + "/words.txt'");
  counts.write("words.txt", "a\n");
  // Without word counts every text would come back unsplit; two-word counts may be left out.
  counts.write("unigrams.txt", "");
  EXPECT_EQ(message(), "'" + folder + "/unigrams.txt' holds no counts");
  // A count file far larger than any is refused before it is read.
  counts.write("unigrams.txt", "a\t1\n");
  // resize_file only sets the length; where the file system supports sparse files, the 4 GiB take
  // up no disk space.
  std::filesystem::resize_file(counts.path() / "bigrams.txt", 4ull << 30);
  EXPECT_EQ(message(), "File too large: '" + folder +
                           "/bigrams.txt' holds 4294967296 bytes, more than the 64 MiB a count "
                           "file may hold");
}

TEST(Load, MergesIntoTheCountsHeldAndAppendsTheWordList) {
  // The word list has a CRLF line and a last line without a line break; neither may leave a trace
  // in the words.
  const CountFolder counts("a\t1\nb\t2\na\t3\n", "a b\t4\n", "aa\nab\r\nzzz");
  Segmenter s;
  s.load(counts.path());
  EXPECT_EQ(s.unigrams().size(), 2u);
  EXPECT_EQ(*s.unigrams().find("a"), 3);  // the later line wins
  // The fixed total, not the sum of the counts loaded, which would be 5 here.
  EXPECT_EQ(s.total(), 1024908267229.0);
  EXPECT_EQ(s.limit(), 24u);
  // A second load of the same files replaces equal keys, so the maps keep their sizes, while the
  // word list is appended again and doubles.
  s.load(counts.path());
  EXPECT_EQ(s.unigrams().size(), 2u);
  EXPECT_EQ(s.bigrams().size(), 1u);
  const std::vector<std::string_view> words = {"aa", "ab", "zzz", "aa", "ab", "zzz"};
  EXPECT_EQ(s.words(), words);
}

// --- the real counts

TEST(RealCounts, HoldTheKnownEntries) {
  REQUIRE_REAL_COUNTS();
  const Segmenter& s = real_segmenter();
  EXPECT_TRUE(s.unigrams().contains("test"));
  EXPECT_TRUE(s.bigrams().contains("in the"));
  // Counts are doubles; whole numbers of this size are far below 2^53 and so compare exactly.
  EXPECT_EQ(*s.bigrams().find("of the"), 2766332391.0);
  EXPECT_EQ(*s.unigrams().find("the"), 23135851162.0);
  EXPECT_EQ(s.unigrams().size(), 333213u);
  EXPECT_EQ(s.bigrams().size(), 258437u);
  const auto words = s.words();
  ASSERT_EQ(words.size(), 178758u);
  EXPECT_EQ(words.front(), "aa");
  EXPECT_EQ(words.back(), "zzz");
}

// The words are the expected split as joined() writes it: lower case, without punctuation, one
// space between words.
struct SegmentCase {
  std::string_view text, words;
};
// Why "2cats" stays whole: as one unknown word it scores 10^-4 / total, while "2" alone scores 1 /
// total times the score of "cats", which is less unless "cats" makes up more than one word in
// 10,000.
const SegmentCase kRealCases[] = {
    {"choosespain", "choose spain"},
    {"thisisatest", "this is a test"},
    {"She said, \"Python rocks!\"", "she said python rocks"},
    {"workswithotherlanguages", "works with other languages"},
    {"helloworld", "helloworld"},  // the counts know "helloworld"
    {"wheninthecourseofhumaneventsitbecomesnecessary",
     "when in the course of human events it becomes necessary"},
    {"itwasabrightcolddayinaprilandtheclockswerestrikingthirteen",
     "it was a bright cold day in april and the clocks were striking thirteen"},
    // Exact ties: the longer first word wins.
    {"ofofof", "ofof of"},
    {"tototo", "toto to"},
    {"homehomehome", "homehome home"},
    // Digits are unknown characters and stick to their neighbours.
    {"Ihave2cats", "i have 2cats"},
    {"Call555-1234now", "call 5551234now"},
    // A run with no known word is cut into pieces of at most 24 characters.
    {"xqzvwkjxqzvwkjxqzvwkjxqzvwkjq", "xqzvwkjxqzvwkjxqzvwkjxqz vw kj q"},
    {"", ""},
    {"!?", ""},
};

// The program loads only what its text can ask for; the words must be the same.
TEST(RealCounts, PartialLoadsGiveTheSameWords) {
  REQUIRE_REAL_COUNTS();
  for (const auto& c : kRealCases) {
    // A new Segmenter for each case: load() adds to the counts already held, so a reused one would
    // also know the words of earlier cases.
    Segmenter partial;
    partial.load(wordsplit_test::real_counts(), Segmenter::clean(c.text));
    EXPECT_EQ(joined(partial.segment(c.text)), c.words) << c.text;
  }
}

TEST(RealCounts, SegmentsTheKnownCases) {
  REQUIRE_REAL_COUNTS();
  // Both orders of "of" and "ofof" reach this very double; the tie goes to "ofof of".
  Reference reference(real_segmenter());
  // An exact comparison on purpose: a change in how scores are computed or added could move this
  // double and with it the tie.
  EXPECT_EQ(reference.search("ofofof").score, -9.451469255983085);
  for (const auto& c : kRealCases) {
    EXPECT_EQ(joined(real_segmenter().segment(c.text)), c.words) << c.text;
  }
}

// Run-together English of 250, 251, 500 and 501 clean characters and more, and digit runs,
// against the literal algorithm.
TEST(RealCounts, MatchTheLiteralAlgorithm) {
  REQUIRE_REAL_COUNTS();
  static const char* const kWords[] = {
      "the",     "of",      "and",   "to",    "in",           "is",           "that",    "for",
      "it",      "as",      "was",   "with",  "be",           "by",           "on",      "not",
      "he",      "this",    "are",   "or",    "his",          "from",         "at",      "which",
      "but",     "have",    "an",    "they",  "you",          "were",         "her",     "she",
      "there",   "would",   "their", "we",    "him",          "been",         "has",     "when",
      "who",     "will",    "more",  "no",    "if",           "out",          "so",      "said",
      "what",    "up",      "its",   "about", "into",         "than",         "them",    "can",
      "only",    "other",   "new",   "some",  "could",        "time",         "these",   "two",
      "may",     "then",    "do",    "first", "any",          "my",           "now",     "such",
      "like",    "our",     "over",  "man",   "me",           "even",         "most",    "made",
      "after",   "also",    "did",   "many",  "before",       "must",         "through", "back",
      "years",   "where",   "much",  "your",  "way",          "well",         "down",    "should",
      "because", "each",    "just",  "those", "people",       "how",          "too",     "little",
      "state",   "good",    "very",  "make",  "world",        "still",        "own",     "see",
      "men",     "work",    "long",  "get",   "here",         "between",      "both",    "life",
      "being",   "under",   "never", "day",   "same",         "another",      "know",    "while",
      "last",    "might",   "us",    "great", "old",          "year",         "off",     "come",
      "since",   "against", "go",    "came",  "right",        "used",         "take",    "three",
      "2019",    "42",      "x7",    "qqzx",  "segmentation", "wordsplitting"};
  std::mt19937 rng(3);
  std::uniform_int_distribution<std::size_t> pick(0, std::size(kWords) - 1);
  const Segmenter& s = real_segmenter();
  for (std::size_t length : {250, 251, 500, 501, 900}) {
    std::string text;
    while (text.size() < length) text += kWords[pick(rng)];
    // Cuts the last word short if need be. The words are lower-case letters and digits, which
    // clean keeps, so the clean length is exactly the one asked for.
    text.resize(length);
    Reference reference(s);
    EXPECT_EQ(joined(s.segment(text)), joined(reference.segment(text))) << text;
    Segmenter partial;
    partial.load(wordsplit_test::real_counts(), Segmenter::clean(text));
    EXPECT_EQ(joined(partial.segment(text)), joined(s.segment(text))) << text;
  }
  // A long run of letters that make no word, across a window boundary.
  const std::string unknown = random_text(rng, "qxzjv", 300);
  Reference reference(s);
  EXPECT_EQ(joined(s.segment(unknown)), joined(reference.segment(unknown))) << unknown;
}

}  // namespace
