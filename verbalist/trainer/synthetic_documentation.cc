// Made-up tokens in the written forms of software documentation, changelogs, manual pages and
// calendar files: addresses of every shape, identifiers, version numbers, month/day dates,
// scores, clock times with a point, sums and products, negative numbers, ordinals in capitals,
// decades and lists of years. Each piece carries the class whose verbaliser reads it as a
// listener would say it. Tested through trainer_test.cc and the trainer's scores on held-out
// made-up sentences.
#include <array>
#include <string_view>

#include "text/unicode/pystr.h"
#include "verbalist/trainer/labeled_sentences.h"
#include "verbalist/trainer/synthetic_tokens.h"

namespace verbalist::trainer::synthetic {
namespace {

int cls(std::string_view label) {
  return class_number_of(label);
}

// Letters in no pronounceable order («gnrlsn», «xq»): user names often are.
std::string odd_letters(Random& r) {
  constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyz";
  std::string s;
  for (int n = r.between(2, 8); n > 0; --n) s += kLetters[r.below(26)];
  return s;
}

// Words programmers build names from, beside made-up ones.
constexpr std::array<std::string_view, 40> kCodeWords = {
    "get",    "set",    "new",     "free",        "init",     "read",   "write", "open",
    "close",  "name",   "user",    "path",        "file",     "buffer", "size",  "count",
    "max",    "min",    "ctx",     "key",         "value",    "config", "type",  "lock",
    "list",   "node",   "data",    "publication", "thread",   "state",  "flag",  "mode",
    "handle", "format", "options", "production",  "callback", "error",  "info",  "id"};

std::string code_word(Random& r) {
  return r.chance(75) ? std::string(r.pick(kCodeWords)) : made_up_word(r);
}

// «jroe», «j.r.smith», «memsize2», «frodo_b», «gnarlson»: the part of an e-mail address
// before «@».
std::string user_name(Random& r) {
  constexpr std::array<std::string_view, 3> kMarks = {".", "_", "-"};
  std::string name = r.chance(30) ? odd_letters(r) : made_up_word(r);
  switch (r.below(6)) {
    case 0:
      return std::string(1, name[0]) + "." + made_up_word(r);  // j.smith
    case 1:
      return name + std::to_string(r.between(0, 999));  // memsize2
    case 2:
      return name + std::string(r.pick(kMarks)) + made_up_word(r);  // jane.roe, frodo_b
    case 3:
      return std::string(1, name[0]) + "." + odd_letters(r) + "." + made_up_word(r);
    default:
      return name;
  }
}

// «debian.org», «lists.example.co.uk», «nl.newsbank.com», «BioLib.cz», «videotron.ca». No «.ch»
// or «.fr»: before a full stop the tokenizer takes them for abbreviations. A hyphen only where
// the address stays whole: the tokenizer cuts a bare domain at it.
std::string domain_name(Random& r, bool hyphen) {
  constexpr std::array<std::string_view, 20> kEndings = {
      ".org", ".org", ".com", ".com", ".net", ".co.uk", ".com.au", ".cz", ".ca",    ".de",
      ".io",  ".me",  ".nl",  ".jp",  ".edu", ".gov",   ".be",     ".se", ".co.nz", ".info"};
  constexpr std::array<std::string_view, 8> kHosts = {"www", "lists", "mail", "ftp",
                                                      "nl",  "docs",  "git",  "bugs"};
  std::string name = made_up_word(r);
  switch (r.below(8)) {
    case 0:
      name = capitalized(name) + capitalized(made_up_word(r));  // BioLib, SourceForge
      break;
    case 1:
      name = std::string(r.pick(kHosts)) + "." + name;  // nl.newsbank
      break;
    case 2:
      name = made_up_word(r) + "." + name;  // sub.name
      break;
    case 3:
      name += made_up_word(r);  // opensecrets
      break;
    case 4:
      name += (hyphen ? "-" : "") + made_up_word(r);
      break;
    case 5:
      name = capitalized(name);
      break;
    default:
      break;
  }
  return name + std::string(r.pick(kEndings));
}

// «pthread_setconcurrency», «EVP_PKEY_CTX_new», «getUserName», «MAX_PATH_LEN».
std::string identifier(Random& r) {
  const int words = r.between(2, 4);
  std::string id;
  switch (r.below(4)) {
    case 0:  // snake_case
      for (int i = 0; i < words; ++i) id += (i ? "_" : "") + code_word(r);
      return id;
    case 1:  // camelCase or CamelCase
      id = r.chance(50) ? code_word(r) : capitalized(code_word(r));
      for (int i = 1; i < words; ++i) id += capitalized(code_word(r));
      return id;
    case 2:  // capitals with underscores, the last word at times in lower case
      for (int i = 0; i < words; ++i) id += (i ? "_" : "") + text::upper(code_word(r));
      if (r.chance(50)) id += "_" + code_word(r);
      return id;
    default:  // a library prefix glued to the words: pthread_setconcurrency
      id = std::string(r.chance(50) ? "pthread_" : "x") + code_word(r) + code_word(r);
      return id;
  }
}

// A release number: «10.1», «72.1», «2.4.58», «1.17.x», «0.9.12».
std::string release(Random& r) {
  std::string v = std::to_string(r.between(0, 99)) + "." + std::to_string(r.between(0, 30));
  if (r.chance(50)) v += "." + std::to_string(r.between(0, 99));
  if (r.chance(10)) v += ".x";
  return v;
}

// A package version of a changelog heading: «2:1.8.4-2», «9.0.2-1», «5.3.3-1ubuntu2»,
// «1.2.11.dfsg-2».
std::string package_version(Random& r) {
  constexpr std::array<std::string_view, 6> kRevisionTails = {"",       "",      "",
                                                              "ubuntu", "build", "+deb"};
  std::string v = std::to_string(r.between(0, 20)) + "." + std::to_string(r.between(0, 30)) + "." +
                  std::to_string(r.between(0, 99));
  if (r.chance(30)) v = std::to_string(r.between(1, 3)) + ":" + v;  // the epoch
  if (r.chance(10)) v += ".dfsg";
  v += "-" + std::to_string(r.between(1, 9));
  const std::string tail(r.pick(kRevisionTails));
  if (!tail.empty()) v += tail + std::to_string(r.between(1, 9));
  return v;
}

}  // namespace

Pieces make_person_name(Random& r) {
  constexpr std::array<std::string_view, 16> kFirst = {
      "Jane", "John", "Anna", "Peter", "Maria", "Tomas", "Ines",  "Karl",
      "Yuki", "Omar", "Lena", "Pavel", "Chris", "Ruth",  "Diego", "Mei"};
  Pieces name{{std::string(r.pick(kFirst)), cls("PLAIN")}};
  name.push_back({capitalized(made_up_word(r)), cls("PLAIN")});
  return name;
}

// «Tue, 26 Jan 2021 10:05:25 +0200»: the date of a changelog trailer, as the tokenizer groups
// it; the zone is read digit by digit.
Pieces make_date_stamp(Random& r) {
  constexpr std::array<std::string_view, 7> kDays = {"Mon", "Tue", "Wed", "Thu",
                                                     "Fri", "Sat", "Sun"};
  constexpr std::array<std::string_view, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  const std::string day(r.pick(kDays));
  const std::string date = two_digits(r.between(1, 28)) + " " + std::string(r.pick(kMonths)) + " " +
                           std::to_string(r.between(1995, 2030));
  const std::string hours = two_digits(r.between(0, 23));
  const std::string minutes = two_digits(r.between(0, 59));
  const std::string time = hours + ":" + minutes + ":" + two_digits(r.between(0, 59));
  const std::string sign = r.chance(60) ? "+" : "-";
  const std::string zone = sign + two_digits(r.between(0, 12)) + (r.chance(80) ? "00" : "30");
  return {{day, cls("PLAIN")},
          {",", cls("PUNCT")},
          {date, cls("DATE")},
          {time, cls("TIME")},
          {zone, cls("DIGIT")}};
}

// «MariaDB», «ICU», «Foobar», «GTK».
Pieces make_product_name(Random& r) {
  constexpr std::array<std::string_view, 5> kSuffixes = {"DB", "Kit", "SQL", "OS", "Lib"};
  std::string name = capitalized(made_up_word(r));
  switch (r.below(4)) {
    case 0:
      name += std::string(r.pick(kSuffixes));
      break;
    case 1:
      name = text::upper(made_up_word(r).substr(0, 3));
      break;
    default:
      break;
  }
  return {{name, cls("PLAIN")}};
}

// «libx11», «libglu», «python3-lxml», «xz-utils».
Pieces make_package_name(Random& r) {
  std::string name = made_up_word(r);
  switch (r.below(4)) {
    case 0:
      name = "lib" + name + (r.chance(50) ? std::to_string(r.between(1, 20)) : "");
      break;
    case 1:
      name = "python3-" + name;
      break;
    case 2:
      name += "-" + made_up_word(r);
      break;
    default:
      break;
  }
  return {{name, cls("PLAIN")}};
}

Pieces make_mail_address(Random& r) {
  const std::string address = user_name(r) + "@" + domain_name(r, true);
  if (r.chance(20)) return {{address, cls("ELECTRONIC")}};
  return {{"<", cls("PUNCT")}, {address, cls("ELECTRONIC"), true}, {">", cls("PUNCT"), true}};
}

Pieces make_bare_domain(Random& r) {
  return {{domain_name(r, false), cls("ELECTRONIC")}};
}

Pieces make_identifier(Random& r) {
  const int shape = r.below(10);
  if (shape == 0) return {{"{" + text::upper(code_word(r)) + "}", cls("PLAIN")}};  // {WOMBAT}
  Pieces pieces{{identifier(r), cls("PLAIN")}};
  if (shape <= 3) {  // a manual section: pthread_setconcurrency(3)
    pieces.push_back({"(", cls("PUNCT"), true});
    pieces.push_back({std::to_string(r.between(1, 8)), cls("CARDINAL"), true});
    pieces.push_back({")", cls("PUNCT"), true});
  } else if (shape == 4) {  // a key: production_publication:
    pieces.push_back({":", cls("PUNCT")});
  }
  return pieces;
}

Pieces make_release(Random& r) {
  return {{release(r), cls("DECIMAL")}};
}

Pieces make_package_version(Random& r) {
  return {{package_version(r), cls("DECIMAL")}};
}

// «1.2 million»: a decimal with a magnitude word is a number, never money.
Pieces make_magnitude_decimal(Random& r) {
  constexpr std::array<std::string_view, 4> kMagnitudes = {"million", "billion", "thousand",
                                                           "trillion"};
  const std::string amount = std::to_string(r.between(1, 99)) + "." + digits(r, r.between(1, 2));
  return {{amount + " " + std::string(r.pick(kMagnitudes)), cls("DECIMAL")}};
}

// «98/100», «7/10», «4/5»: a score read as a fraction.
Pieces make_score(Random& r) {
  constexpr std::array<int, 6> kScales = {5, 10, 10, 20, 100, 100};
  const int scale = r.pick(kScales);
  return {{std::to_string(r.between(1, scale)) + "/" + std::to_string(scale), cls("FRACTION")}};
}

// «01/06», «12/25», «3/20»: a month and a day. Without a leading zero the day is past 16, so
// that no common fraction («3/4», «1/8», «5/16») is taken for a date.
Pieces make_month_day(Random& r) {
  const int month = r.between(1, 12);
  if (r.chance(60)) return {{two_digits(month) + "/" + two_digits(r.between(1, 31)), cls("DATE")}};
  return {{std::to_string(month) + "/" + std::to_string(r.between(17, 31)), cls("DATE")}};
}

// «9.00 a.m.», «10.30 p.m.», «7.45pm»: the tokenizer cuts the meridiem off.
Pieces make_point_time(Random& r) {
  constexpr std::array<std::string_view, 6> kMeridiems = {" a.m.", " p.m.", " am",
                                                          " pm",   "pm",    " A.M."};
  constexpr std::array<int, 8> kMinutes = {0, 0, 15, 30, 30, 45, 5, 50};
  const std::string hours = std::to_string(r.between(1, 12));
  const int minutes = r.chance(70) ? r.pick(kMinutes) : r.between(0, 59);
  return {{hours + "." + two_digits(minutes) + std::string(r.pick(kMeridiems)), cls("TIME")}};
}

// The chain cuts «8*7» into «8» «times» «7» and «2+2» into «2» «plus» «2».
Pieces make_arithmetic(Random& r) {
  const std::string left = std::to_string(r.between(1, 20));
  const std::string right = std::to_string(r.between(1, 20));
  return {{left + (r.chance(50) ? "*" : "+") + right, cls("CARDINAL")}};
}

Pieces make_negative_number(Random& r) {
  return {{"-" + std::to_string(r.chance(70) ? 1 : r.between(2, 255)), cls("CARDINAL")}};
}

// «42ND», «22ND», «3RD», «101ST»: ordinals in capitals.
Pieces make_capital_ordinal(Random& r) {
  const int n = r.chance(70) ? r.between(1, 99) : r.between(100, 199);
  const int last = n % 10;
  const bool teen = n % 100 / 10 == 1;
  std::string suffix = "TH";
  if (!teen && last == 1) suffix = "ST";
  if (!teen && last == 2) suffix = "ND";
  if (!teen && last == 3) suffix = "RD";
  return {{std::to_string(n) + suffix, cls("ORDINAL")}};
}

// «60's», «1960's», «80s»: decades.
Pieces make_decade(Random& r) {
  std::string s = std::to_string(r.between(2, 9) * 10);
  if (r.chance(35)) s = std::to_string(r.between(17, 20)) + std::to_string(r.between(0, 9) * 10);
  return {{s + (r.chance(70) ? "'s" : "s"), cls("DATE")}};
}

// «1803, 1825, 1838 and 1847»: years in a list are each a year.
Pieces make_year_list(Random& r) {
  Pieces pieces;
  int year = r.between(1500, 1990);
  for (int left = r.between(2, 5); left > 0; --left) {
    pieces.push_back({std::to_string(year), cls("DATE")});
    if (left > 2) pieces.push_back({",", cls("PUNCT")});
    if (left == 2) pieces.push_back({"and", cls("PLAIN")});
    year += r.between(1, 30);
  }
  return pieces;
}

// «1862--September 22, emancipation announced.», «1914--the war began.»: a year before a double
// dash, and the line it opens.
Pieces make_year_before_dash(Random& r) {
  constexpr std::array<std::string_view, 6> kMonths = {"January", "March",     "May",
                                                       "July",    "September", "November"};
  constexpr std::array<std::string_view, 4> kEvents = {"war ended", "mill burned", "peace came",
                                                       "emancipation announced"};
  Pieces pieces{{std::to_string(r.between(1500, 1990)), cls("DATE")}, {"--", cls("PUNCT"), true}};
  if (r.chance(50)) {
    const std::string month(r.pick(kMonths));
    pieces.push_back({month + " " + std::to_string(r.between(1, 28)), cls("DATE"), true});
    pieces.push_back({",", cls("PUNCT")});
  } else {
    pieces.push_back({"the", cls("PLAIN"), true});
  }
  const std::string_view event = r.pick(kEvents);
  const auto blank = event.find(' ');
  pieces.push_back({std::string(event.substr(0, blank)), cls("PLAIN")});
  pieces.push_back({std::string(event.substr(blank + 1)), cls("PLAIN")});
  return pieces;
}

}  // namespace verbalist::trainer::synthetic
