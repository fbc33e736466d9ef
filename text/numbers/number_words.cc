// English number words on decimal digit strings. The words are built the classic way: split
// the number at the largest name it reaches (div x name + mod), say div, the name and mod, and
// merge the pieces pairwise: "twenty-one", "one hundred and five", "one thousand, one hundred",
// "three hundred" (a product). Values are compared as digit strings, so any length works.
// Tested by number_words_test.cc against Debian's python3-num2words.
#include "text/numbers/number_words.h"

#include <array>
#include <string>
#include <vector>

#include "text/errors.h"

namespace text {
namespace {

// The largest name, centillion, is 10^303, so with up to three digits in front of it the words
// reach just below 10^306.
constexpr std::size_t kMaxDigits = 306;  // 10^306 and above overflow

constexpr std::array<std::string_view, 20> kSmall = {
    "zero",     "one",     "two",     "three",     "four",     "five",    "six",
    "seven",    "eight",   "nine",    "ten",       "eleven",   "twelve",  "thirteen",
    "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
// Indexed by the tens digit; the first two entries stay empty because say() takes values below 20
// from kSmall.
constexpr std::array<std::string_view, 10> kTens = {
    "", "", "twenty", "thirty", "forty", "fifty", "sixty", "seventy", "eighty", "ninety"};

// The name of 10^(3k+3) for k = 1..100: million, billion, ..., centillion.
const std::vector<std::string>& illion_names() {
  static const std::vector<std::string> names = [] {
    constexpr std::array<std::string_view, 9> kLow = {"m",    "b",    "tr",  "quadr", "quint",
                                                      "sext", "sept", "oct", "non"};
    constexpr std::array<std::string_view, 9> kTensPrefixes = {
        "dec",      "vigint",     "trigint",  "quadragint", "quinquagint",
        "sexagint", "septuagint", "octogint", "nonagint"};
    constexpr std::array<std::string_view, 10> kUnitPrefixes = {
        "", "un", "duo", "tre", "quattuor", "quin", "sex", "sept", "octo", "novem"};
    std::vector<std::string> out;
    for (auto low : kLow) out.push_back(std::string(low) + "illion");
    // Order matters, as say() looks names up by k - 1: the nine short names fill k = 1..9, and
    // here k = 10 * tens + unit, so k = 10 is "decillion" and k = 21 "unvigintillion".
    for (auto tens : kTensPrefixes)
      for (auto unit : kUnitPrefixes)
        out.push_back(std::string(unit) + std::string(tens) + "illion");
    out.push_back("centillion");
    return out;
  }();
  return names;
}

// Non-negative values as digit strings without leading zeros.
int compare_digits(std::string_view a, std::string_view b) {
  // With no leading zeros the longer string is the larger number, and at equal length text order
  // is numeric order.
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  int c = a.compare(b);
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}
bool less(std::string_view a, std::string_view b) {
  return compare_digits(a, b) < 0;
}

std::string_view strip_zeros(std::string_view digits) {
  // The last digit is kept, so "000" becomes "0", which say() tests for, rather than an empty
  // string.
  std::size_t i = 0;
  while (i + 1 < digits.size() && digits[i] == '0') ++i;
  return digits.substr(i);
}

struct Words {
  std::string text;
  // merge() picks the separator by comparing these numbers, never by looking at the text.
  std::string value;  // what the words say, as digits
};

// The caller supplies the combined value because the pieces may be multiplied (3 and 100) or added
// (300 and 5).
Words merge(Words left, Words right, std::string value) {
  const std::string_view l = left.value, r = right.value;
  std::string text;
  // The bound is strict: 1 and 100 fall through to the product case and keep the "one" of "one
  // hundred".
  if (l == "1" && less(r, "100")) {
    text = std::move(right.text);
  } else if (less(l, "100") && less(r, l)) {
    text = left.text + "-" + right.text;
  } else if (!less(l, "100") && less(r, "100")) {
    text = left.text + " and " + right.text;
  } else if (less(l, r)) {
    // A smaller left side means a product: the multiplier from say() has at most three digits and
    // stays below the name's power.
    text = left.text + " " + right.text;
  } else {
    text = left.text + ", " + right.text;
  }
  return {std::move(text), std::move(value)};
}

// Words of a positive value below 10^306.
Words say(std::string_view v) {
  const std::size_t n = v.size();
  if (n <= 2) {
    const int value = n == 1 ? v[0] - '0' : (v[0] - '0') * 10 + (v[1] - '0');
    if (value < 20) return {std::string(kSmall[value]), std::string(v)};
    Words tens{std::string(kTens[value / 10]), std::string(1, v[0]) + "0"};
    if (value % 10 == 0) return tens;
    return merge(std::move(tens), {std::string(kSmall[value % 10]), std::string(1, v[1])},
                 std::string(v));
  }
  // The largest name the value reaches: hundred, thousand, or 10^(3k+3).
  std::size_t zeros;
  std::string name;
  if (n == 3) {
    zeros = 2;
    name = "hundred";
  } else if (n <= 6) {
    zeros = 3;
    name = "thousand";
  } else {
    // 7 to 9 digits give k = 1 (million, 6 zeros), 10 digits give k = 2, and 306 digits give k =
    // 100, the last name.
    const std::size_t k = std::min<std::size_t>((n - 1) / 3 - 1, 100);
    zeros = 3 * k + 3;
    name = illion_names()[k - 1];
  }
  const std::string_view div = v.substr(0, n - zeros);
  // For 1000005 the tail "000005" must become "5"; otherwise its length would make it compare as a
  // large number and lose the " and ".
  const std::string_view mod = strip_zeros(v.substr(n - zeros));
  std::string power(1, '1');
  power.append(zeros, '0');
  std::string product(div);
  product.append(zeros, '0');
  // For 12345 this merges "12" with 1000 into "twelve thousand", valued 12000, which the last
  // merge then compares with 345 to choose the comma. Both recursive calls get shorter strings, so
  // the recursion ends.
  Words head = merge(say(div), {std::move(name), std::move(power)}, std::move(product));
  // Exact multiples stop here, so "zero" is never appended.
  if (mod == "0") return head;
  return merge(std::move(head), say(mod), std::string(v));
}

void check_range(const BigInt& n) {
  // Counting digits suffices because the digit string has no leading zeros and the sign is held
  // apart.
  if (n.digits.size() > kMaxDigits) {
    throw OverflowError("abs(" + n.digits + ") must be less than 1" + std::string(kMaxDigits, '0') +
                        ".");
  }
}

std::string make_ordinal(std::string words) {
  static constexpr std::pair<std::string_view, std::string_view> kIrregular[] = {
      {"one", "first"},    {"two", "second"}, {"three", "third"},   {"five", "fifth"},
      {"eight", "eighth"}, {"nine", "ninth"}, {"twelve", "twelfth"}};
  // The last word, and within it the part after the last hyphen, takes the ordinal form.
  const std::size_t blank = words.rfind(' ');
  const std::size_t start = blank == std::string::npos ? 0 : blank + 1;
  const std::size_t hyphen = words.rfind('-');
  // A hyphen counts only inside the last word: "twenty-one" changes "one" to give "twenty-first",
  // while "twenty-one thousand" changes "thousand".
  const std::size_t last = hyphen != std::string::npos && hyphen >= start ? hyphen + 1 : start;
  std::string word = words.substr(last);
  words.resize(last);
  for (const auto& [cardinal, ordinal] : kIrregular) {
    if (word == cardinal) return words + std::string(ordinal);
  }
  // "twenty" becomes "twentie" before the "th" is added.
  if (!word.empty() && word.back() == 'y') word.replace(word.size() - 1, 1, "ie");
  return words + word + "th";
}

}  // namespace

std::string cardinal_words(const BigInt& n) {
  // Must come before say(), whose table of names ends at centillion.
  check_range(n);
  if (n.is_zero()) return "zero";
  std::string words = say(n.digits).text;
  return n.negative ? "minus " + words : words;
}

std::string ordinal_words(const BigInt& n) {
  // Checked before the words are built, so a negative number too large for words still raises
  // TypeError.
  if (n.negative) throw TypeError("Cannot treat negative num " + n.to_string() + " as ordinal.");
  return make_ordinal(cardinal_words(n));
}

std::string cardinal_words(std::string_view ascii_integer) {
  // The conversion drops leading zeros and the sign of zero: "007" gives "seven" and "-0" gives
  // "zero".
  return cardinal_words(big_int_from_ascii(ascii_integer));
}
std::string ordinal_words(std::string_view ascii_integer) {
  return ordinal_words(big_int_from_ascii(ascii_integer));
}
std::string cardinal_words(long long n) {
  return cardinal_words(big_int(n));
}
std::string ordinal_words(long long n) {
  return ordinal_words(big_int(n));
}

std::string fix_number_words(std::string_view words) {
  std::string no_commas;
  for (const char c : words)
    if (c != ',') no_commas += c;
  std::string out;
  for (std::size_t i = 0; i < no_commas.size(); ++i) {
    if (no_commas.compare(i, 4, " and") == 0) {
      // Together with the loop's own step this skips four characters; the blank after "and"
      // remains to separate the words.
      i += 3;
    } else {
      out += no_commas[i] == '-' ? ' ' : no_commas[i];
    }
  }
  return out;
}

std::string digits_to_words(std::string_view digits) {
  static constexpr std::array<std::string_view, 10> kDigitNames = {
      "o", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine"};
  std::string out;
  for (const char c : digits) {
    if (c < '0' || c > '9') continue;
    // Testing the output, not the position, keeps skipped characters from leaving stray blanks:
    // "-1-2" gives "one two".
    if (!out.empty()) out += ' ';
    out += kDigitNames[c - '0'];
  }
  return out;
}

}  // namespace text
