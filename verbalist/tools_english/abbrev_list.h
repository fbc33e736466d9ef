// Common abbreviations written with a full stop («Mrs.», «St.», «No. 5») expanded to words.
#pragma once

#include <string>
#include <string_view>

namespace verbalist {

std::string expand_abbreviations(std::string_view text);

}  // namespace verbalist
