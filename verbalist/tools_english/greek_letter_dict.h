// Greek letters in running text spelled out by name («Δx» -> «delta x»).
#pragma once

#include <string>
#include <string_view>

namespace verbalist {

std::string fix_greek_letters(std::string_view text);

}  // namespace verbalist
