// A group of made-up sentences: the maker of its tokens and the sentence frames they stand in.
// A frame is a line of blank-separated words: {SLOT} (or the class label in braces) stands for
// a made-up token, {CITY}, {YEAR}, {NUM}, {ROMAN}, {NAME}, {STAMP}, {PRODUCT} and {PKG} for
// filler words, "[a|b c]" for one of its choices, and "word/CLASS" gives a fixed word a class
// other than PLAIN.
#pragma once

#include <span>
#include <string_view>

#include "verbalist/trainer/synthetic_tokens.h"

namespace verbalist::trainer::synthetic {

struct ClassFrames {
  std::string_view label;
  Pieces (*make)(Random&);
  std::span<const std::string_view> frames;
  // Whether a quarter of the sentences stand in frames that say nothing about the class. Not
  // for tokens whose class only the words around them tell («3/20» a date or a fraction).
  bool neutral = true;
};

// The groups of software documentation, changelogs, manual pages and calendar files
// (documentation_frames.cc).
std::span<const ClassFrames> documentation_frames();

}  // namespace verbalist::trainer::synthetic
