// The class the model gives a token, from its scores for the sixteen classes.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace verbalist {

// Whether `token` holds one of . / @ # : or starts with "http" or "www": every web or e-mail
// address and hashtag of the labeled data does.
bool holds_address_mark(std::string_view token);

// The index of the highest of the sixteen class scores (the first among equals), but for a
// token without an address mark ELECTRONIC is passed over for the next: read letter by
// letter, a word the model mistook for an address is lost to the listener.
std::size_t most_probable_class(std::span<const float> scores, std::string_view token);

}  // namespace verbalist
