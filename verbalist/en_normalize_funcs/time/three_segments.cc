// Times of three segments: a clock time with letters («3:05pm», «13:00utc»), a duration
// («1:30:15»), a clock time with a dot («10.30») and an hour with two runs of letters
// («5pm-est»). The first rule whose head test holds is the only one tried.
#include "verbalist/en_normalize_funcs/time/readings.h"

namespace verbalist::time_readings {
namespace {

// h - 12 for an hour from 13 to 23.
text::BigInt twelve_hour(const text::BigInt& h) {
  const int value = (h.digits[0] - '0') * 10 + (h.digits[1] - '0');
  return text::big_int(value - 12);
}

// Only a full hour with "am" or "pm", and other minutes not led by 0 with "pm", go to the
// 12-hour clock; with "am" or "pm" the minutes "00" are not spoken. «15:00am» reads «three a m»
// as written: malformed input, kept.
std::string clock_and_letters(Segments& seg) {
  const text::BigInt h = value_of(seg[0]);  // taken for every row: «at5pm» fails here
  const std::string letters = spelled_letters(seg[2]);
  const bool marker = seg[2] == "am" || seg[2] == "pm";
  if (seg[1] == "00") {
    if (marker && between(h, 13, 23)) return number_words(twelve_hour(h)) + " " + letters;
    if (marker) return number_words(seg[0]) + " " + letters;
    if (between(h, 13, 24)) return number_words(seg[0]) + " hundred " + letters;
    return number_words(seg[0]) + " o'clock " + letters;
  }
  if (seg[1].front() == '0') return number_words(seg[0]) + " " + o_minutes(seg[1]) + " " + letters;
  const std::string hour =
      seg[2] == "pm" && between(h, 13, 23) ? number_words(twelve_hour(h)) : number_words(seg[0]);
  return hour + " " + number_words(seg[1]) + " " + letters;
}

// «10.30» -> «ten thirty», «10.05» -> «ten o five», «10.00» -> «ten o'clock» (read as its last
// digit, a full hour would be «ten o zero»).
std::string dot_clock(const Segments& seg) {
  const std::string hour = number_words(seg[0]);
  if (seg[2] == "00") return hour + " o'clock";
  if (seg[2].front() == '0') return hour + " " + o_minutes(seg[2]);
  return hour + " " + number_words(seg[2]);
}

}  // namespace

std::string hours_minutes_seconds(const Segments& seg) {
  const std::string hours =
      number_words(seg[0]) + (singular_segment(seg[0]) ? " hour " : " hours ");
  const std::string minutes =
      number_words(seg[1]) + (singular_segment(seg[1]) ? " minute and " : " minutes and ");
  return hours + minutes + number_words(seg[2]) +
         (singular_segment(seg[2]) ? " second" : " seconds");
}

Reading read_three_segments(Segments& seg, std::size_t colons) {
  if (is_digit_segment(seg[1]) && is_letter_segment(seg[2])) return clock_and_letters(seg);
  if (is_digit_segment(seg[1]) && is_digit_segment(seg[2])) {
    if (colons != 2) return std::nullopt;
    return hours_minutes_seconds(seg);
  }
  if (is_dot(seg[1])) return dot_clock(seg);
  if (is_letter_segment(seg[1]) && is_letter_segment(seg[2])) {
    const std::string hour = number_words(seg[0]);
    const std::string first = spelled_letters(seg[1]);
    return hour + " " + first + " " + spelled_letters(seg[2]);
  }
  return std::nullopt;
}

}  // namespace verbalist::time_readings
