// text::Regex against Python's re: every row runs through both, Python as a subprocess
// (regex_oracle.py), and the two results must read the same. A few API details Python
// cannot show (byte offsets of unmatched groups, error kinds) are checked directly.
#include "text/regex/regex.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "tests/text/unicode/python_oracle.h"
#include "text/errors.h"
#include "text/unicode/utf8.h"

namespace {

using namespace std::string_view_literals;
using text::Regex;

// IGNORECASE is the one flag the tables use; python_results sends it as "i" and run_cpp passes the
// same bits to the Regex constructor.
constexpr unsigned kI = Regex::kIgnoreCase;

// One row of a table. Rows are filled by position, so a row that needs a later field must spell
// out those before it: {"sub", "a", "aaaa", "b", 0, 2} gives no flags but a count of 2. Which
// fields are read depends on op, as run_cpp shows.
struct Case {
  // search match fullmatch finditer findall sub subfn split escape; ranges: the code points
  // a one-character pattern matches, over every code point (the subject is unused)
  std::string_view op;
  // Written in Python's syntax and handed unchanged to both sides. The escape rows leave it empty,
  // since they never build a Regex.
  std::string_view pattern;
  // A view made from a plain literal ends at the first NUL, so rows whose subject holds a NUL
  // write it with the sv suffix, which keeps the full length.
  std::string_view subject;
  std::string_view argument = {};  // the replacement template of sub
  unsigned flags = 0;
  // As a count, 0 means no limit, as in Python's re.sub, so rows that leave it out replace every
  // match.
  std::size_t number = 0;  // byte offset for search/match, count for sub/subfn
};

// The patterns the programs use, on the texts they meet.
constexpr Case kProgramPatterns[] = {
    {"sub", R"((?<=\D) *: *(?=\D))", "a : b 12:30 x:y :z", ":"},
    {"sub", R"((?<=\D)/(?=\D))", "a/b 1/2 a/2 /x", " / "},
    {"sub", R"((?<=\d) *[xX] *(?=\d))", "3 x 4 5X6 ٣x٤ ax4", " by "},
    {"sub", R"((?<=\d) *am|AM|pm|PM)", "10 am 5AM x am", " a m"},
    {"sub", R"((?<=\d) *-? *[dD])", "3-D 3 d 2D", " d"},
    {"sub", R"((?<=\d)[kK])", "5k 10K k", "000"},
    {"sub", R"((?<=[abcdefgABCDEFG]) ?#)", "C# a # h#", " sharp"},
    {"sub", R"((\W+?)\1+)", "wow!!!! ... -- e\u0301\u0301 ?!?!", R"(\1)"},
    {"sub", R"((\W+?)\1+)", "a\u00a0\u00a0b \U0001F600\U0001F600", R"(\1)"},
    {"sub", R"(\[\d*\])", "cited[12] here[] not[a] [٣]", ""},
    {"sub", R"(# *(?=\d))", "# 1 #2 #a", "number "},
    {"findall", R"(-?\d+\.*\d*)", "-3.5km 10..2 ٣.٤ 7. x-"},
    {"findall", R"(\w?[%&+=][^\w]?)", "a%b 5& +x =é ²=!"},
    {"findall", R"([\w\s]?[()][^\w]?)", "f(x) (a) ( ) é(!"},
    {"findall", R"(,[^\w\s])", "a,! b,c d, ,_ ,\u0301"},
    {"sub", R"([^\w\s])", "¡Hola, señor! ²½ e\u0301 a\u3000b", ""},
    {"sub", R"(\bmrs\.)", "Mrs. MRS. mrs.x amrs. MRſ. mrs", "missus", kI},
    {"sub", R"(\bB\.A\b)", "B.A b.a B.AX", "bachelor", kI},
    {"sub", R"(\ba\.i\b)", "a.i A.I A.İ a.ı", "ai", kI},
    {"finditer", R"(\b(?=[MDCLXVI]+\b)M{0,4}(CM|CD|D?C{0,3})(XC|XL|L?X{0,3})(IX|IV|V?I{0,3})\b)",
     "I DID READ CHAPTER IX"},
    {"findall", R"(\b(?=[MDCLXVI]+\b)M{0,4}(CM|CD|D?C{0,3})(XC|XL|L?X{0,3})(IX|IV|V?I{0,3})\b)",
     "I DID READ CHAPTER IX"},
    {"split", R"((\d+))", "ab12cd٣٤5"},
    {"split", R"((\d+))", "12ab34"},
    {"sub", R"((?<=[^-\d\s]) *[0-9]+ *[-~] *[0-9]+ *(?=[^-\d\s]))", "a 1-2 b x3~4y -5-6-", " to "},
    {"sub", R"((?<=\D) *[-~] *(?=\D))", "a - b 1-2 x~y", " "},
    {"sub", R"((?<=\D),(?=\D))", "a,b 1,2 a,1 ,x", ", "},
    {"sub", R"(([^\sA-Z\-])([A-Z]))", "aBC xY-Z é\u00c9", R"(\1 \2)"},
    {"findall", R"([ΑΒΓΔα-ω]+)", "ΑΒ αβγ ΓΔ ω ς"},
    {"search", R"(μ(?!\w))", "5μ 6μm"},
};

// Every code point against Python's classes and case equivalences.
constexpr Case kCodePoints[] = {
    {"ranges", R"(\w)", ""},         {"ranges", R"(\d)", ""},
    {"ranges", R"(\s)", ""},         {"ranges", R"([^\W\d])", ""},
    {"ranges", R"([^\w\s])", ""},    {"ranges", "[a-z]", "", "", kI},
    {"ranges", "[α-ω]", "", "", kI}, {"ranges", "[а-я]", "", "", kI},
    {"ranges", "[µåǆ]", "", "", kI},
};

// Python's \w \d \s and their complements, alone and inside classes.
constexpr Case kClasses[] = {
    // letters of other scripts, digits of other scripts, ², ½, CJK numerals, non-BMP letters
    // and digits are \w; combining marks, emoji and U+180E/U+200B are not.
    {"findall", R"(\w+)",
     "naïve Ωμέγα 中文 ٣٤ ²½ 三 𝐀𝐁 𝟘𝟙 e\u0301x \U0001F600 a\u180eb a\u200bb _x"},
    {"findall", R"(\W)", "a\u0301\u0903_\u203f.\U0001F600\u180e\u200b"},
    {"findall", R"(\d+)", "12 ٣٤ ۵ ߁ ²³ ½ 𝟘𝟙 三 ①"},
    {"findall", R"(\D+)", "a1²٣b"},
    // each of Python's 29 white-space characters, and two that are not
    {"findall", R"(\s)",
     "\t\n\v\f\r\x1c\x1d\x1e\x1f \u0085\u00a0\u1680\u2000\u2001\u2002\u2003\u2004\u2005\u2006"
     "\u2007\u2008\u2009\u200a\u2028\u2029\u202f\u205f\u3000\u180e\u200b\ufeff"},
    {"findall", R"(\S+)",
     "a\u180eb\u200bc\u3000d\x1c"
     "e"},
    {"findall", R"([\w\s]+)", "ab c\u3000d!e\u0301f"},
    {"findall", R"([^\w\s]+)", "ab, c\u3000d!?e\u0301f\u200b"},
    {"findall", R"([\W\d]+)", "ab12 ,c\u0301٣"},
    {"findall", R"([^\W\d]+)", "ab12 ,c\u0301٣_"},
    {"findall", R"([\S\n]+)", "a b\nc\u3000d"},
    {"findall", R"([^\S\n]+)", "a \t\nb\u3000 c"},
    {"findall", R"([\W\S]+)", "a b"},   // every character
    {"findall", R"([^\W\S]+)", "a b"},  // no character
    {"findall", R"([.\-\]\\[]+)", R"(a.-]\[b)"},
    {"findall", R"([]a]+|[^]b]+)", "]a]bc"},
    {"findall", R"([[:alpha:]]+)", "[:al]x"},  // no POSIX classes in Python
    {"findall", R"(.)", "a\U0001F600é\n"},     // "." is one code point and never "\n"
};

// \b and \B over Python's \w.
constexpr Case kBoundaries[] = {
    {"finditer", R"(\b)", "ab cd"},
    {"finditer", R"(\b)", ""},
    {"finditer", R"(\B)", ""},
    {"finditer", R"(\B)", "ab c"},
    {"sub", R"(\b)", "e\u0301t ²x 中文 _a \U0001F600z", "|"},
    {"sub", R"(\B)", "e\u0301t ²x", "|"},
    {"findall", R"(\b\w+\b)", "naïve café e\u0301 ٣٤"},
    {"search", R"(\bb)", "ab b", "", 0, 1},  // the lookbehind sees before the start offset
};

// IGNORECASE: Python's extra equivalences for i, k, s; exact digits and apostrophes.
constexpr Case kIgnoreCase[] = {
    {"findall", "i", "iIİıjĲ", "", kI},
    {"findall", "I", "iIİı", "", kI},
    {"findall", "İ", "iIİı", "", kI},
    {"findall", "ı", "iIİı", "", kI},
    {"findall", R"(\u0130)", "iIİı", "", kI},
    {"findall", "k", "kKKκ", "", kI},
    {"findall", "K", "kKK", "", kI},
    {"findall", "s", "sSſß", "", kI},
    {"findall", "ſ", "sSſ", "", kI},
    {"findall", "µ", "µμΜ", "", kI},
    {"findall", "σ", "σςΣ", "", kI},
    {"findall", "å", "åÅÅ", "", kI},
    {"findall", "[a-z]+", "HiİıKſ", "", kI},
    {"findall", "[h-j]", "İı", "", kI},
    {"findall", "[^i]", "iIİıx", "", kI},
    {"findall", R"([^\Wi])", "iIİıx!", "", kI},
    {"findall", R"([\u0100-\u0140])", "iIx", "", kI},
    {"findall", "1'", "1' ١' 1’", "", kI},
    {"findall", "(?i)i", "İı"},
    {"findall", R"((?P<digit>\d)i)", "1I 2ı", "", kI},
    {"findall", "i", "İı"},                         // without the flag
    {"findall", "\u0390", "\u0390\u1fd3", "", kI},  // equal in Python, not folded in Unicode 14
    {"findall", "\u03b0", "\u03b0\u1fe3", "", kI},
    {"findall", "\ufb05", "\ufb05\ufb06", "", kI},
    {"findall", "[\u0390]", "\u1fd3", "", kI},
    {"findall", "\u0345", "\u0345\u03b9\u0399\u1fbe", "", kI},
    {"findall", "\u01c5", "\u01c4\u01c5\u01c6", "", kI},
    {"findall", "(a)\\1", "aA Aa", "", kI},
};

// Anchors, offsets and the three single-match operations.
constexpr Case kAnchors[] = {
    {"sub", "a·$", "a·\n", "a.", 0},
    {"sub", "a·$", "a·\n\n", "a."},
    {"finditer", "$", "a\n"},
    {"finditer", R"(\Z)", "a\n"},
    {"search", R"(a\Z)", "a\n"},
    {"search", "^b", "ab", "", 0, 1},
    {"match", "b", "ab", "", 0, 1},
    {"match", "b", "abc"},
    {"match", R"((?<=a)b)", "ab", "", 0, 1},
    {"search", "é", "aé", "", 0, 3},  // an offset past the end
    {"fullmatch", "a|ab", "ab"},
    {"fullmatch", "a+?", "aaa"},
    {"fullmatch", "a", "a\n"},
    {"fullmatch", "", ""},
    {"search", "(a)|(b)", "b"},
    {"match", "(?:(a)|b)+", "ab"},
};

// Global operations: non-overlapping, left to right, Python 3.7's empty-match rule.
constexpr Case kGlobal[] = {
    {"findall", "aa", "aaaaa"},
    {"findall", "x*", "axxb"},
    {"sub", "x*", "abxd", "-"},
    {"sub", "", "abc", "-"},
    {"sub", "", "", "-"},
    {"sub", "(?=b)|b", "abb", "-"},
    {"findall", "a|", "baac"},
    {"finditer", R"(\w*)", "ab é\u0301"},
    {"sub", "a", "aaaa", "b", 0, 2},
    {"sub", "x*", "abc", "-", 0, 2},
    {"subfn", R"(\d+)", "a1b22c333", "", 0, 0},
    {"subfn", "x*", "axb", "", 0, 0},
    {"subfn", R"(\d)", "123", "", 0, 2},
    {"findall", R"((a)(b)?)", "aab"},
    {"findall", R"((a)|(b))", "ab"},
    {"findall", R"(a(b)?)", "aab"},
    {"findall", R"(((a)b)c)", "abcabc"},
    {"findall", R"((?:a)(?:b))", "abab"},
};

// A pattern that can match nothing splits at its empty matches too. For "x*" on "axbc" Python cuts
// at 0, at the x, right after it, and before and after c, which gives the pieces "", "a", "", "b",
// "c", "" and the line "|a||b|c|".
constexpr Case kSplit[] = {
    {"split", ",", "a,b,,c,"},
    {"split", ",", ""},
    {"split", ",", ","},
    {"split", "(,)|(;)", "a,b;c"},
    {"split", "x*", "axbc"},
    {"split", R"(\b)", "a b"},
    {"split", "", "abc"},
    {"split", R"((\d)?-)", "a-b1-c"},
    {"split", R"(\s+)", " a\u3000b\u200bc\u00a0"},
};

// Replacement templates.
constexpr Case kTemplates[] = {
    {"sub", R"((a)(b)?)", "xaby a", R"([\1|\2])"},
    {"sub", R"((?P<w>a)(b)?)", "xaby", R"(\g<w>\g<2>\g<0>\g<1>)"},
    {"sub", R"((a))", "a", R"(\n\t\\\&\"\0\01\101\08\a\f\v\r\b)"},
    {"sub", R"((a)(b)(c)(d)(e)(f)(g)(h)(i)(j)(k))", "abcdefghijk", R"(\11\10\1\g<11>0)"},
    {"sub", R"((a)(b)(c)(d)(e)(f)(g)(h)(i))", "abcdefghi", R"(\9\g<9>)"},
    {"sub", "a", "a", "é\U0001F600"},
    {"sub", R"((a))", "a", R"(\2)"},
    {"sub", R"((a))", "a", R"(\g<2>)"},
    {"sub", R"((a))", "a", R"(\g<x>)"},
    {"sub", R"((a))", "a", R"(\g<1)"},
    {"sub", R"((a))", "a", R"(\g<>)"},
    {"sub", R"((a))", "a", R"(\g<1a>)"},
    {"sub", R"((a))", "a", R"(\q)"},
    {"sub", R"((a))", "a", "\\"},
    {"sub", R"((a))", "a", R"(\400)"},
    {"sub", R"((a))", "a", R"(\377|\0777|\1)"},  // the edge of the octal range
    {"sub", R"((a))", "a", R"(\777)"},
    {"sub", "b", "a", R"(\q)"},  // a bad template fails without a match too
};

// Python escapes and syntax that PCRE2 spells differently, and invalid patterns.
constexpr Case kSyntax[] = {
    {"findall", R"(\u00e9\U0001F600\x41\101\0\t\v)", "é\U0001F600AA\0\t\v"sv},
    {"findall", R"([\u00e9\x41-\x43\v\b\0]+)", "éABC\v\b\0x"sv},
    {"findall", R"([\x00-\x1f])", "a\0b\x1f "sv},  // a range from NUL
    {"search", R"([\x00-\x1f])", "a\0b"sv},
    {"findall", "a{,2}", "aaa"},
    {"findall", "a{,}", "aa b"},
    {"findall", "x{,|x{,a}", "x{, x{,a}"},
    {"findall", "a{2,}", "a aa aaa"},
    {"findall", "a{1", "a{1"},
    {"findall", "x{}", "x{}"},
    {"findall", R"((?P<x>a)(?P=x))", "aaab"},
    {"findall", R"(a(?#comment [x)b)", "ab"},
    {"findall", R"((a)?(?(1)b|c))", "ab c"},
    {"findall", R"((?<!\w)\w+(?=\.))", "ab. cd x.y"},
    {"findall", R"(\.\*\+\?\(\)\[\]\{\}\|\^\$\\\#\ \&\~\-)", R"(.*+?()[]{}|^$\# &~-)"},
    {"findall", R"(\é)", "é"},
    {"search", "a(b", "ab"},
    {"search", "[a", "a"},
    {"search", "*a", "a"},
    {"search", R"((?<=a+)b)", "ab"},
    {"search", R"(\u12)", "a"},
    {"search", R"(\x4)", "a"},
    {"search", R"([\u12])", "a"},
    {"search", R"(\400)", "a"},
    {"search", R"([\400])", "a"},
    {"search", R"(\777)", "a"},
    {"findall", R"(\377|[\377]|\0777|[\0777])", "\u00ff?7?"},  // the edge of the range
    {"search", R"(\1)", "a"},
    {"search", R"((a)\2)", "aa"},
    {"search", "a\\", "a"},
    {"search", "(?P<1>a)", "a"},
    {"escape", "", "a.b*c d\te-f_g é#&~"},
    {"escape", "",
     R"(()[]{}?*+-|^$\.&~# )"
     "\t\n\r\v\f!\"%',/:;<=>@`"},
};

// The bodies of named groups are Python syntax too, translated like the rest of the pattern.
constexpr Case kNamedGroups[] = {
    {"search", R"((?P<n>x{,2}))", "xx"},
    {"search", R"((?P<n>a\Z))", "a\n"},
    {"findall", R"((?P<n>\d\x41\0)+)", "٣A\0 1A"sv},
    {"findall", R"((?P<outer>a(?P<inner>b{,}))(?P=inner))", "abb abbbb a"},
    {"sub", R"((?P<n>[\w\u00e9]+)\Z)", "x é\n", R"(<\g<n>>)"},
};

// Writes each byte that has a meaning in a result line as a backslash and two hex digits, so text
// from a subject can't be mistaken for the structure around it: "a,b" followed by a newline
// becomes a\2cb\0a. Bytes from 0x80 up pass through, so other scripts stay readable in failure
// messages. The oracle has to escape the same set, or equal results would read differently.
std::string escaped(std::string_view s) {
  // The separators that show, joined and run_cpp write between items, and the backslash itself,
  // without which an escape could not be told from literal text.
  static constexpr std::string_view kEscaped = "\\|,;()=";
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  for (char c : s) {
    // Where char is signed, a UTF-8 byte such as 0xc3 is negative: it would pass the test for
    // control characters below and then index kHex out of range.
    const auto u = static_cast<unsigned char>(c);
    if (kEscaped.find(c) != std::string_view::npos || u < 0x20 || u == 0x7f)
      out.append({'\\', kHex[u >> 4], kHex[u & 15]});
    else
      out += c;
  }
  return out;
}

// Writes a match as its groups in order, each as start-end=text in byte offsets. "(a)|(b)" on "b"
// gives 0-1=b,unset,0-1=b. A group that matched the empty string reads 0-0= and so differs from
// one that took no part.
std::string show(const std::optional<text::Match>& m) {
  if (!m) return "None";
  std::string out;
  // Group 0, the whole match, is not included in group_count, hence the inclusive bound.
  for (std::size_t i = 0; i <= m->group_count(); ++i) {
    if (i > 0) out += ',';
    if (!m->matched(i))
      out += "unset";
    else
      out += std::to_string(m->start(i)) + "-" + std::to_string(m->end(i)) + "=" +
             escaped(m->group(i));
  }
  return out;
}

// Puts sep between items only, so an empty list gives an empty string. show_item must escape any
// sep inside an item; the callers here do that through escaped or show.
template <typename Items, typename Show>
std::string joined(const Items& items, std::string_view sep, Show show_item) {
  std::string out;
  for (std::size_t k = 0; k < items.size(); ++k) {
    if (k > 0) out += sep;
    out += show_item(items[k]);
  }
  return out;
}

// Holds the code points in ascending order, which code_point_ranges relies on to merge neighbours.
// It is about 4.4 MB, so it is built once, on first use, and the reference stays good for the rest
// of the run.
const std::string& every_code_point() {
  static const std::string all = [] {
    std::string s;
    for (char32_t c = 0; c < 0x110000; ++c) {
      // Surrogates have no valid UTF-8 form, and Regex throws on a subject that is not valid
      // UTF-8.
      if (c >= 0xD800 && c <= 0xDFFF) continue;
      text::append_utf8(s, c);
    }
    return s;
  }();
  return all;
}

// Reads the first code point of s; the position that next_code_point moves forward is not needed
// here.
char32_t decode(std::string_view s) {
  std::size_t pos = 0;
  return text::next_code_point(s, pos);
}

// Lists what a one-character pattern matches as hexadecimal ranges, so that a class with many
// thousands of members still fits on one line. For \d the result begins 30-39,660-669.
std::string code_point_ranges(const Regex& r) {
  std::vector<std::pair<char32_t, char32_t>> ranges;
  for (const auto& m : r.finditer(every_code_point())) {
    const char32_t c = decode(m.group());
    // Matches arrive in ascending order, so looking at the last range is enough: after 30-38,
    // U+0039 extends it, while U+0660 starts a new one. A range also breaks at the surrogates,
    // because U+E000 does not follow U+D7FF directly.
    if (!ranges.empty() && ranges.back().second + 1 == c)
      ranges.back().second = c;
    else
      ranges.emplace_back(c, c);
  }
  std::string out;
  // The longest entry, ",10ffff-10ffff", takes 14 characters and the terminator, well within the
  // buffer.
  char buffer[32];
  for (const auto& [low, high] : ranges) {
    std::snprintf(buffer, sizeof buffer, "%s%x-%x", out.empty() ? "" : ",",
                  static_cast<unsigned>(low), static_cast<unsigned>(high));
    out += buffer;
  }
  return out;
}

// Text enough for any pattern to have done the work after which it is JIT-compiled.
const std::string& long_text() {
  static const std::string text = [] {
    std::string s;
    while (s.size() < 256 * 1024) s += "On May 5, 2019 the 3 cats: a/b x-y (é٣) ! ";
    return s;
  }();
  return text;
}

// Interpreted and JIT-compiled patterns must answer alike: `warmed` first puts the pattern to
// work on a long text.
std::string run_cpp(const Case& c, bool warmed) {
  // Comes before the Regex is built, because these rows have no pattern to compile or to warm up.
  if (c.op == "escape") return escaped(text::escape(c.subject));
  // An invalid pattern throws here, before any operation runs, and result_or_error turns that into
  // "error".
  const Regex r(c.pattern, c.flags);
  // The matches are thrown away; what counts is the work done by this very object, which then
  // answers the row. A separate Regex would leave r cold.
  if (warmed) r.finditer(long_text());
  if (c.op == "ranges") return code_point_ranges(r);
  if (c.op == "search") return show(r.search(c.subject, c.number));
  if (c.op == "match") return show(r.match(c.subject, c.number));
  if (c.op == "fullmatch") return show(r.fullmatch(c.subject));
  if (c.op == "finditer")
    return joined(r.finditer(c.subject), ";", [](const text::Match& m) { return show(m); });
  if (c.op == "findall") {
    // Python's findall gives plain strings for a pattern with no group or one, and tuples for
    // more. Regex::findall throws for several groups, so those go through findall_groups:
    // "(a)(b)?" on "aab" reads (a,);(a,b), with an empty place for the group that did not match.
    if (r.group_count() <= 1)
      return joined(r.findall(c.subject), ";", [](const std::string& s) { return escaped(s); });
    return joined(r.findall_groups(c.subject), ";", [](const std::vector<std::string>& row) {
      std::string tuple = "(";
      tuple += joined(row, ",", [](const std::string& s) { return escaped(s); });
      return tuple += ")";
    });
  }
  if (c.op == "sub") return escaped(r.sub(c.subject, c.argument, c.number));
  if (c.op == "subfn") {
    // A fixed function stands in for the callable: \d+ on "a1b22c333" gives a<1>b<22>c<333>, so
    // both the number of calls and the text each one received can be read from the result. The
    // oracle must wrap matches in the same way.
    const auto bracket = [](const text::Match& m) { return "<" + std::string(m.group()) + ">"; };
    return escaped(r.sub(c.subject, bracket, c.number));
  }
  // A "|" inside a piece has become \7c by now, so each bare one marks a cut.
  if (c.op == "split")
    return joined(r.split(c.subject), "|", [](const std::string& s) { return escaped(s); });
  // result_or_error does not catch a plain logic_error, so a mistyped op surfaces as an exception
  // in the test and can't agree with an expected "error".
  throw std::logic_error("unknown operation");
}

// Reduces a refused pattern or template to the single word "error". The tables therefore check
// that both sides refuse, not why; the wording and position of messages have a test of their own
// below.
std::string result_or_error(const Case& c, bool warmed) {
  try {
    return run_cpp(c, warmed);
  } catch (const std::invalid_argument&) {
    return "error";
  } catch (const text::IndexError&) {
    // Python raises IndexError for an unknown name in a template such as \g<x>, so this type
    // counts as a refusal as well.
    return "error";
  }
}

// Python's answers to `cases`, one line each; nothing when Python cannot be run.
std::optional<std::vector<std::string>> python_results(const std::vector<Case>& cases) {
  using text_test::to_hex;
  std::vector<std::string> lines;
  for (const auto& c : cases) {
    // One request per line, with six fields divided by tabs. Pattern, subject and argument travel
    // as hex because they may hold tabs, newlines or NULs, which would break the line format. The
    // order of the fields is a contract with the oracle, and kI is the only flag that is passed
    // on.
    lines.push_back(std::string(c.op) + "\t" + ((c.flags & kI) ? "i" : "") + "\t" +
                    to_hex(c.pattern) + "\t" + to_hex(c.subject) + "\t" + to_hex(c.argument) +
                    "\t" + std::to_string(c.number));
  }
  return text_test::run_python(REGEX_ORACLE, lines);
}

// `s` around its first difference from `other`; long results (code point ranges) stay short.
std::string near_difference(const std::string& s, const std::string& other) {
  // Ends at the first differing byte, or at the length of the shorter string when one is a prefix
  // of the other.
  std::size_t d = 0;
  while (d < s.size() && d < other.size() && s[d] == other[d]) ++d;
  // Keeps up to 60 bytes of context before the difference in a window of 120. A difference at byte
  // 100 shows bytes 40 to 159. Since d never exceeds s.size(), neither does from, and substr can't
  // throw.
  const std::size_t from = d > 60 ? d - 60 : 0;
  return (from > 0 ? "..." : "") + s.substr(from, 120) + (from + 120 < s.size() ? "..." : "");
}

// Runs one table through both sides. N is deduced from the array, so a new row needs no count
// changed. The function must return void, because the skip and assert macros in it leave by a bare
// return.
template <std::size_t N>
void expect_same_as_python(const Case (&table)[N], bool warmed = false) {
  const std::vector<Case> cases(std::begin(table), std::end(table));
  // The whole table goes over in one call, so Python is not started again for every row.
  const auto answers = python_results(cases);
  // This returns from the helper only, so a test that calls it for several tables still goes on to
  // the next one.
  if (!answers) GTEST_SKIP() << "Python is not available";
  const std::vector<std::string>& expected = *answers;
  // Fatal, because the loop pairs answers with cases by index and would otherwise read past the
  // end of a short list.
  ASSERT_EQ(expected.size(), cases.size()) << "Python's answers do not match the cases";
  for (std::size_t k = 0; k < N; ++k) {
    const Case& c = cases[k];
    const std::string actual = result_or_error(c, warmed);
    if (actual == expected[k]) continue;
    // A non-fatal failure, so one run reports all the rows that differ.
    ADD_FAILURE() << c.op << " /" << c.pattern << "/" << ((c.flags & kI) ? "i" : "") << " on «"
                  << c.subject << "» arg «" << c.argument << "» " << c.number
                  << "\n  C++:    " << near_difference(actual, expected[k])
                  << "\n  Python: " << near_difference(expected[k], actual);
  }
}

TEST(RegexLikePython, PatternsOfThePrograms) {
  expect_same_as_python(kProgramPatterns);
}
TEST(RegexLikePython, EveryCodePoint) {
  expect_same_as_python(kCodePoints);
}
TEST(RegexLikePython, CharacterClasses) {
  expect_same_as_python(kClasses);
}
TEST(RegexLikePython, WordBoundaries) {
  expect_same_as_python(kBoundaries);
}
TEST(RegexLikePython, IgnoreCase) {
  expect_same_as_python(kIgnoreCase);
}
TEST(RegexLikePython, AnchorsAndOffsets) {
  expect_same_as_python(kAnchors);
}
TEST(RegexLikePython, GlobalOperations) {
  expect_same_as_python(kGlobal);
}
TEST(RegexLikePython, Split) {
  expect_same_as_python(kSplit);
}
TEST(RegexLikePython, ReplacementTemplates) {
  expect_same_as_python(kTemplates);
}
// This table mixes valid and invalid patterns: for the invalid ones the test passes only when both
// sides give "error".
TEST(RegexLikePython, SyntaxAndErrors) {
  expect_same_as_python(kSyntax);
}

TEST(RegexLikePython, NamedGroups) {
  expect_same_as_python(kNamedGroups);
}
// (Every code point is one long subject already.)
TEST(RegexLikePython, AlikeOnceJitCompiled) {
  constexpr bool kWarmed = true;
  expect_same_as_python(kProgramPatterns, kWarmed);
  expect_same_as_python(kClasses, kWarmed);
  expect_same_as_python(kBoundaries, kWarmed);
  expect_same_as_python(kIgnoreCase, kWarmed);
  expect_same_as_python(kAnchors, kWarmed);
  expect_same_as_python(kGlobal, kWarmed);
  expect_same_as_python(kSplit, kWarmed);
  expect_same_as_python(kTemplates, kWarmed);
  expect_same_as_python(kSyntax, kWarmed);
  expect_same_as_python(kNamedGroups, kWarmed);
}

TEST(Regex, UnmatchedGroupsReadAsEmpty) {
  // The Regex is a temporary that is gone after this line, so the Match must not depend on it. The
  // subject is a literal and outlives both.
  const auto m = Regex("(a)|(b)").search("xb");
  ASSERT_TRUE(m);
  EXPECT_FALSE(m->matched(1));
  EXPECT_EQ(m->group(1), "");
  // group(1) alone can't tell an unmatched group from an empty match; matched() and the npos
  // offset can.
  EXPECT_EQ(m->start(1), std::string_view::npos);
  EXPECT_EQ(m->start(2), 1u);
  EXPECT_THROW(m->group(3), text::IndexError);
}

TEST(Regex, InvalidPatternNamesTheMessageAndPosition) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {R"(\d\w(b)", R"(missing closing parenthesis at position 6 in pattern '\d\w(b')"},
      {R"([\w]\u12)", R"(incomplete escape \u12 at position 4 in pattern '[\w]\u12')"},
  };
  for (const auto& [pattern, message] : cases) {
    try {
      Regex r(pattern);
      ADD_FAILURE() << pattern << " compiled";
    } catch (const std::invalid_argument& e) {
      EXPECT_EQ(std::string(e.what()), message);
    }
  }
}

// This is the rule that makes run_cpp choose between findall and findall_groups by the number of
// groups.
TEST(Regex, FindallWithSeveralGroupsNeedsRows) {
  EXPECT_THROW(Regex("(a)(b)").findall("ab"), std::logic_error);
}

TEST(Regex, RejectsInvalidUtf8Subjects) {
  // The literal is in two parts because a hex escape takes every hex digit that follows, and the a
  // would be read as part of it.
  EXPECT_THROW(Regex("a").search("\xff"
                                 "a"),
               std::invalid_argument);
  // The é fills bytes 0 and 1, so offset 1 falls inside a character and is refused although the
  // subject itself is valid.
  EXPECT_THROW(Regex("a").search("éa", 1), std::invalid_argument);
}

// One long run crosses the point where the pattern is JIT-compiled: each piece of the text
// must match as it does alone, and a short search as it did at first.
TEST(Regex, MatchesAlikeBeforeAndAfterJitCompiling) {
  // Starts with a letter and ends with "!", so that in the repeated text none of the patterns
  // below can match across a seam or gain or lose a match there. Changing either end may break the
  // count checked below.
  const std::string piece = "On May 5, 2019 THE team paid $20 for 3 kg: a/b é٣ ١٢ x_y!";
  const std::string_view patterns[] = {R"(\b\d+(?:[.,]\d+)*\b)", R"((?<=\D)/(?=\D))",
                                       R"(\b[A-Z]{2,}\b)", R"([^\w\s]+| *: *)", R"(\s*\w+)"};
  for (const auto pattern : patterns) {
    // The reference answers come from a separate Regex that has seen only this short text, so r
    // below starts without any work done.
    const auto alone = Regex(pattern).finditer(piece);
    std::string text;
    for (int k = 0; k < 4000; ++k) text += piece;
    const Regex r(pattern);
    // Has to run before the long finditer: it records what r answers at first, for comparison with
    // the same search afterwards.
    const auto first = r.search(piece);
    const auto all = r.finditer(text);
    // Also protects the loop: if the piece had no match, all would be empty too, and the division
    // by alone.size() is never reached.
    ASSERT_EQ(all.size(), alone.size() * 4000) << pattern;
    for (std::size_t k = 0; k < all.size(); ++k) {
      const auto& m = alone[k % alone.size()];
      // Match k belongs to copy k / alone.size() of the piece. The first pattern finds five
      // numbers in a piece, so match 7 is the third one, 20, in the second copy, shifted by one
      // piece length.
      const std::size_t shift = k / alone.size() * piece.size();
      ASSERT_EQ(all[k].start(), m.start() + shift) << pattern << " match " << k;
      ASSERT_EQ(all[k].end(), m.end() + shift) << pattern << " match " << k;
    }
    const auto again = r.search(piece);
    // Fatal, so that again is known to hold a match wherever first does when both are
    // dereferenced.
    ASSERT_EQ(first.has_value(), again.has_value()) << pattern;
    if (first) {
      EXPECT_EQ(first->group(), again->group()) << pattern;
    }
  }
}

// The JIT's own stack runs out on long runs of deep backtracking; the interpreter, whose
// stack is on the heap, then finishes the match, before and after JIT compiling alike.
TEST(Regex, DeepBacktrackingOutlastsTheJitStack) {
  // 50000 pairs make 100000 bytes. The lazy group first tries "!", which the "?" after it does not
  // repeat, then settles on "!?", and \1+ takes the other 49999 pairs, so the whole run shrinks to
  // one pair.
  std::string run;
  for (int k = 0; k < 50000; ++k) run += "!?";
  const Regex repeated(R"((\W+?)\1+)");
  EXPECT_EQ(repeated.sub(run, R"(\1)"), "!?");
  // Repeated on purpose with the same object, which by now has the work of the first call behind
  // it.
  EXPECT_EQ(repeated.sub(run, R"(\1)"), "!?");
}

TEST(Regex, MovedRegexKeepsWorking) {
  Regex r("b+");
  Regex moved = std::move(r);
  EXPECT_EQ(moved.sub("abbc", "-"), "a-c");
  // Assigning to a moved-from Regex must give it a working pattern again, independent of the one
  // that moved holds.
  r = Regex("c");
  EXPECT_EQ(r.sub("abbc", "-"), "abb-");
}

}  // namespace
