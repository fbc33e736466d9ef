// The electronic and telephone verbalisers, one table of readings each, before the dispatch's
// letter fixes.
#include <gtest/gtest.h>

#include "tests/verbalist/verbaliser_readings.h"
#include "verbalist/en_normalize_funcs/verbalisers.h"

namespace verbalist {
namespace {

using test_support::expect_readings;

// A leading # gives "hash tag " and the rest is read as words, not spelt. In #Tag2020 the letters
// stay together as tag, and each digit adds a blank and its word, with zero as o.
TEST(Electronic, ReadsHashtagsWordByWord) {
  // A token of exactly two colons comes back as written; it is the one row here without a leading
  // #. Symbols without a hashtag rule, such as the semicolon, underscore and parentheses, stay in
  // the text as they are.
  expect_readings(verbalisers::electronic,
                  {
                      {"::", "::"},
                      {"#", "hash tag "},
                      {"#Tag2020", "hash tag tag two o two o"},
                      {"#2021", "hash tag  two o two one"},  // the digit brings its own blank
                      {"#5", "hash tag  five"},
                      // Words next to a symbol word stay apart.
                      {"#my-day", "hash tag my dash day"},
                      {"#A,B/C:D", "hash tag a comma b slash c colon d"},
                      {"#a#b", "hash tag a hash tag b"},
                      {"#v1.2", "hash tag v one dot two"},
                      {"#a- b", "hash tag a dash b"},
                      {"#a!b", "hash tag a!b"},  // no hashtag rule for "!"
                      {"#a;b_c(d)", "hash tag a;b_c(d)"},
                      {"#0123456789", "hash tag  o one two three four five six seven eight nine"},
                      {"#ΟΔΟΣ", "hash tag οδος"},  // the whole token is lower-cased: final sigma
                  });
}

// A token that starts with lower-case http is spelt letter by letter, digits included, so 2
// becomes t w o. Only colon, dash, slash, dot and the com after a dot come out as whole words;
// comma, hash and underscore stay spelt.
TEST(Electronic, SpellsWebAddressesWithWholeSymbolWords) {
  // The semicolon shows the joining at work: its name is spelt out, then the colon inside it is
  // whole again, which leaves "s e m i colon".
  expect_readings(verbalisers::electronic,
                  {
                      {"http", "h t t p"},
                      {"http:", "h t t p colon"},
                      {"http-2;x", "h t t p dash t w o s e m i colon x"},
                      {"http!#", "h t t p e x c l a m a t i o n m a r k h a s h"},
                      {"http(.COM)",
                       "h t t p o p e n i n g p a r e n t h e s i s dot com c l o s "
                       "i n g p a r e n t h e s i s"},
                      {"http_.comx", "h t t p u n d e r s c o r e dot com x"},
                      {"httptelecom", "h t t p t e l e c o m"},  // no dot before "c o m"
                      {"https://a.com/b", "h t t p s colon slash slash a dot com slash b"},
                      {"http,3", "h t t p c o m m a t h r e e"},
                      {"http0123456789",
                       "h t t p o o n e t w o t h r e e f o u r f i v e s i x s e v e n e i g h t "
                       "n i n e"},
                  });
}

TEST(Electronic, SpellsEverythingElseLetterByLetter) {
  // Characters without a name here, such as ; ? and @, stand for themselves between blanks. An
  // empty token has no first character to test, so the IndexError leaves the verbaliser instead of
  // becoming a failed reading.
  expect_readings(verbalisers::electronic,
                  {
                      {"HTTP:", "h t t p c o l o n"},  // the "http" test counts letter case
                      {"htt", "h t t"},
                      {":::", "c o l o n c o l o n c o l o n"},
                      {"X.1", "x dot o n e"},
                      {"x/y:z", "x s l a s h y c o l o n z"},
                      {"x;y", "x ; y"},
                      {"x_y(1)",
                       "x u n d e r s c o r e y o p e n i n g p a r e n t h e s i s o "
                       "n e c l o s i n g p a r e n t h e s i s"},
                      {"a?b", "a ? b"},
                      {"x!#,_-9",
                       "x e x c l a m a t i o n m a r k h a s h c o m m a u n d e r s "
                       "c o r e d a s h n i n e"},
                      {"0123456789",
                       "o o n e t w o t h r e e f o u r f i v e s i x s e v e n e i g h t n i n e"},
                      {"a b", "a   b"},  // the blank is a character of its own
                      {"info@example.org", "i n f o @ e x a m p l e dot o r g"},
                      {"www.x.com", "w w w dot x dot c o m"},
                      {"İ", "i̇"},     // lower-casing after spacing: no blank inside "i̇"
                      {"ΑΣ", "α σ"},  // a spaced sigma is never final
                      {"", "!IndexError"},
                  });
}

// Each token is read on its own, so the pair of colons keeps its special reading next to a token
// that is spelt.
TEST(Electronic, ReadsEachTokenOfAListInOrder) {
  const Entries entries = verbalisers::electronic({"::", "x;y"});
  // The size check must be the fatal kind, since the lines below index into the entries.
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0], Entry::Text("::"));
  EXPECT_EQ(entries[1], Entry::Text("x ; y"));
  // An empty list gives no entries and does not throw, unlike a list that holds an empty token.
  EXPECT_TRUE(verbalisers::electronic({}).empty());
}

// Each letter or digit gives one word and each other character gives one sil, so a--b has two
// pauses in a row. Zero is always o, and numbers are never grouped: 10 is one o.
TEST(Telephone, ReadsEachCharacterAsAWordOrAPause) {
  // Pauses before the first word are dropped but those after the last are kept: " 12 " gives "one
  // two sil", and --- gives an empty reading. In (555) 123-4567 the closing parenthesis and the
  // blank each add a sil.
  expect_readings(verbalisers::telephone,
                  {
                      {"555-1234", "five five five sil one two three four"},
                      {"(555) 123-4567",
                       "five five five sil sil one two three sil four five six "
                       "seven"},
                      {"1-800-HELP", "one sil eight o o sil h e l p"},
                      {"+44 20 7946 0958",
                       "four four sil two o sil seven nine four six sil o "
                       "nine five eight"},
                      {"1.800.555.0199",
                       "one sil eight o o sil five five five sil o one nine "
                       "nine"},
                      {"Ext.12", "e x t sil one two"},
                      {"123-", "one two three sil"},
                      {" 12 ", "one two sil"},
                      {"a--b", "a sil sil b"},
                      {"911", "nine one one"},
                      {"0", "o"},
                      {"10", "one o"},
                      {"A1", "a one"},
                      {"café", "c a f sil"},  // an accented letter is a separator
                      {"x²", "x sil"},        // a superscript is no decimal digit
                      {"٣٤", "three four"},   // Arabic-Indic digits
                      {"１２", "one two"},    // full-width digits
                      {"İ5", "i sil five"},   // lower-cased to "i" and a combining dot
                      {"---", ""},
                      {"", ""},
                  });
}

// The pause for the hyphen in a-1 stays inside that token's reading; no sil is put between tokens.
TEST(Telephone, ReadsEachTokenOfAListInOrder) {
  const Entries entries = verbalisers::telephone({"0", "a-1"});
  // Stops the test here on a wrong count, before entries[1] is touched.
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0], Entry::Text("o"));
  EXPECT_EQ(entries[1], Entry::Text("a sil one"));
  EXPECT_TRUE(verbalisers::telephone({}).empty());
}

}  // namespace
}  // namespace verbalist
