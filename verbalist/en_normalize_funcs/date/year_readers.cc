// The year readers: rule tables tried from the top, the first that holds gives the reading.
// "Is a multiple of 100 / 1000" is asked of the digit string, so a year of any length is
// tested exactly. Tested by tests/verbalist/date/year_readers_test.cc.
#include "verbalist/en_normalize_funcs/date/year_readers.h"

#include <array>

#include "text/errors.h"
#include "text/numbers/number_words.h"
#include "text/numbers/parse.h"
#include "verbalist/en_normalize_funcs/date/date_words.h"

namespace verbalist::dates {
namespace {

// The words of int(piece): leading zeros do not count ("05" -> "five").
std::string words(std::string_view piece) {
  return text::cardinal_words(text::parse_int(piece));
}

std::string and_then_hyphens(std::string_view reading) {
  return hyphens_to_blanks(without_ands(reading));
}

// n >= 100 and a multiple of 1000, or of 100; digits without leading zeros.
bool thousands(const text::BigInt& n) {
  // A multiple of 1000 ends in "00" as well, so the readers test this before hundreds: 2000 is
  // "two thousand", not "twenty hundred".
  return !n.negative && n.digits.size() >= 3 && n.digits.ends_with("000");
}
bool hundreds(const text::BigInt& n) {
  return !n.negative && n.digits.size() >= 3 && n.digits.ends_with("00");
}
bool in_2000s_first_decade(const text::BigInt& n) {  // 2000 to 2009
  return !n.negative && n.digits.size() == 4 && n.digits.starts_with("200");
}
std::string_view cut_last(std::string_view s, std::size_t count) {
  // The count must not exceed the length, or the unsigned subtraction wraps. The result is a view
  // into s, so the digits must outlive it.
  return s.substr(0, s.size() - count);
}

}  // namespace

bool isinteger(std::string_view text) {
  return text::try_parse_int(text).has_value();
}

YearReading dateyear(std::string_view arg) {
  const auto n = text::try_parse_int(arg);
  if (!n) return std::string(arg);
  if (thousands(*n)) return without_ands(words(cut_last(n->digits, 3)) + " thousand");
  if (hundreds(*n)) return without_ands(words(cut_last(n->digits, 2)) + " hundred");
  if (in_2000s_first_decade(*n)) return without_ands(words(n->digits));

  const std::string t = n->to_string();  // leading zeros gone
  const std::string_view v = t;
  switch (t.size()) {
    case 4:
      // 1905 gives "nineteen o five". In 1005 the middle digits are "00", so it drops to the next
      // test and is read as one whole number.
      if (t[2] == '0' && v.substr(1, 2) != "00")
        return and_then_hyphens(words(v.substr(0, 2)) + " o " + words(v.substr(3)));
      if (t[2] == '0') return and_then_hyphens(words(t));
      return and_then_hyphens(words(v.substr(0, 2)) + " " + words(v.substr(2)));
    case 3:
      if (t[1] == '0') return and_then_hyphens(words(t));
      return and_then_hyphens(words(v.substr(0, 1)) + " " + words(v.substr(1)));
    case 2:
      // Below 30 the century word is "twenty": 25 gives "twenty twenty five", while 84 gives
      // "nineteen eighty four". "05" has lost its zero by now and is read as a single digit, so
      // callers that want the "o" put it in front themselves.
      if (text::compare(*n, text::big_int(30)) < 0) return and_then_hyphens("twenty " + words(t));
      return and_then_hyphens("nineteen " + words(t));
    case 1:
      return and_then_hyphens(words(t));
    default:
      // Five digits or more that are no multiple of 100, such as 12345, get no reading, which
      // year_text turns into a TypeError.
      return std::nullopt;
  }
}

std::string ties(std::string_view arg) {
  static constexpr std::array<std::string_view, 9> kDecades = {"tens",      "twenties", "thirties",
                                                               "forties",   "fifties",  "sixties",
                                                               "seventies", "eighties", "nineties"};
  const auto n = text::try_parse_int(arg);
  if (!n) return std::string(arg);
  const std::string& d = n->digits;
  // Two digits without leading zeros start with 1 to 9, so the index stays within 0 to 8: "80"
  // takes row 7, "eighties".
  if (!n->negative && d.size() == 2 && d[1] == '0') return std::string(kDecades[d[0] - '1']);
  return n->to_string();
}

YearReading yearpluss(std::string_view t) {
  const auto n = text::try_parse_int(t);
  if (!n) return std::string(t);
  // "six" takes "es" but "sixteen" takes "s": 1986 ends in "sixes", 2016 in "sixteens".
  const std::string suffix = t.ends_with("6") && !t.ends_with("16") ? "es" : "s";
  const std::string& d = n->digits;
  if (thousands(*n)) return without_ands(words(cut_last(d, 3)) + " thousands");
  if (hundreds(*n)) return without_ands(words(cut_last(d, 2)) + " hundreds");
  const bool decade = !n->negative && !n->is_zero() && d.ends_with("0") && !d.ends_with("00");
  // The cut is made in t as written, and three characters leave at least one for the front: 1980
  // splits into "19" and "80", read "nineteen eighties".
  if (decade && t.size() >= 3)
    return without_ands(words(cut_last(t, 2)) + " " + ties(t.substr(t.size() - 2)));
  if (decade && t.size() == 2) return without_ands(ties(n->to_string()));
  if (in_2000s_first_decade(*n)) return without_ands(words(d) + suffix);
  // The length counts leading zeros here, unlike in dateyear, so "05" reaches the two-character
  // case and gives "o fives".
  switch (t.size()) {
    case 4:
      if (t[2] == '0')
        return and_then_hyphens(words(t.substr(0, 2)) + " o " + words(t.substr(3)) + suffix);
      return and_then_hyphens(words(t.substr(0, 2)) + " " + words(t.substr(2)) + suffix);
    case 3:
      if (t[1] == '0')
        return and_then_hyphens(words(t.substr(0, 1)) + " hundred " + words(t.substr(2)) + suffix);
      return and_then_hyphens(words(t.substr(0, 1)) + " " + words(t.substr(1)) + suffix);
    case 2:
      // The decade test leaves zero out, so "00" gets this far; its reading takes no suffix.
      if (t == "00") return "o o";
      if (t[0] == '0') return and_then_hyphens("o " + words(t.substr(1)) + suffix);
      return and_then_hyphens(words(t) + suffix);
    case 1:
      return and_then_hyphens(words(t) + suffix);
    default:
      return std::nullopt;
  }
}

const std::string& year_text(const YearReading& reading) {
  // The returned reference points into the argument, so a caller that passes a temporary has to
  // copy the text within the same full expression.
  if (!reading) throw text::TypeError("can only concatenate str (not \"NoneType\") to str");
  return *reading;
}

}  // namespace verbalist::dates
