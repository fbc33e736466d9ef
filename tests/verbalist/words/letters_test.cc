// The letters verbaliser: letters one a word, "&", "é", the possessive and plural "'s", a lone
// capital, and the digits among letters.
#include "tests/verbalist/verbaliser_readings.h"
#include "verbalist/en_normalize_funcs/verbalisers.h"

namespace verbalist {
namespace {

using test_support::expect_readings;
using test_support::kFail;
using test_support::read;
using test_support::shown;

// Case and dots leave no trace: "NATO" and "nato" read alike and "U.S.A" gives "u s a". Each "&"
// becomes a word of its own, so "&&" gives "and and".
TEST(Letters, SpellsTheAsciiLetters) {
  expect_readings(verbalisers::letters, {
                                            {"NATO", "n a t o"},
                                            {"nato", "n a t o"},
                                            {"U.S.A", "u s a"},
                                            {"AT&T", "a t and t"},
                                            {"R&D", "r and d"},
                                            {"&", "and"},
                                            {"&&", "and and"},
                                            {"BBC", "b b c"},
                                        });
}

// A token of one ASCII letter keeps its case, while the letters of longer tokens come out small.
// "É" still yields a text, an empty one: shown() would print "None" for an entry without a value.
TEST(Letters, KeepsALoneCapital) {
  expect_readings(verbalisers::letters,
                  {
                      {"A", "A"}, {"I", "I"}, {"a", "a"}, {"É", ""},  // no ASCII letter survives
                  });
}

// Digits are read one by one, never as a number: "G20" is "g two o", with 0 as "o", not "g
// twenty". A small "s" after the digit is joined as "'s", as it is after a capital.
TEST(Letters, ReadsDigitsAmongLetters) {
  expect_readings(verbalisers::letters, {
                                            {"B2B", "b two b"},
                                            {"MP3", "m p three"},
                                            {"G20", "g two o"},
                                            {"MP3s", "m p three's"},
                                            {"123", ""},  // no letters: the token as written
                                        });
}

// Only the first "é" is named. In "résumé" the second one adds no word, so the reading stops at
// "m". The match is on the single code point: "e" with a combining accent reads as a plain "e".
TEST(Letters, ReadsTheFirstAcuteE) {
  expect_readings(verbalisers::letters, {
                                            {"café", "c a f e acute"},
                                            {"é", "e acute"},
                                            {"résumé", "r e acute s u m"},
                                            {"és", "e acute s"},
                                            {"cafe\u0301", "c a f e"},  // a combining accent
                                        });
}

// The ending is recognised by a small "s" after a capital, with or without the apostrophe, so
// "ABCs" and "ABC's" agree. In "abcs" and "ABC'S" the "s" is spelled as one more letter. After "é"
// the ending stands apart, as "acute 's".
TEST(Letters, ReadsPossessivesAndPluralsAfterCapitals) {
  expect_readings(verbalisers::letters, {
                                            {"ABC's", "a b c's"},
                                            {"ABCs", "a b c's"},
                                            {"IBM's", "i b m's"},
                                            {"IDs", "i d's"},
                                            {"Ps", "p's"},
                                            {"AB&Cs", "a b and c's"},
                                            {"abcs", "a b c s"},
                                            {"ABC'S", "a b c s"},
                                            {"Σs", "'s"},  // a capital of any script
                                            {"café's", "c a f e acute 's"},
                                            {"'s", "'s"},
                                        });
}

TEST(Letters, CatchesNothing) {
  EXPECT_EQ(read(verbalisers::letters, ""), "!IndexError");
  // The error ends the whole call: "NATO" comes before the empty token, yet its reading is lost
  // too.
  EXPECT_THROW(verbalisers::letters({"NATO", ""}), text::IndexError);
  const Entries entries = verbalisers::letters({"NATO", "123", "A"});
  // ASSERT rather than EXPECT, since the indexing below needs three entries.
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(shown(entries[0]), "n a t o");
  EXPECT_EQ(shown(entries[1]), "");
  EXPECT_EQ(shown(entries[2]), "A");
}

}  // namespace
}  // namespace verbalist
