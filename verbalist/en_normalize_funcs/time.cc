// The TIME verbaliser: clock times, times with a meridiem marker or zone letters, and
// durations, «3:30pm» -> «three thirty p m», «1:30:15» -> «one hour thirty minutes and fifteen
// seconds». Each token is lower-cased (in the list), cut into segments, and read by the rules
// of its number of segments; a token no rule reads keeps the failure value.
// Tested by tests/verbalist/time/time_test.cc.
#include <algorithm>
#include <string>

#include "text/unicode/pystr.h"
#include "verbalist/en_normalize_funcs/reading_guard.h"
#include "verbalist/en_normalize_funcs/time/readings.h"
#include "verbalist/en_normalize_funcs/verbalisers.h"

namespace verbalist::verbalisers {
namespace {

using namespace time_readings;

Reading read_segments(Segments& seg, std::size_t colons) {
  switch (seg.size()) {
    case 2:
      return read_two_segments(seg);
    case 3:
      return read_three_segments(seg, colons);
    case 4:
      return read_four_segments(seg, colons);
    case 5:
      return read_five_segments(seg);
    default:
      return std::nullopt;
  }
}

// The full Unicode lower case comes before the cut: the Kelvin sign becomes an ASCII "k",
// and the combining dot of a lower-cased "İ" separates two segments.
Entry read_time(std::string& token) {
  token = text::lower(token);
  const auto colons = static_cast<std::size_t>(std::count(token.begin(), token.end(), ':'));
  Segments seg = cut_segments(token);
  const Reading reading = read_segments(seg, colons);
  if (!reading) return Entry::Failure();
  return Entry::Text(hyphens_to_blanks(*reading));
}

}  // namespace

Entries time(TokenList tokens) {
  return read_each(tokens, Entry::Failure(), read_time);
}

}  // namespace verbalist::verbalisers
