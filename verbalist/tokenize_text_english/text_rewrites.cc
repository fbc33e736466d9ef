// The rewrites that are one pattern, or a few passes of patterns, replaced by fixed text; the
// two that give a comma for a mark between non-digits are scanned by hand. The lookbehinds
// are single characters, so none of them fires at the very start of the line.
// Tested by tests/verbalist/rewrites/text_rewrites_test.cc.
#include "verbalist/tokenize_text_english/text_rewrites.h"

#include <vector>

#include "text/regex/regex.h"
#include "text/unicode/pystr.h"
#include "text/unicode/utf8.h"
#include "verbalist/tokenize_text_english/replace_in_turn.h"
#include "verbalist/tokens/version_numbers.h"

namespace verbalist {
namespace {

// Every one of `marks` between two non-digits, with the blanks around it, becomes ", ", as
// the pattern "(?<=\D) *[marks] *(?=\D)" rewrites it: where a digit or the line's end
// follows, the last blank is left out of the match, so that a blank is what follows it.
// Written as one scan because a regular expression engine reads a long run of blanks again
// from each of its positions.
std::string marks_between_non_digits_to_commas(std::string_view s, std::string_view marks) {
  const auto is_mark = [marks](char c) { return marks.find(c) != std::string_view::npos; };
  std::string out;
  std::size_t copied = 0;
  std::size_t p = 0;
  bool after_non_digit = false;  // the character before p is no digit; nothing is before 0
  while (p < s.size()) {
    if (after_non_digit) {
      std::size_t mark = p;
      while (mark < s.size() && s[mark] == ' ') ++mark;
      if (mark < s.size() && is_mark(s[mark])) {
        std::size_t end = mark + 1;
        while (end < s.size() && s[end] == ' ') ++end;
        std::size_t after = end;
        bool matched = end < s.size() && !text::is_decimal(text::next_code_point(s, after));
        if (!matched && end > mark + 1) {
          --end;
          matched = true;
        }
        if (matched) {
          out.append(s.substr(copied, p - copied));
          out += ", ";
          p = copied = end;
          continue;  // the match ends in a blank or the mark: still after a non-digit
        }
      }
      if (mark > p) {  // a start further inside the blanks would fail the same way
        p = mark;
        continue;
      }
    }
    std::size_t next = p;
    after_non_digit = !text::is_decimal(text::next_code_point(s, next));
    p = next;
  }
  out.append(s.substr(copied));
  return out;
}

// The hyphen that starts the revision of a version («9.0.2-1», «2:1.8.4-2») is no range and no
// dash between words: it waits behind a stand-in while the dashes are rewritten. The stand-in is
// a digit of another script, so that to the patterns, which take only ASCII digits for the
// ends of a range, it stands as the hyphen did: neither end of a range nor a mark between
// non-digits.
class RevisionHyphensSetAside {
 public:
  explicit RevisionHyphensSetAside(std::string_view line) : line_(line) {
    if (line.find(kStandIn) != std::string_view::npos) return;  // it could not be told apart
    const std::vector<std::size_t> hyphens = revision_hyphens(line);
    for (auto it = hyphens.rbegin(); it != hyphens.rend(); ++it) line_.replace(*it, 1, kStandIn);
    set_aside_ = !hyphens.empty();
  }

  const std::string& line() const { return line_; }
  std::string put_back(std::string rewritten) const {
    return set_aside_ ? text::replace_all(rewritten, kStandIn, "-") : rewritten;
  }

 private:
  static constexpr std::string_view kStandIn = "\u0660";  // ARABIC-INDIC DIGIT ZERO
  std::string line_;
  bool set_aside_ = false;
};

}  // namespace

// A colon with the blanks around it between two non-digits: «Note: this» -> «Note, this».
std::string replace_colons(std::string_view line) {
  return marks_between_non_digits_to_commas(line, ":");
}

// «and/or» -> «and or»; a fraction keeps its slash.
std::string fix_slashes(std::string_view line) {
  static const text::Regex kSlash{R"((?<=\D)/(?=\D))"};
  return kSlash.sub(line, " ");
}

// «3x4» -> «3 by 4».
std::string fix_x(std::string_view line) {
  static const text::Regex kTimes{R"((?<=\d) *[xX] *(?=\d))"};
  return kTimes.sub(line, " by ");
}

// «8*7» -> «8 times 7»: read as one number, the second factor was lost («eight's»).
std::string fix_products(std::string_view line) {
  static const text::Regex kProduct{R"((?<=\d) *\* *(?=\d))"};
  return kProduct.sub(line, " times ");
}

// «5pm» -> «5 P.M.». Only all-small or all-capital forms are read, and only as a whole word:
// «3 amps» and «5 among» keep their words.
std::string fix_AM_PM(std::string_view line) {
  static const text::Regex kAm{R"((?<=\d) *am(?!\w))"};
  static const text::Regex kAmCapital{R"((?<=\d) *AM(?!\w))"};
  static const text::Regex kPm{R"((?<=\d) *pm(?!\w))"};
  static const text::Regex kPmCapital{R"((?<=\d) *PM(?!\w))"};
  std::string out = kAm.sub(line, " A.M.");
  out = kAmCapital.sub(out, " A.M.");
  out = kPm.sub(out, " P.M.");
  return kPmCapital.sub(out, " P.M.");
}

// Citation marks such as «[12]» and «[]» become one blank.
std::string delete_citations(std::string_view line) {
  static const text::Regex kCitation{R"(\[\d*\])"};
  return kCitation.sub(line, " ");
}

// «3-D» -> «3 d», «2D» -> «2 d».
std::string fix_2_d_3_d(std::string_view line) {
  static const text::Regex kDimension{R"((?<=\d) *-? *[dD])"};
  return kDimension.sub(line, " d");
}

// «5k» -> «5 k», so that the magnitude letter stands as a word of its own.
std::string fix_k_thousand(std::string_view line) {
  static const text::Regex kThousand{R"((?<=\d)[kK])"};
  return kThousand.sub(line, " k");
}

// «#1» -> «number 1», «#tag» -> «hashtag tag», «C#» -> «C sharp».
std::string fix_hashtag(std::string_view line) {
  static const text::Regex kNumberSign{R"(# *(?=\d))"};
  static const text::Regex kHashtag{R"(# *(?=[a-zA-Z]))"};
  static const text::Regex kSharp{R"((?<=[abcdefgABCDEFG]) ?#)"};
  std::string out = kNumberSign.sub(line, "number ");
  out = kHashtag.sub(out, "hashtag ");
  return kSharp.sub(out, " sharp");
}

// A comma between two non-digits gets a blank after it; «1,000» keeps its comma.
std::string fix_comma_and_letters(std::string_view line) {
  static const text::Regex kComma{R"((?<=\D),(?=\D))"};
  return kComma.sub(line, ", ");
}

// «ages 5-10 years» -> «ages 5 to 10 years»; any other dash or tilde between non-digits
// becomes a comma («well-known» -> «well, known»). No dash, digit or blank may stand on either
// side of a range, so a run of three numbers stays as written; the line's ends are sides like
// any other («1812-1882» alone, or at the end of «THE BOY, 1727-1741», is a range too). Every
// occurrence of a found range is rewritten, not only the found one. The revision of a version
// keeps its hyphen.
std::string fix_dash_and_tilde_btwn_two_nums(std::string_view line) {
  static const text::Regex kRange{R"((?<![-\d\s]) *[0-9]+ *[-~] *[0-9]+ *(?![-\d\s]))"};
  static const text::Regex kRangeMark{R"( *[-~] *)"};
  const RevisionHyphensSetAside aside(line);
  const std::string out =
      replace_in_turn(aside.line(), kRange.findall(aside.line()),  // btwn_2_nums_dash
                      [](const std::string& range) { return kRangeMark.sub(range, " to "); });
  return aside.put_back(marks_between_non_digits_to_commas(out, "-~"));
}

}  // namespace verbalist
