// The spelling table: its size, its shape and the lookups the plain verbaliser relies on.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "verbalist/en_normalize_funcs/wordpairs.h"

namespace verbalist {
namespace {

TEST(Wordpairs, HoldsEachBritishFormOnce) {
  // The exact size is pinned, so adding or removing a pair means changing this number too.
  ASSERT_EQ(wordpairs().size(), 1732u);
  std::set<std::string_view> british;
  std::map<std::string_view, int> american;
  for (const auto& pair : wordpairs()) {
    // insert() reports false for a form already seen. A repeated British form would make its
    // look-up ambiguous.
    EXPECT_TRUE(british.insert(pair.british).second) << pair.british;
    ++american[pair.american];
  }
  // Fourteen American forms are shared by two British ones, so the table cannot simply be turned
  // round to look up the British form.
  std::set<std::string_view> twice;
  for (const auto& [form, count] : american) {
    EXPECT_LE(count, 2) << form;
    if (count == 2) twice.insert(form);
  }
  EXPECT_EQ(twice, (std::set<std::string_view>{
                       "anesthetize", "anesthetized", "anesthetizes", "anesthetizing", "snowplow",
                       "tranquility", "tranquilize", "tranquilized", "tranquilizer",
                       "tranquilizers", "tranquilizes", "tranquilizing", "yogurt", "yogurts"}));
  EXPECT_EQ(wordpairs().front().british, "accessorise");
  EXPECT_EQ(wordpairs().back().american, "yogurts");
}

// The expected values are the stored ones, taken as they stand. Punctuation and blanks belong to
// the key: "disc," and "catalogue " are entries of their own.
TEST(Wordpairs, GivesTheStoredAmericanForm) {
  constexpr std::pair<std::string_view, std::string_view> kPairs[] = {
      {"colour", "color"},
      {"analyse", "analyze"},
      {"centre", "center"},
      {"travelled", "traveled"},
      {"enrol", "enroll"},
      {"grey", "gray"},
      {"programme", "program"},
      {"pummelled", "pummel"},
      {"pummelling", "pummeled"},
      {"snowploughs", "snowplow"},
      {"tranquilly", "tranquility"},
      {"storeys", "stories"},
      {"gauge", "gage"},
      {"buses", "busses"},
      {"flyer/flier", "flier/flyer"},
      {"disc,", "disk,"},
      {"catalogue.", "catalog."},
      {"catalogue ", "catalog "},
      {"theatre", "theater"},
      {"anaesthetise", "anesthetize"},
      {"centred", "centered"},
      {"fulfilment", "fulfillment"},
  };
  for (const auto& [british, american] : kPairs)
    EXPECT_EQ(american_form(british), american) << british;
}

// The look-up index is built apart from the table: each pair must be found through it.
TEST(Wordpairs, FindsEveryPairOfTheTable) {
  // This works because no British form occurs twice; with a repeat, one of the two pairs could not
  // be found.
  for (const auto& pair : wordpairs())
    EXPECT_EQ(american_form(pair.british), pair.american) << pair.british;
}

// The look-up neither trims nor folds case. "Colour" is not found here, so the plain verbaliser,
// which reads it as "color", has to lower the token first. An American form such as "color" is no
// key, and a miss gives nullopt, not the word itself.
TEST(Wordpairs, MatchesTheExactBritishFormOnly) {
  for (const std::string_view form :
       {"disc", "catalogue", "color", "Colour", "colours ", "", "a", "zzz", "yoghurtss"})
    EXPECT_EQ(american_form(form), std::nullopt) << form;
}

}  // namespace
}  // namespace verbalist
