// The class the model gives a token, from its scores for the sixteen classes.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace verbalist {

// Whether `token` holds one of . / @ # : before the marks that the dispatch cuts off its end,
// or starts with "http" or "www": every web or e-mail address and hashtag of the labeled data
// does. A mark the dispatch cuts is not read as part of the token («production_publication:»).
bool holds_address_mark(std::string_view token);

// Whether `token`, before the marks the dispatch cuts, is a version that no other class reads:
// one with a revision or an epoch and two points («9.0.2-1», «1:6.7-2», «2:1.8.4»), or four or
// more numbers joined by points. A time such as «1:30.5» is none.
bool is_version_number(std::string_view token);

// Whether `token`, before the marks the dispatch cuts, is a month number, a slash and a day
// with a leading zero in either («01/06», «12/05», «3/08»): no fraction is written so.
bool is_zero_led_month_day(std::string_view token);

// Whether `token`, before the marks the dispatch cuts, is digits with points or commas and at
// most a leading minus: no currency sign, code or word.
bool is_bare_number(std::string_view token);

// The index of the highest of the sixteen class scores (the first among equals), with two
// exceptions for ELECTRONIC, one for DECIMAL, one for DATE and two for bare numbers. A token that
// is one whole address as the tokenizer finds them (addresses.h) takes ELECTRONIC whatever the
// scores: read as words, «frodo@debian.org» would come out as «frodoatdebian.org». A token without
// an address mark passes ELECTRONIC over for the next: read letter by letter, a word the model
// mistook for an address is lost to the listener. A version as is_version_number finds them takes
// DECIMAL, which reads every point and its revision; other classes leave it in figures. A bare
// number passes MONEY over: with no currency to name, «10.1» would be read «ten and ten cents».
std::size_t most_probable_class(std::span<const float> scores, std::string_view token);

}  // namespace verbalist
