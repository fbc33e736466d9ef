// Made-up tokens in the written forms of books, letters and software documentation: dates with
// ordinal days, counts with thousands separators, words joined by dashes or to a number by a
// hyphen, version numbers and identifiers, headings in capitals, and lists of numbers in square
// brackets. Tested through
// trainer_test.cc and the trainer's scores on held-out made-up sentences.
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

constexpr std::array<std::string_view, 12> kMonths = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};
constexpr std::array<std::string_view, 10> kMonthAbbreviations = {
    "Jan.", "Feb.", "Mar.", "Apr.", "Aug.", "Sept.", "Sep.", "Oct.", "Nov.", "Dec."};

// «1st», «22nd», «13th»; in capitals «3RD».
std::string ordinal_day(int day, bool capitals) {
  const int last = day % 10;
  std::string_view suffix = "th";
  if (day / 10 != 1 && last == 1) suffix = "st";
  if (day / 10 != 1 && last == 2) suffix = "nd";
  if (day / 10 != 1 && last == 3) suffix = "rd";
  const std::string s = std::to_string(day) + std::string(suffix);
  return capitals ? text::upper(s) : s;
}

std::string year(Random& r) {
  return std::to_string(r.between(1500, 2030));
}

// Ordinary words of headings and the endings that inflect them.
constexpr std::array<std::string_view, 48> kNouns = {
    "book",      "plant",     "impression", "classification", "cause",    "symbol",  "virtue",
    "service",   "professor", "evidence",   "form",           "proof",    "gleam",   "fog",
    "letter",    "journey",   "river",      "mountain",       "garden",   "station", "voyage",
    "memory",    "island",    "family",     "soldier",        "farmer",   "story",   "church",
    "village",   "season",    "flower",     "animal",         "machine",  "picture", "treaty",
    "battle",    "colony",    "method",     "principle",      "question", "lesson",  "observation",
    "discovery", "adventure", "stranger",   "prisoner",       "sailor",   "visitor"};
constexpr std::array<std::string_view, 16> kVerbs = {
    "govern", "solve",  "pass",   "arrive", "return", "escape", "rescue",  "offer",
    "enlist", "settle", "wander", "follow", "gather", "travel", "collect", "remember"};
constexpr std::array<std::string_view, 12> kSmallWords = {"OF",   "THE", "AND", "FROM", "TO", "IN",
                                                          "WITH", "ON",  "AT",  "FOR",  "BY", "MY"};

bool ends_in_consonant_y(std::string_view w) {
  return w.size() > 1 && w.back() == 'y' &&
         std::string_view("aeiou").find(w[w.size() - 2]) == std::string_view::npos;
}

std::string plural(std::string_view w) {
  if (ends_in_consonant_y(w)) return std::string(w.substr(0, w.size() - 1)) + "ies";
  if (w.ends_with('s') || w.ends_with('x') || w.ends_with("ch") || w.ends_with("sh")) {
    return std::string(w) + "es";
  }
  return std::string(w) + "s";
}

std::string inflected_verb(std::string_view w, Random& r) {
  const std::string stem =
      w.ends_with('e') ? std::string(w.substr(0, w.size() - 1)) : std::string(w);
  switch (r.below(3)) {
    case 0:
      return stem + "ed";
    case 1:
      return stem + "ing";
    default:
      return plural(w);
  }
}

// One word of a heading, in capitals: mostly an inflected word, at times a made-up name.
std::string heading_word(Random& r) {
  switch (r.below(6)) {
    case 0:
      return text::upper(made_up_word(r));  // a name the word list lacks
    case 1:
      return text::upper(inflected_verb(r.pick(kVerbs), r));
    case 2:
      return text::upper(std::string(r.pick(kNouns)));
    case 3:
      return text::upper(std::string(r.pick(kNouns)) + "'s");
    default:
      return text::upper(plural(r.pick(kNouns)));
  }
}

}  // namespace

Pieces make_written_date(Random& r) {
  const int day = r.between(1, 31);
  const bool capitals = r.chance(15);
  std::string month(r.pick(kMonths));
  if (capitals) month = text::upper(month);
  const std::string dth = ordinal_day(day, capitals && r.chance(60));
  switch (r.below(9)) {
    case 0:
    case 1:
      return {{month + " " + dth + ", " + year(r), cls("DATE")}};
    case 2:
      return {{month + " " + dth, cls("DATE")}};
    case 3:
      return {{dth + " " + month + " " + year(r), cls("DATE")}};
    case 4:
      return {{dth + " " + month, cls("DATE")}};
    case 5: {
      const std::string abbreviation(r.pick(kMonthAbbreviations));
      return {{abbreviation + " " + dth + (r.chance(50) ? ", " + year(r) : ""), cls("DATE")}};
    }
    case 6:
      return {{month + " " + std::to_string(day) + ", " + year(r), cls("DATE")}};
    case 7:  // the tokenizer groups the month with a year after it, not the day before
      return {{"the", cls("PLAIN")},
              {dth, cls("ORDINAL")},
              {"of", cls("PLAIN")},
              {month + ", " + year(r), cls("DATE")}};
    default:
      return {{"the", cls("PLAIN")},
              {dth, cls("ORDINAL")},
              {"of", cls("PLAIN")},
              {month, cls("PLAIN")}};
  }
}

Pieces make_large_number(Random& r) {
  const int count = r.between(4, 10);
  // Round counts are the most common in books: «4,000,000», «27,000».
  const std::string n = r.chance(60) ? number(r, r.between(1, 3)) : number(r, count);
  std::string padded = n;
  while (static_cast<int>(padded.size()) < count) padded += '0';
  return {{with_thousands_commas(padded), cls("CARDINAL")}};
}

Pieces make_bracketed_list(Random& r) {
  // Each number keeps the comma or bracket written after it, as the tokenizer leaves them; a
  // lone number in brackets is a reference mark, which the rewrites remove.
  Pieces pieces{{"[", cls("PUNCT")}};
  for (int left = r.between(2, 5); left > 0; --left) {
    const int n = r.chance(60) ? r.between(0, 99) : r.between(100, 2030);
    pieces.push_back({std::to_string(n) + (left > 1 ? "," : "]"), cls("CARDINAL")});
  }
  return pieces;
}

Pieces make_compound(Random& r) {
  constexpr std::array<std::string_view, 16> kUnits = {
      "inch", "foot", "mile", "pound", "gun",  "year", "day",   "hour",
      "man",  "page", "ton",  "acre",  "room", "week", "horse", "storey"};
  constexpr std::array<std::string_view, 16> kWords = {
      "well",  "known",    "particularly", "before", "after", "never", "there",    "quite",
      "again", "together", "perhaps",      "indeed", "still", "yes",   "whatever", "half"};
  const std::string first(r.pick(kWords));
  const std::string second(r.pick(kWords));
  switch (r.below(5)) {
    case 0:
    case 1:  // «6-inch»: the number is said, the word stays
      return {{std::to_string(r.between(1, 999)), cls("CARDINAL")},
              {"-" + std::string(r.pick(kUnits)), cls("PLAIN"), true}};
    case 2:
      return {{first + "—" + second, cls("PLAIN")}};
    case 3:
      return {{first + "--" + second, cls("PLAIN")}};
    default:
      return {{first + (r.chance(50) ? "!—" : ",—") + second, cls("PLAIN")}};
  }
}

Pieces make_version(Random& r) {
  constexpr std::array<std::string_view, 6> kPrefixes = {"CVE", "RFC", "ISO", "ID", "BUG", "KB"};
  constexpr std::array<std::string_view, 4> kWidths = {"8", "16", "32", "64"};
  switch (r.below(7)) {
    case 0:  // «8.2.0289»: a patch number often keeps a leading zero, which no year has
      return {{std::to_string(r.between(0, 20)) + "." + std::to_string(r.between(0, 20)) + "." +
                   (r.chance(50) ? "0" : "") + digits(r, r.between(1, 3)),
               cls("DECIMAL")}};
    case 1:  // «5.1», «3.11»
      return {{std::to_string(r.between(0, 20)) + "." + std::to_string(r.between(0, 99)),
               cls("DECIMAL")}};
    case 2: {  // «CVE-2025-0167»: letters, a year, a serial read digit by digit
      const std::string serial = "0" + digits(r, 3);
      return {{std::string(r.pick(kPrefixes)) + "-", cls("LETTERS")},
              {std::to_string(r.between(1990, 2030)), cls("DATE"), true},
              {"-", cls("PUNCT"), true},
              {serial, cls("DIGIT"), true}};
    }
    case 3:  // «32-bit»
      return {{std::string(r.pick(kWidths)), cls("CARDINAL")}, {"-bit", cls("PLAIN"), true}};
    case 4:  // «UTF-8»
      return {{std::string(r.chance(50) ? "UTF-" : "ISO-"), cls("LETTERS")},
              {std::string(r.pick(kWidths)), cls("CARDINAL"), true}};
    case 5:  // «1.2.3.4»
      return {{std::to_string(r.between(1, 9)) + "." + std::to_string(r.between(0, 9)) + "." +
                   std::to_string(r.between(0, 9)) + "." + std::to_string(r.between(0, 99)),
               cls("DECIMAL")}};
    default:  // «0.9.12»
      return {{"0." + std::to_string(r.between(1, 30)) + "." + std::to_string(r.between(0, 30)),
               cls("DECIMAL")}};
  }
}

Pieces make_heading(Random& r) {
  Pieces pieces;
  for (int words = r.between(1, 5); words > 0; --words) {
    if (!pieces.empty() && r.chance(35))
      pieces.push_back({std::string(r.pick(kSmallWords)), cls("PLAIN")});
    pieces.push_back({heading_word(r), cls("PLAIN")});
  }
  return pieces;
}

}  // namespace verbalist::trainer::synthetic
