// Tested through trainer_test.cc and the trainer's scores on held-out made-up sentences.
#include "verbalist/trainer/synthetic_tokens.h"

#include <cctype>
#include <string_view>

#include "verbalist/trainer/labeled_sentences.h"

namespace verbalist::trainer::synthetic {
namespace {

// Builds the text of made-up tokens and pairs each with the number of its class. Each maker takes
// the shared generator, picks a written shape with one draw, fills it with random digits or words
// and returns it as pieces for a sentence frame. The default branch of a maker's switch takes the
// draws that no case names, so its shape comes up more often where several are left over. The
// generator's state is the only thing the calls share: adding, dropping or moving a draw changes
// the tokens that follow for the same seed.
int cls(std::string_view label) {
  return class_number_of(label);
}

// Cases 0 to 3 get one draw in six each and the plain form gets the other two. Case 2 asks for
// four digits, so a comma is certain, as in «1,234.5»; the fraction is added after the grouping
// because with_thousands_commas() counts every character as a digit.
std::string decimal_number(Random& r) {
  switch (r.below(6)) {
    case 0:
      return std::string(".") + digits(r, r.between(1, 3));
    case 1:
      return std::string("-") + std::to_string(r.between(0, 99)) + "." + digits(r, r.between(1, 2));
    case 2:
      return with_thousands_commas(number(r, 4)) + "." + digits(r, 1);
    case 3:
      return std::string("0.") + digits(r, r.between(1, 3));
    default:
      return std::to_string(r.between(1, 999)) + "." + digits(r, r.between(1, 4));
  }
}

}  // namespace

// Pads 7 to «07» and leaves 12 or 2005 as they are. Meant for zero and above: a minus sign would
// end up behind the zero.
std::string two_digits(int n) {
  return std::string(n < 10 ? "0" : "") + std::to_string(n);
}

std::string capitalized(std::string word) {
  // The cast to unsigned char is needed because toupper() is undefined for negative values, which
  // a plain char can hold. Only the first byte changes, and an empty word comes back empty.
  if (!word.empty()) word[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(word[0])));
  return word;
}

// Leading zeros are possible, and the result is text, so its length is not bound by the range of
// an int. A count of zero gives an empty string.
std::string digits(Random& r, int count) {
  std::string s;
  for (int i = 0; i < count; ++i) s += static_cast<char>('0' + r.below(10));
  return s;
}

// A number of `count` digits without a leading zero.
std::string number(Random& r, int count) {
  // The first digit comes from 1 to 9 and the rest from digits(), so a count of 3 gives 100 to
  // 999. A count of 1 adds nothing to the first digit.
  return std::to_string(r.between(1, 9)) + digits(r, count - 1);
}

std::string with_thousands_commas(const std::string& n) {
  std::string out;
  for (std::size_t i = 0; i < n.size(); ++i) {
    // A comma goes in where the digits still to come are a multiple of three: in «27000» that is
    // at index 2, with three left, giving «27,000». Without the test for i > 0, «123» would become
    // «,123».
    if (i > 0 && (n.size() - i) % 3 == 0) out += ',';
    out += n[i];
  }
  return out;
}

Pieces make_time(Random& r) {
  constexpr std::array<std::string_view, 6> kMeridiems = {"am", "pm", " am", " pm", "AM", " PM"};
  // Drawn before the shape is chosen, so a draw is used up even for «5pm», which has no minutes.
  const std::string minutes = two_digits(r.between(0, 59));
  switch (r.below(6)) {
    case 0:
      return {{two_digits(r.between(0, 23)) + ":" + minutes, cls("TIME")}};
    case 1:
      return {
          {std::to_string(r.between(0, 12)) + ":" + minutes + ":" + two_digits(r.between(0, 59)),
           cls("TIME")}};
    case 2:  // «5pm»: the tokenizer hands on «5» «P.M.»
      return {{std::to_string(r.between(1, 12)) + std::string(r.pick(kMeridiems)), cls("TIME")}};
    case 3:
      return {{std::to_string(r.between(1, 12)) + ":" + minutes + std::string(r.pick(kMeridiems)),
               cls("TIME")}};
    default:
      return {{std::to_string(r.between(1, 23)) + ":" + minutes, cls("TIME")}};
  }
}

Pieces make_address(Random& r) {
  constexpr std::array<std::string_view, 10> kRoads = {"A", "B", "M", "N", "E",
                                                       "I", "R", "C", "D", "SR"};
  const std::string road(r.pick(kRoads));
  const std::string n = number(r, r.between(1, 3));
  // One road number in five gets a hyphen, as in «I-95»; the others are written together, as in
  // «M25».
  return {{r.chance(20) ? road + "-" + n : road + n, cls("ADDRESS")}};
}

Pieces make_fraction(Random& r) {
  constexpr std::array<std::string_view, 8> kVulgar = {"½", "¼", "¾", "⅓", "⅔", "⅛", "⅜", "⅝"};
  // The denominator must be at least 2: with 1, the numerator's range of 1 to 0 would be empty and
  // below() would divide by zero. Fractions are not reduced, so «2/4» can occur.
  const int denominator = r.between(2, 16);
  const std::string simple =
      std::to_string(r.between(1, denominator - 1)) + "/" + std::to_string(denominator);
  switch (r.below(6)) {
    case 0:
      return {{std::string(r.pick(kVulgar)), cls("FRACTION")}};
    case 1:
      return {{std::to_string(r.between(1, 9)) + std::string(r.pick(kVulgar)), cls("FRACTION")}};
    case 2:
      return {{std::string("-") + simple, cls("FRACTION")}};
    case 3:
      // Starting one above the denominator makes the value greater than one, as in «17/16». It may
      // also be a whole number, as in «32/16».
      return {{std::to_string(r.between(denominator + 1, 99)) + "/" + std::to_string(denominator),
               cls("FRACTION")}};
    default:
      return {{simple, cls("FRACTION")}};
  }
}

Pieces make_telephone(Random& r) {
  // The first two shapes are groups of 13 and 10 digits that carry the same label as the telephone
  // numbers. Their last digit is drawn like the others, not computed from them.
  std::string s;
  switch (r.below(6)) {
    case 0:
      s = std::string("978-") + digits(r, 1) + "-" + digits(r, 3) + "-" + digits(r, 5) + "-" +
          digits(r, 1);
      break;
    case 1:
      s = digits(r, 1) + "-" + digits(r, 4) + "-" + digits(r, 4) + "-" + digits(r, 1);
      break;
    case 2:
      s = std::string("1-800-") + digits(r, 3) + "-" + digits(r, 4);
      break;
    case 3:
      s = std::string("+") + std::to_string(r.between(1, 99)) + "-" + digits(r, 3) + "-" +
          digits(r, 4);
      break;
    case 4:
      s = std::string("0") + digits(r, 2) + "-" + digits(r, 4) + "-" + digits(r, 4);
      break;
    default:
      // number() keeps a zero out of the first place here, unlike the case above, which starts
      // with one on purpose.
      s = number(r, 3) + "-" + digits(r, 3) + "-" + digits(r, 4);
      break;
  }
  return {{s, cls("TELEPHONE")}};
}

Pieces make_money(Random& r) {
  // Repeated entries are weights: the dollar sign is drawn three times in seven, and «euros» below
  // two times in three.
  constexpr std::array<std::string_view, 7> kSymbols = {"$", "$", "$", "£", "€", "¥", "₹"};
  constexpr std::array<std::string_view, 4> kMagnitudes = {"million", "billion", "thousand",
                                                           "trillion"};
  constexpr std::array<std::string_view, 6> kCodes = {"usd", "eur", "gbp", "USD", "EUR", "GBP"};
  // Currency names the tokenizer groups with the amount before them.
  constexpr std::array<std::string_view, 3> kNames = {"euros", "euros", "bitcoins"};
  const std::string symbol(r.pick(kSymbols));
  const std::string magnitude(r.pick(kMagnitudes));
  // As many amounts of one digit as of two or three: «5 usd» must not read as an ordinal.
  const std::string amount = r.chance(20) ? std::to_string(r.between(1, 99)) + "." + digits(r, 1)
                                          : number(r, r.between(1, 3));
  std::string s;
  // Cases that share a body are weights too. Of 13 draws, four give an amount with a currency
  // name, two a spaced symbol, two a currency code, two a plain whole amount, and one goes to each
  // remaining shape.
  switch (r.below(13)) {
    case 0:
      s = symbol + std::to_string(r.between(0, 999)) + "." + digits(r, 2);
      break;
    case 1:
      // At least four digits, so there is a comma every time: «$1,234» up to seven digits as in
      // «$1,234,567».
      s = symbol + with_thousands_commas(number(r, r.between(4, 7)));
      break;
    case 2:
    case 3:  // grouped by the tokenizer: the sign, the number and the magnitude word
      s = symbol + " " + amount + (r.chance(70) ? " " + magnitude : "");
      break;
    case 4:
      s = symbol + amount + " " + magnitude;
      break;
    case 5:
    case 6:
    case 7:
    case 8:
      s = amount + (r.chance(40) ? " " + magnitude : "") + " " + std::string(r.pick(kNames));
      break;
    case 9:
    case 10:
      s = r.chance(50) ? amount + " " + std::string(r.pick(kCodes))
                       : std::string(r.pick(kCodes)) + " " + amount;
      break;
    default:
      s = symbol + std::to_string(r.between(1, 999));
      break;
  }
  return {{s, cls("MONEY")}};
}

// The first shape returns two pieces, a code labeled LETTERS and then its number labeled DIGIT, so
// callers must not expect a single piece. The others return one, and their digits may start with
// zero.
Pieces make_digit(Random& r) {
  constexpr std::array<std::string_view, 8> kCodes = {"RX",  "AB", "GB",  "SC",
                                                      "LTM", "HB", "ASP", "XT"};
  switch (r.below(4)) {
    case 0:
      return {{std::string(r.pick(kCodes)), cls("LETTERS")},
              {number(r, r.between(3, 4)), cls("DIGIT")}};
    case 1:
      return {{std::string("0") + digits(r, r.between(1, 3)), cls("DIGIT")}};
    case 2:
      return {{std::string("7") + digits(r, 1) + "7", cls("DIGIT")}};
    default:
      return {{digits(r, r.between(2, 5)), cls("DIGIT")}};
  }
}

// Made up, so that the model learns the shape of a web address rather than a list of names.
std::string made_up_word(Random& r) {
  constexpr std::string_view kConsonants = "bcdfghjklmnprstvwz";
  constexpr std::string_view kVowels = "aeiou";
  std::string word;
  // Each syllable is a consonant and a vowel, with a closing consonant three times in ten, so a
  // word has 4 to 12 letters.
  for (int syllables = r.between(2, 4); syllables > 0; --syllables) {
    word += kConsonants[r.below(static_cast<int>(kConsonants.size()))];
    word += kVowels[r.below(static_cast<int>(kVowels.size()))];
    if (r.chance(30)) word += kConsonants[r.below(static_cast<int>(kConsonants.size()))];
  }
  return word;
}

namespace {

// Gives the name without its ending; make_electronic() adds «.com» or another. The first word is
// drawn before the shape, and three of the shapes add a second one.
std::string site_name(Random& r) {
  std::string name = made_up_word(r);
  switch (r.below(6)) {
    case 0:
      return capitalized(name);  // Lawyers.com
    case 1:
      return capitalized(name) + capitalized(made_up_word(r));  // SeaFishing.com
    case 2:
      return name + made_up_word(r);  // ontheissues.org
    case 3:
      return name + "-" + made_up_word(r);  // stlouis-mo.gov
    case 4:
      return name + std::to_string(r.between(1, 99));
    default:
      return name;
  }
}

}  // namespace

Pieces make_electronic(Random& r) {
  constexpr std::array<std::string_view, 11> kEndings = {
      ".com", ".com", ".com", ".org", ".net", ".co.uk", ".gov", ".edu", ".tv", ".de", ".io"};
  constexpr std::array<std::string_view, 4> kPages = {".html", ".php", ".do", ""};
  constexpr std::array<std::string_view, 4> kUserMarks = {".", "_", "-", "+"};
  const std::string domain = site_name(r) + std::string(r.pick(kEndings));
  std::string s;
  switch (r.below(6)) {
    case 0:
      s = "www." + domain;
      break;
    case 1: {
      s = std::string(r.chance(50) ? "http://www." : "https://") + domain;
      for (int depth = r.between(1, 3); depth > 0; --depth) {
        s += std::string("/") + made_up_word(r);
        if (r.chance(25)) s += std::string("-") + made_up_word(r);  // /a-b
      }
      if (r.chance(40)) s += std::string("/") + std::to_string(r.between(100, 9999999));
      s += std::string(r.pick(kPages));
      if (r.chance(20)) s += std::string("?id=") + std::to_string(r.between(1, 999));
      break;
    }
    case 2:
      s = made_up_word(r);
      if (r.chance(40)) s += std::string(r.pick(kUserMarks)) + made_up_word(r);  // j.smith@
      s += "@" + domain;
      break;
    case 3:
      s = "//" + domain + "/" + made_up_word(r);
      break;
    default:
      s = domain;
      break;
  }
  return {{s, cls("ELECTRONIC")}};
}

Pieces make_decimal(Random& r) {
  return {{decimal_number(r), cls("DECIMAL")}};
}

Pieces make_measure(Random& r) {
  constexpr std::array<std::string_view, 14> kUnits = {"km",  "kg", "ft", "mi", "cm", "mm", "hp",
                                                       "mph", "m",  "lb", "GB", "MW", "kW", "km2"};
  const std::string amount =
      r.chance(30) ? decimal_number(r) : with_thousands_commas(number(r, r.between(1, 4)));
  return {{amount + (r.chance(85) ? " " : "") + std::string(r.pick(kUnits)), cls("MEASURE")}};
}

Pieces make_date(Random& r) {
  // Stopping at 28 makes each day valid in every month, February included, so no calendar check is
  // needed.
  const int day = r.between(1, 28);
  const int month = r.between(1, 12);
  const std::string year = std::to_string(r.between(1850, 2030));
  // One draw decides for both day and month, so a date is either «07/03/2005» or «7/3/2005», not a
  // mixture.
  const bool padded = r.chance(50);
  const std::string d = padded ? two_digits(day) : std::to_string(day);
  const std::string m = padded ? two_digits(month) : std::to_string(month);
  switch (r.below(5)) {
    case 0:
      return {{d + "/" + m + "/" + year, cls("DATE")}};
    case 1:
      return {{m + "/" + d + "/" + year, cls("DATE")}};
    case 2:
      // The form with the year first is padded whatever `padded` says, as in «2005-03-07».
      return {{year + "-" + two_digits(month) + "-" + two_digits(day), cls("DATE")}};
    case 3:
      return {{d + "." + m + "." + year, cls("DATE")}};
    default:
      return {{d + "-" + m + "-" + year, cls("DATE")}};
  }
}

}  // namespace verbalist::trainer::synthetic
