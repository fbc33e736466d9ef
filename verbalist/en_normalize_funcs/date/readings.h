// The readings of the date verbaliser, one per number of segments. Each may rewrite the
// segments it is given (the era pass reads them as they are left) and returns what it writes
// into the token's entry, or nothing. Errors are left to the verbaliser's per-token guard.
#pragma once

#include <string_view>

#include "verbalist/en_normalize_funcs/date/date_words.h"

namespace verbalist::dates {

// «Jan05», «1990», «500», «1990s».
Reading read_one_segment(std::string_view token, const std::string& segment);
// «5 Jan», «Jan 5», «Jan '09», «January 2009», «1990’s», «01/06».
Reading read_two_segments(std::string_view token, Segments& seg);
// Three segments: led by a word (below) or by a number.
Reading read_three_segments(Segments& seg);
// «Sun 5th Jan», «Jan 5 2009», «January the 5th»; the first segment begins with a letter.
Reading read_word_led_three(Segments& seg);
// «5 Jan 2005», «2005 Jan 5», «25/12/2005»; the first segment begins with a digit.
Reading read_number_led_three(Segments& seg);
// Four segments: led by a weekday, or by another word (read_word_led_four).
Reading read_four_segments(Segments& seg);
// After a leading word, a month word (or any word), a day and the year as written:
// «Mon Jan 5 2009», «Thurs Dec 25 1984».
Reading read_month_day_year(std::string_view lead, Segments& seg);
// «Thurs 25 Dec 1984», «on 25 dec 1984»; the first segment is already its lower-case letters.
Reading read_word_led_four(Segments& seg);

}  // namespace verbalist::dates
