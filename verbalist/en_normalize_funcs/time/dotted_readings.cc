// Clock times with a dot between hour and minutes and runs of letters after them: one run
// in four segments («10.30pm» -> «ten thirty p m»), two runs in five («10.00pm-est» -> «ten
// o'clock p m e s t»). The two differ on purpose: full hours read "o'clock" only with two
// runs, and minutes led by 0 read their last digit with one run, all of them with two
// («10.015pm» -> «ten o five p m», «10.015pm-est» -> «ten o fifteen p m e s t»).
#include "verbalist/en_normalize_funcs/time/readings.h"

namespace verbalist::time_readings {

Reading dotted_reading(Segments& seg) {
  if (!is_letter_segment(seg[3])) return std::nullopt;
  const std::string letters = spelled_letters(seg[3]);
  const std::string hour = number_words(seg[0]);
  if (seg[2] == "00") return hour + " " + letters;
  if (seg[2].front() == '0') return hour + " " + o_minutes(seg[2]) + " " + letters;
  return hour + " " + number_words(seg[2]) + " " + letters;
}

Reading read_five_segments(Segments& seg) {
  if (!is_dot(seg[1])) return std::nullopt;
  if (!is_letter_segment(seg[3]) || !is_letter_segment(seg[4])) return std::nullopt;
  const std::string first = spelled_letters(seg[3]);
  const std::string letters = first + " " + spelled_letters(seg[4]);
  const std::string hour = number_words(seg[0]);
  if (seg[2] == "00") return hour + " o'clock " + letters;
  if (seg[2].front() == '0') return hour + " o " + number_words(seg[2]) + " " + letters;
  return hour + " " + number_words(seg[2]) + " " + letters;
}

}  // namespace verbalist::time_readings
