// A token of three segments is a number between a prefix and a direction or a letter; in
// every other token the second segment is read by its length, one way when the token has no
// blank (A1, M25, A0012) and in part another way when it has (Apt 07, Hwy 123): both are the
// system's readings. Segments after the second are read one by one, so none is lost. Segments are
// runs of ASCII letters or of digits, so the tests below compare single bytes; a letter segment
// reaches the readings that look for no "0".
#include "verbalist/en_normalize_funcs/address/rule_chain.h"

#include <optional>
#include <string_view>

#include "text/errors.h"
#include "text/numbers/parse.h"
#include "text/unicode/pystr.h"
#include "verbalist/en_normalize_funcs/address/dateyear.h"
#include "verbalist/en_normalize_funcs/address/readings.h"
#include "verbalist/tokens/ascii_chars.h"

namespace verbalist::address {
namespace {

using std::string_view;

// The number words of the digits of `s` from `from` on, or of `count` of them.
std::string words(string_view s, std::size_t from, std::size_t count = string_view::npos) {
  return number_words(s.substr(from, count));
}

std::string year_of_text(const std::string& s) {
  return joinable(dateyear(s));
}

// int(s) is taken first: a letter segment is a ValueError before the year is read.
std::string year_of_integer(const std::string& s) {
  return joinable(dateyear(text::parse_int(s).to_string()));
}

// Three segments: «I 5 N», «I 405 N» (the year reading from three digits on), «x1y».
std::string three_segments(const std::string& p, const std::string& s, std::string& third) {
  third = text::lower(third);
  const std::optional<string_view> direction = orientation_word(third);
  if (direction && s.size() >= 3)
    return hyphens_to_blanks(p + " " + year_of_integer(s) + " " + std::string(*direction));
  if (direction)
    return hyphens_to_blanks(p + " " + number_words(s) + " " + std::string(*direction));
  return hyphens_to_blanks(p + " " + number_words(s) + " " + third);
}

// No blank, two characters: «M25», «A05» (a leading zero is spoken).
std::string two_characters(const std::string& p, const std::string& s) {
  if (s[0] != '0') return hyphens_to_blanks(zero_to_o(p + " " + number_words(s)));
  return hyphens_to_blanks(zero_to_o(p + " o " + words(s, 1)));
}

// The readings of three characters, with or without a blank: round hundreds and leading
// zeros («100», «005», «045»).
std::optional<std::string> hundreds_or_zero_led(const std::string& p, const std::string& s) {
  if (s.ends_with("00")) return p + " " + words(s, 0, 1) + " hundred";
  if (s.starts_with("00")) return hyphens_to_blanks(p + " o o " + words(s, 1));
  if (s[0] == '0') return hyphens_to_blanks(p + " " + words(s, 1));
  return std::nullopt;
}

// No blank, three characters: «A100», «A123», «A120».
std::string three_characters(const std::string& p, const std::string& s) {
  if (auto entry = hundreds_or_zero_led(p, s)) return *entry;
  if (s[2] != '0') return p + " " + digit_reading(s);
  return hyphens_to_blanks(p + " " + year_of_text(s));
}

// The readings of four characters, with or without a blank: round thousands and hundreds («1000»,
// «1200»).
std::optional<std::string> thousands_or_hundreds(const std::string& p, const std::string& s) {
  if (s.substr(1) == "000") return p + " " + words(s, 0, 1) + " thousand";
  if (s.ends_with("00")) return hyphens_to_blanks(p + " " + words(s, 0, 2) + " hundred");
  return std::nullopt;
}

std::string after_two_zeros(const std::string& p, const std::string& s) {
  return hyphens_to_blanks(p + " " + words(s, 2));
}

// No blank, four characters: «A1000», «A1200», «A0001», «A0012», «A1234».
std::string four_characters(const std::string& p, const std::string& s) {
  if (auto entry = thousands_or_hundreds(p, s)) return *entry;
  if (s.starts_with("000")) return p + " o o o " + words(s, 3);
  if (s.starts_with("00")) return after_two_zeros(p, s);
  return p + " " + digit_reading(s);
}

// Five characters or more, with or without a blank: zeros before a two-digit rest are not
// spoken («00012» -> «twelve»); any other long segment is read one character at a time.
std::string long_segment(const std::string& s) {
  const std::size_t rest = s.find_first_not_of('0');
  if (s[0] == '0' && rest != std::string::npos && s.size() - rest == 2)
    return hyphens_to_blanks(words(s, rest));
  return digit_reading(s);
}

// After a blank, up to two characters: «Rte 45», «Apt 07» (the leading zero is not spoken).
std::string up_to_two_after_blank(const std::string& p, const std::string& s) {
  return hyphens_to_blanks(zero_to_o(p + " " + number_words(s)));
}

// After a blank, three characters: «Hwy 300», «Hwy 520» (the year reading), «Hwy 305».
std::string three_after_blank(const std::string& p, const std::string& s) {
  if (auto entry = hundreds_or_zero_led(p, s)) return *entry;
  if (s[0] != '0' && s[1] != '0') return hyphens_to_blanks(p + " " + year_of_text(s));
  return p + " " + words(s, 0, 1) + " o " + words(s, 2);
}

// After a blank, four characters: «Rte 5000», «Rte 0005», «Rte 1995» (the year reading below
// 2100), «Rte 2150».
std::string four_after_blank(const std::string& p, const std::string& s) {
  if (auto entry = thousands_or_hundreds(p, s)) return *entry;
  if (s.starts_with("000")) return p + " " + words(s, 3);
  if (s.starts_with("00")) return after_two_zeros(p, s);
  // The value is taken first, so four letters are a ValueError here.
  const bool below_2100 = text::compare(text::parse_int(s), text::big_int(2100)) < 0;
  if (below_2100 && s[0] != '0') return p + " " + year_of_text(s);
  return p + " " + digit_reading(s);
}

// The entry the chain writes from the first two segments.
std::string first_two_segments(const std::string& p, const std::string& s, std::size_t blanks) {
  if (blanks == 0) {
    switch (s.size()) {
      case 1:
        return p + " " + digit_reading(s);
      case 2:
        return two_characters(p, s);
      case 3:
        return three_characters(p, s);
      case 4:
        return four_characters(p, s);
      default:
        return p + " " + long_segment(s);
    }
  }
  if (s.size() <= 2) return up_to_two_after_blank(p, s);
  if (s.size() == 3) return three_after_blank(p, s);
  if (s.size() == 4) return four_after_blank(p, s);
  return p + " " + long_segment(s);
}

// The segments after the second, each read as the third of a three-segment token is (a
// direction, or the letters in lower case), a number by its words: «A1B2» ends «b two».
std::string later_segments(const std::vector<std::string>& seg) {
  std::string out;
  for (std::size_t i = 2; i < seg.size(); ++i) {
    out += ' ';
    if (is_ascii_digit(seg[i][0])) {
      out += hyphens_to_blanks(number_words(seg[i]));
    } else {
      const std::string lowered = text::lower(seg[i]);
      out += orientation_word(lowered).value_or(lowered);
    }
  }
  return out;
}

}  // namespace

std::string rule_chain(std::vector<std::string>& seg, std::size_t blanks) {
  if (seg.size() == 3) return three_segments(seg[0], seg[1], seg[2]);
  if (seg.size() < 2) throw text::IndexError("list index out of range");
  return first_two_segments(seg[0], seg[1], blanks) + later_segments(seg);
}

std::string prefix_rule(std::string entry, const std::vector<std::string>& seg) {
  const std::string& p = seg[0];
  const std::string& s = seg[1];
  const bool road_prefix = p == "u s" || p == "s r" || p == "c r" || p == "i";
  if (road_prefix && s.size() > 4)
    return without_commas(hyphens_to_blanks(p + " " + number_words(s) + later_segments(seg)));
  if (road_prefix && seg.size() <= 2)
    return without_commas(hyphens_to_blanks(p + " " + year_of_integer(s)));
  return entry;
}

}  // namespace verbalist::address
