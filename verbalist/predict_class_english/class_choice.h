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

// The index of the highest of the sixteen class scores (the first among equals), with two
// exceptions for ELECTRONIC, one for DECIMAL, one for DATE and two for bare numbers. A token that
// is one whole address as the tokenizer finds them (addresses.h) takes ELECTRONIC whatever the
// scores: read as words, «frodo@debian.org» would come out as «frodoatdebian.org». A token without
// an address mark passes ELECTRONIC over for the next: read letter by letter, a word the model
// mistook for an address is lost to the listener. A version with a revision or an epoch, or of
// four numbers or more, takes DECIMAL, which reads every point and its revision; other classes
// leave it in figures. A month and day with a leading zero takes DATE: as a fraction, «01/06»
// would be «one sixth». A bare number (digits, points, commas, a leading minus) passes MONEY
// over: with no currency to name, «10.1» would be read «ten and ten cents»; digits alone pass
// TIME over, which cannot read them.
std::size_t most_probable_class(std::span<const float> scores, std::string_view token);

}  // namespace verbalist
