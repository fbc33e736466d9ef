// Times of two segments: an hour with letters («5pm», «10a.m») and a clock time («13:00»,
// «3:05», «10-30»). The hour is never turned to the 12-hour clock here («17pm»).
#include "verbalist/en_normalize_funcs/time/readings.h"

namespace verbalist::time_readings {
namespace {

// The minutes are compared as written: only "00" is a full hour («3:000» -> «three o zero»).
std::string clock_reading(const Segments& seg) {
  const std::string hour = number_words(seg[0]);
  if (seg[1] == "00") {
    const text::BigInt h = value_of(seg[0]);
    const bool hundred = between(h, 13, 24) || h.is_zero();
    return hour + " " + (hundred ? "hundred" : "o'clock");
  }
  if (seg[1].front() == '0') return hour + " " + o_minutes(seg[1]);
  return hour + " " + number_words(seg[1]);
}

}  // namespace

Reading read_two_segments(Segments& seg) {
  if (is_digit_segment(seg[0]) && is_letter_segment(seg[1]))
    return number_words(seg[0]) + " " + spelled_letters(seg[1]);
  if (is_digit_segment(seg[0]) && is_digit_segment(seg[1])) return clock_reading(seg);
  return std::nullopt;
}

}  // namespace verbalist::time_readings
