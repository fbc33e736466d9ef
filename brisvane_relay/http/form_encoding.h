// Query strings and form bodies as browsers and web clients write them.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace brisvane_relay::http {

using FormFields = std::vector<std::pair<std::string_view, std::string_view>>;

// "key=value&key=value" in the given order; a key may repeat. Bytes other than ASCII letters,
// digits and "_.-~" are percent-encoded (upper-case hex) and a blank becomes "+":
// {{"q", "a b&c\n"}} -> "q=a+b%26c%0A".
std::string form_encode(const FormFields& fields);

}  // namespace brisvane_relay::http
