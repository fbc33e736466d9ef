// Labeled sentences made up for the classes that are rare in the recorded data: times,
// addresses, fractions, telephone numbers, money, digit strings, web addresses, decimals,
// measures and dates written in figures; and for the written forms of other genres than the
// recorded data (dates with ordinal days, counts with thousands separators, words joined by
// dashes or hyphens, version numbers and identifiers, headings in capitals). Each made-up token
// stands in a sentence frame where such a token is natural.
#pragma once

#include <cstdint>
#include <vector>

#include "verbalist/trainer/labeled_sentences.h"

namespace verbalist::trainer {

// The classes the generator writes sentences for, as class numbers.
std::vector<int> synthetic_classes();

// `per_class` sentences for each of synthetic_classes(), one class after the other; the same
// seed always gives the same sentences. Tokens take the forms the tokenizer hands on: blanks
// only inside grouped amounts of money, and a trailing comma or full stop sometimes left on
// the word before it.
std::vector<LabeledSentence> synthetic_sentences(int per_class, std::uint64_t seed);

}  // namespace verbalist::trainer
