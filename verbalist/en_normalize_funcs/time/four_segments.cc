// Times of four segments. In order, the first head test that holds picks the reading: two
// runs of letters last (the suffix reading, «10:05p.m.-est»), a lone dot third (the
// millisecond reading, «1:30.5»), a lone dot second (the dotted reading), a leading number
// (the hour-minute-second reading). The hour is read as written. Once a head test holds, no
// later reading is tried, also when the chosen one reads nothing.
#include "text/numbers/number_words.h"
#include "text/unicode/pystr.h"
#include "verbalist/en_normalize_funcs/time/readings.h"

namespace verbalist::time_readings {
namespace {

// An hour and minutes, then two runs of letters spelled without their dots, such as a
// meridiem marker and a zone: «10:30pm-est» -> «ten thirty p m e s t».
Reading suffix_reading(Segments& seg) {
  const std::string first = spelled_letters(seg[2]);
  const std::string letters = first + " " + spelled_letters(seg[3]);
  if (seg[1] == "00") {
    if (!is_digit_segment(seg[0])) return std::nullopt;
    const bool hundred = between(value_of(seg[0]), 13, 23);
    return number_words(seg[0]) + (hundred ? " hundred " : " ") + letters;
  }
  const std::string hour = number_words(seg[0]);
  if (seg[1].front() == '0') return hour + " " + o_minutes(seg[1]) + " " + letters;
  return hour + " " + number_words(seg[1]) + " " + letters;
}

// The digits after the dot are a fraction of a second: «.5» is five hundred milliseconds,
// «.05» fifty, «.250» two hundred and fifty. Digits past the third are a fraction of a
// millisecond, read after "point" as decimals are: «.1250» -> «one hundred and twenty five
// point zero milliseconds», «.00105» -> «one point o five milliseconds».
std::string milliseconds(std::string_view fraction) {
  value_of(fraction);  // a ValueError unless the fraction is digits
  std::string whole(fraction.substr(0, 3));
  whole.resize(3, '0');
  const std::string_view rest = fraction.size() > 3 ? fraction.substr(3) : std::string_view();
  std::string words = number_words(whole);
  if (rest.empty()) return words + (whole == "001" ? " millisecond" : " milliseconds");
  words += " point ";
  words += rest == "0" ? "zero" : text::digits_to_words(rest);
  return words + " milliseconds";
}

// Minutes, seconds and the fraction of a second: «1:30.5» -> «one minute thirty seconds and
// five hundred milliseconds». The minute and second words follow the segments as written, so
// «001» takes the plural.
std::string millisecond_reading(const Segments& seg) {
  const std::string minutes =
      number_words(seg[0]) + (singular_segment(seg[0]) ? " minute " : " minutes ");
  const std::string seconds =
      number_words(seg[1]) + (singular_segment(seg[1]) ? " second and " : " seconds and ");
  return minutes + seconds + milliseconds(seg[3]);
}

// A duration with two colons and the characters of the last segment as they stand, dots
// included: «10:30:00p.m» -> «ten hours thirty minutes and zero seconds p . m».
Reading hour_minute_second_reading(const Segments& seg, std::size_t colons) {
  if (colons != 2) return std::nullopt;
  return hours_minutes_seconds(seg) + " " + text::join_code_points(seg[3]);
}

}  // namespace

Reading read_four_segments(Segments& seg, std::size_t colons) {
  if (is_letter_segment(seg[2]) && is_letter_segment(seg[3])) return suffix_reading(seg);
  if (is_dot(seg[2])) return millisecond_reading(seg);
  if (is_dot(seg[1])) return dotted_reading(seg);
  if (is_digit_segment(seg[0])) return hour_minute_second_reading(seg, colons);
  return std::nullopt;
}

}  // namespace verbalist::time_readings
