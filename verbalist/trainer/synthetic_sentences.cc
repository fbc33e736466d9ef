// Tested by trainer_test.cc. Each class has a maker of its token forms and a few sentence
// frames; a frame is a line of blank-separated words in which {TIME}, {MONEY}, ... stand for a
// made-up token of that class, {CITY}, {YEAR} and {NUM} for filler words, and "word/CLASS"
// gives a fixed word a class other than PLAIN.
#include "verbalist/trainer/synthetic_sentences.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace verbalist::trainer {
namespace {

// mt19937_64's output is fixed by the standard, and below() maps it the same way everywhere,
// so a seed gives the same sentences on every platform.
class Random {
 public:
  explicit Random(std::uint64_t seed) : engine_(seed) {}
  int below(int n) { return static_cast<int>(engine_() % static_cast<std::uint64_t>(n)); }
  int between(int low, int high) { return low + below(high - low + 1); }
  bool chance(int percent) { return below(100) < percent; }
  template <typename T, std::size_t N>
  const T& pick(const std::array<T, N>& items) {
    return items[below(static_cast<int>(N))];
  }

 private:
  std::mt19937_64 engine_;
};

using Piece = std::pair<std::string, int>;  // a token and its class number
using Pieces = std::vector<Piece>;

int cls(std::string_view label) {
  return class_number_of(label);
}

std::string digits(Random& r, int count) {
  std::string s;
  for (int i = 0; i < count; ++i) s += static_cast<char>('0' + r.below(10));
  return s;
}

// A number of `count` digits without a leading zero.
std::string number(Random& r, int count) {
  return std::to_string(r.between(1, 9)) + digits(r, count - 1);
}

std::string with_thousands_commas(const std::string& n) {
  std::string out;
  for (std::size_t i = 0; i < n.size(); ++i) {
    if (i > 0 && (n.size() - i) % 3 == 0) out += ',';
    out += n[i];
  }
  return out;
}

std::string two_digits(int n) {
  return std::string(n < 10 ? "0" : "") + std::to_string(n);
}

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

Pieces make_time(Random& r) {
  constexpr std::array<std::string_view, 2> kMeridiems = {"A.M.", "P.M."};
  const std::string minutes = two_digits(r.between(0, 59));
  switch (r.below(6)) {
    case 0:
      return {{two_digits(r.between(0, 23)) + ":" + minutes, cls("TIME")}};
    case 1:
      return {
          {std::to_string(r.between(0, 12)) + ":" + minutes + ":" + two_digits(r.between(0, 59)),
           cls("TIME")}};
    case 2:  // «5pm» reaches the model as «5» «P.M.»
      return {{std::to_string(r.between(1, 12)), cls("TIME")},
              {std::string(r.pick(kMeridiems)), cls("LETTERS")}};
    case 3:
      return {{std::to_string(r.between(1, 12)) + ":" + minutes, cls("TIME")},
              {std::string(r.pick(kMeridiems)), cls("LETTERS")}};
    default:
      return {{std::to_string(r.between(1, 23)) + ":" + minutes, cls("TIME")}};
  }
}

Pieces make_address(Random& r) {
  constexpr std::array<std::string_view, 10> kRoads = {"A", "B", "M", "N", "E",
                                                       "I", "R", "C", "D", "SR"};
  const std::string road(r.pick(kRoads));
  const std::string n = number(r, r.between(1, 3));
  return {{r.chance(20) ? road + "-" + n : road + n, cls("ADDRESS")}};
}

Pieces make_fraction(Random& r) {
  constexpr std::array<std::string_view, 8> kVulgar = {"½", "¼", "¾", "⅓", "⅔", "⅛", "⅜", "⅝"};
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
      return {{std::to_string(r.between(denominator + 1, 99)) + "/" + std::to_string(denominator),
               cls("FRACTION")}};
    default:
      return {{simple, cls("FRACTION")}};
  }
}

Pieces make_telephone(Random& r) {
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
      s = number(r, 3) + "-" + digits(r, 3) + "-" + digits(r, 4);
      break;
  }
  return {{s, cls("TELEPHONE")}};
}

Pieces make_money(Random& r) {
  constexpr std::array<std::string_view, 7> kSymbols = {"$", "$", "$", "£", "€", "¥", "₹"};
  constexpr std::array<std::string_view, 4> kMagnitudes = {"million", "billion", "thousand",
                                                           "trillion"};
  constexpr std::array<std::string_view, 6> kCodes = {"usd", "eur", "gbp", "USD", "EUR", "GBP"};
  constexpr std::array<std::string_view, 3> kNames = {"euros", "dollars", "pounds"};
  const std::string symbol(r.pick(kSymbols));
  const std::string amount = std::to_string(r.between(1, 999));
  std::string s;
  switch (r.below(8)) {
    case 0:
      s = symbol + amount + "." + digits(r, 2);
      break;
    case 1:
      s = symbol + with_thousands_commas(number(r, r.between(4, 7)));
      break;
    case 2:
      s = symbol + " " + amount + " " + std::string(r.pick(kMagnitudes));
      break;
    case 3:
      s = symbol + amount + " " + std::string(r.pick(kMagnitudes));
      break;
    case 4:
      s = amount + " " + std::string(r.pick(kNames));
      break;
    case 5:
      s = r.chance(50) ? amount + " " + std::string(r.pick(kCodes))
                       : std::string(r.pick(kCodes)) + " " + amount;
      break;
    default:
      s = symbol + amount;
      break;
  }
  return {{s, cls("MONEY")}};
}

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

Pieces make_electronic(Random& r) {
  constexpr std::array<std::string_view, 12> kNames = {
      "example", "cityguide", "Weatherbase", "openlibrary", "NewsToday",   "travelnotes",
      "bbc",     "jstor",     "Gizmodo",     "musicfans",   "sportsdaily", "USATODAY"};
  constexpr std::array<std::string_view, 9> kEndings = {".com", ".com", ".org", ".net", ".co.uk",
                                                        ".gov", ".edu", ".tv",  ".de"};
  constexpr std::array<std::string_view, 6> kPaths = {"/news",           "/about/history",
                                                      "/index.html",     "/stable/2799027",
                                                      "/wiki/Main_Page", "/products/view.do"};
  const std::string domain = std::string(r.pick(kNames)) + std::string(r.pick(kEndings));
  std::string s;
  switch (r.below(5)) {
    case 0:
      s = "www." + domain;
      break;
    case 1:
      s = std::string(r.chance(50) ? "http://www." : "https://") + domain +
          std::string(r.pick(kPaths));
      break;
    case 2:
      s = "info@" + domain;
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

struct ClassFrames {
  std::string_view label;
  Pieces (*make)(Random&);
  std::span<const std::string_view> frames;
};

constexpr std::string_view kTimeFrames[] = {
    "The meeting starts at {TIME} on Monday .",
    "Doors open at {TIME} and the show begins at {TIME} .",
    "The train to {CITY} leaves at {TIME} every day .",
    "He finished the race in {TIME} , a new record .",
    "By {TIME} the streets were empty .",
    "The shop is open from {TIME} to {TIME} .",
    "The broadcast began at {TIME} local time .",
    "She woke up at {TIME} and left for work .",
};
constexpr std::string_view kAddressFrames[] = {
    "The {ADDRESS} road runs north from {CITY} .",
    "Traffic on the {ADDRESS} was heavy this morning .",
    "Take the {ADDRESS} towards {CITY} and turn left .",
    "The village lies on the {ADDRESS} between {CITY} and {CITY} .",
    "The {ADDRESS} motorway was opened in {YEAR} .",
    "Follow the {ADDRESS} for {NUM} miles .",
};
constexpr std::string_view kFractionFrames[] = {
    "About {FRACTION} of the voters stayed at home .",
    "Add {FRACTION} cup of sugar and stir .",
    "The company owns {FRACTION} of the shares .",
    "Only {FRACTION} of the land is farmed .",
    "The final score was {FRACTION} in their favour .",
    "Roughly {FRACTION} of all students passed the test in {YEAR} .",
};
constexpr std::string_view kTelephoneFrames[] = {
    "Call {TELEPHONE} for more information .",
    "The phone number is {TELEPHONE} .",
    "For tickets , ring {TELEPHONE} before noon .",
    "Contact the office on {TELEPHONE} or by mail .",
    "ISBN/LETTERS {TELEPHONE}",
    "The book was published in {YEAR} , ISBN/LETTERS {TELEPHONE} .",
};
constexpr std::string_view kMoneyFrames[] = {
    "The house sold for {MONEY} last year .",    "Tickets cost {MONEY} each .",
    "The project received {MONEY} in funding .", "He was fined {MONEY} by the court in {CITY} .",
    "Revenue rose to {MONEY} in {YEAR} .",       "The film earned {MONEY} worldwide .",
};
constexpr std::string_view kDigitFrames[] = {
    "The aircraft was a Boeing {DIGIT} .",
    "The runway is designated {DIGIT} .",
    "It is also known as Base {DIGIT} .",
    "The model number is {DIGIT} .",
    "She drove the {DIGIT} in the race at {CITY} .",
    "The bill {DIGIT} passed the senate .",
};
constexpr std::string_view kElectronicFrames[] = {
    "Visit {ELECTRONIC} for details .",
    "The report is available at {ELECTRONIC} .",
    "More information can be found on {ELECTRONIC} .",
    "Send your questions to {ELECTRONIC} .",
    "According to {ELECTRONIC} , the event was cancelled .",
    "Retrieved from {ELECTRONIC} in {YEAR} .",
};
constexpr std::string_view kDecimalFrames[] = {
    "The index fell {DECIMAL} points on Friday .",
    "He had a batting average of {DECIMAL} .",
    "The population grew by {DECIMAL} million people .",
    "The value was about {DECIMAL} in {YEAR} .",
    "A magnitude {DECIMAL} earthquake struck {CITY} .",
    "Her score of {DECIMAL} set a new record .",
};
constexpr std::string_view kMeasureFrames[] = {
    "The river is {MEASURE} long .",
    "The trail climbs {MEASURE} over the first section .",
    "The car weighs {MEASURE} .",
    "The engine produces {MEASURE} at full power .",
    "The town lies {MEASURE} north of {CITY} .",
    "It has a top speed of {MEASURE} .",
};

constexpr ClassFrames kClasses[] = {
    {"TIME", make_time, kTimeFrames},
    {"ADDRESS", make_address, kAddressFrames},
    {"FRACTION", make_fraction, kFractionFrames},
    {"TELEPHONE", make_telephone, kTelephoneFrames},
    {"MONEY", make_money, kMoneyFrames},
    {"DIGIT", make_digit, kDigitFrames},
    {"ELECTRONIC", make_electronic, kElectronicFrames},
    {"DECIMAL", make_decimal, kDecimalFrames},
    {"MEASURE", make_measure, kMeasureFrames},
};

constexpr std::array<std::string_view, 10> kCities = {
    "London", "Paris", "Boston", "Leeds", "Dublin", "Austin", "Perth", "Oslo", "Madrid", "Denver"};

bool is_punctuation(std::string_view word) {
  for (unsigned char c : word) {
    if (std::isalnum(c) || c >= 0x80) return false;
  }
  return true;
}

// The pieces one word of a frame stands for.
Pieces expand(std::string_view word, const ClassFrames& frames, Random& r) {
  if (word.size() > 2 && word.front() == '{' && word.back() == '}') {
    const std::string_view slot = word.substr(1, word.size() - 2);
    if (slot == "CITY") return {{std::string(r.pick(kCities)), cls("PLAIN")}};
    if (slot == "YEAR") return {{std::to_string(r.between(1900, 2024)), cls("DATE")}};
    if (slot == "NUM") return {{std::to_string(r.between(2, 99)), cls("CARDINAL")}};
    return frames.make(r);
  }
  if (const auto slash = word.find('/'); slash != std::string_view::npos) {
    return {{std::string(word.substr(0, slash)), cls(word.substr(slash + 1))}};
  }
  return {{std::string(word), cls(is_punctuation(word) ? "PUNCT" : "PLAIN")}};
}

LabeledSentence make_sentence(const ClassFrames& frames, Random& r) {
  const std::string_view frame = frames.frames[r.below(static_cast<int>(frames.frames.size()))];
  // The tokenizer leaves a comma or full stop on the word before it; the recorded data
  // splits it off. Half of the sentences take each form.
  const bool attach_punctuation = r.chance(50);
  LabeledSentence sentence;
  for (std::size_t start = 0; start < frame.size();) {
    const std::size_t end = std::min(frame.find(' ', start), frame.size());
    const std::string_view word = frame.substr(start, end - start);
    start = end + 1;
    for (auto& [token, class_number] : expand(word, frames, r)) {
      if (attach_punctuation && class_number == cls("PUNCT") && !sentence.tokens.empty()) {
        sentence.tokens.back() += token;
        continue;
      }
      sentence.tokens.push_back(std::move(token));
      sentence.classes.push_back(class_number);
    }
  }
  return sentence;
}

}  // namespace

std::vector<int> synthetic_classes() {
  std::vector<int> classes;
  for (const ClassFrames& frames : kClasses) classes.push_back(cls(frames.label));
  return classes;
}

std::vector<LabeledSentence> synthetic_sentences(int per_class, std::uint64_t seed) {
  Random r(seed);
  std::vector<LabeledSentence> sentences;
  for (int i = 0; i < per_class; ++i) {
    for (const ClassFrames& frames : kClasses) sentences.push_back(make_sentence(frames, r));
  }
  return sentences;
}

}  // namespace verbalist::trainer
