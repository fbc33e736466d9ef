// Tested by cleanup_test.cc.
#include "wordsplit/cleanup.h"

#include "text/regex/regex.h"
#include "text/unicode/pystr.h"

namespace wordsplit {

std::string cleanup(std::string_view joined) {
  // A capital gets a blank before it unless white space, a capital or "-" stands there.
  static const text::Regex kCapital{R"(([^\sA-Z\-])([A-Z]))"};
  static const text::Regex kBlanksBeforeMark{R"( *([\.\?\!\,]))"};
  static const text::Regex kBlanksAroundApostrophe{R"( *([\']) *)"};
  static const text::Regex kWhiteSpaceAfterLineFeed{"\n\\s*"};
  static const text::Regex kBlankBeforeHyphen{R"(([A-Za-z0-9]) (\-[A-Za-z0-9]))"};
  static const text::Regex kBlankBeforePercent{R"(([A-Za-z0-9]) %)"};
  static const text::Regex kFinalMiddleDot{"·$"};
  static const text::Regex kDoctor{R"(\bDr\. *\b)"};

  std::string s = kCapital.sub(joined, R"(\1 \2)");
  s = text::replace_all(s, "  ", " ");  // one pass: a run of blanks is halved, not collapsed
  s = kBlanksBeforeMark.sub(s, R"(\1)");
  s = kBlanksAroundApostrophe.sub(s, R"(\1)");
  s = kWhiteSpaceAfterLineFeed.sub(s, "\n");
  s = kBlankBeforeHyphen.sub(s, R"(\1\2)");
  s = kBlankBeforePercent.sub(s, R"(\1%)");
  s = kFinalMiddleDot.sub(s, ".");
  s = kDoctor.sub(s, "Dr.");
  return std::string(text::strip(s));
}

}  // namespace wordsplit
