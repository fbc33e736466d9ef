// The MONEY verbaliser: «$3.50» -> «three dollars and fifty cents», «$1» -> «one dollar»,
// «$5m» -> «five million dollars», «5 usd» -> «five u s dollars». The currency comes from a
// sign or a code, the magnitude from a letter (k, m, b, t, q); the words of the number come
// from the cardinal and decimal verbalisers. Tested by tests/verbalist/words/money_test.cc.
#include <string>
#include <string_view>
#include <vector>

#include "text/numbers/parse.h"
#include "text/unicode/pystr.h"
#include "text/unicode/utf8.h"
#include "verbalist/en_normalize_funcs/currency_dicts.h"
#include "verbalist/en_normalize_funcs/reading_guard.h"
#include "verbalist/en_normalize_funcs/verbalisers.h"
#include "verbalist/tokens/ascii_chars.h"

namespace verbalist::verbalisers {
namespace {

// Words that keep a currency plural after an amount of one: «$1m» -> «one million dollars».
constexpr std::string_view kMagnitudes[] = {"thousand", "million", "billion", "trillion",
                                            "quadrillion"};

bool contains(std::string_view s, std::string_view part) {
  return s.find(part) != std::string_view::npos;
}

// The words of an ASCII digit string; an empty one has no reading, and joining that is a
// TypeError, which fails the token.
std::string cardinal_text(const std::string& digits) {
  return text_of(cardinal({digits}).at(0));
}

std::string decimal_text(const std::string& number) {
  return text_of(decimal({number}).at(0));
}

// The token's ASCII digits and points: «$1,234.56» -> «1234.56».
std::string number_text(std::string_view word) {
  std::string out;
  for (const char c : word)
    if (is_ascii_digit(c) || c == '.') out += c;
  return out;
}

// The ASCII letters and white space of the token, lower-cased and stripped.
std::string letter_text(std::string_view word) {
  std::string out;
  for (std::size_t pos = 0; pos < word.size();) {
    const std::size_t start = pos;
    const char32_t c = text::next_code_point(word, pos);
    if (c < 0x80 && is_ascii_letter(static_cast<char>(c))) {
      out += static_cast<char>(c | 0x20);
    } else if (text::is_space(c)) {
      out.append(word.substr(start, pos - start));
    }
  }
  return std::string(text::strip(out));
}

// The letter words to speak after the number. Two words are put magnitude first, currency
// second («usd m» -> «million u s dollars»); of one, or of three or more, only the first stays.
std::string letter_words(const std::string& letters) {
  if (letters.empty()) return letters;
  const std::vector<std::string> parts = text::split(letters);
  std::vector<std::string> expanded;
  for (const auto& part : parts) {
    auto value = combined_dict().find(part);
    if (!value) value = magnitude_abbrev_dict().find(part);  // «£2bn»
    expanded.emplace_back(value ? std::string(*value) : part);
  }
  if (parts.size() != 2) return expanded[0];
  const bool code_first =
      !number_abbrev_dict().contains(parts[0]) && combined_dict().contains(parts[0]);
  return code_first ? expanded[1] + " " + expanded[0] : expanded[0] + " " + expanded[1];
}

// The currency named by the token's sign, and whether a minus stands before the amount
// («-$5», «$-5», «-5 usd»), which is read as "minus".
struct Sign {
  std::string name;  // empty when no sign names a currency
  bool minus = false;
};

Sign currency_sign(std::string_view word) {
  std::string rest;
  for (const char c : word)
    if (!is_ascii_letter(c) && !is_ascii_digit(c) && c != ',' && c != '.') rest += c;
  const std::string_view symbol = text::strip(rest);

  const std::string_view stripped = text::strip(word);
  const std::size_t first_digit = word.find_first_of("0123456789");
  const bool minus =
      first_digit != std::string_view::npos &&
      (stripped.starts_with('-') || (first_digit > 0 && word[first_digit - 1] == '-'));
  if (const auto name = currency_dict().find(symbol)) return {std::string(*name), false};
  if (!minus) return {};
  // The minus is part of the sign text («-$»); the rest may name the currency.
  std::string unsigned_symbol(symbol);
  if (const std::size_t hyphen = unsigned_symbol.find('-'); hyphen != std::string::npos)
    unsigned_symbol.erase(hyphen, 1);
  const auto name = currency_dict().find(text::strip(unsigned_symbol));
  return {name ? std::string(*name) : std::string(), true};
}

// A currency name for an amount of one: «dollars» -> «dollar»; «dong» has no plural "s".
std::string singular(std::string name) {
  if (!name.empty() && name.back() == 's') name.pop_back();
  return name;
}

// «3.50» -> «three dollars and fifty cents». Cents of one digit are tenths («3.5» -> fifty
// cents); of three or more digits the amount is read with its point («3.505» -> «three point
// five o five dollars»), since no count of cents says it.
std::string cents_reading(const std::string& number, const std::string& code) {
  const std::vector<std::string> amounts = text::split(number, ".");
  const bool no_cents = text::parse_int(amounts.back()).is_zero();
  const std::string whole_words = cardinal_text(amounts[0]);
  if (no_cents) return whole_words + " " + code;

  std::string cents = amounts[1];
  if (cents.size() == 1) cents += '0';
  if (cents.size() > 2) return decimal_text(number) + " " + code;
  const std::string cents_words = cardinal_text(cents);
  const std::string currency = whole_words == "one" ? singular(code) : code;
  return whole_words + " " + currency + " and " + cents_words +
         (cents_words == "one" ? " cent" : " cents");
}

// An amount of one takes the singular, unless a magnitude word makes it more than one.
// «one bitcoin plus» keeps its "s": a name that ends in "us" is no plural.
void apply_singular(std::string& reading, const std::string& number) {
  const auto value = text::try_parse_float(number);
  if (!value || *value != 1.0 || reading.empty() || reading.back() != 's') return;
  for (const auto magnitude : kMagnitudes)
    if (contains(reading, magnitude)) return;
  if (reading.ends_with("us")) return;
  reading.pop_back();
}

Entry read_money(const std::string& word) {
  // A token that is a sign alone names its currency: «$» -> «dollars».
  if (const auto name = currency_dict().find(word)) return Entry::Text(std::string(*name));

  const std::string number = number_text(word);
  const std::string letters = letter_words(letter_text(word));
  const Sign sign = currency_sign(word);
  const std::string& code = sign.name;
  const bool has_point = contains(number, ".");

  std::string reading;
  if (has_point && letters.empty()) {
    reading = cents_reading(number, code);
  } else if (!letters.empty()) {
    reading = (has_point ? decimal_text(number) : cardinal_text(number)) + " " + letters;
    if (!contains(letters, code)) reading += " " + code;
  } else {
    reading = cardinal_text(number) + " " + code;
  }
  apply_singular(reading, number);
  if (sign.minus) reading = "minus " + reading;
  return Entry::Text(std::move(reading));
}

}  // namespace

Entries money(TokenList tokens) {
  return read_each(tokens, Entry::Failure(), read_money);
}

}  // namespace verbalist::verbalisers
