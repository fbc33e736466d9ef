// Greek letters in running text spelled out by name («Δx» -> «delta x»).
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace verbalist {

// greek_dict: the 48 Greek letters (capital and small) that are spelled out, with their names.
const std::vector<std::pair<char32_t, std::string_view>>& greek_dict();

// Every letter of greek_dict becomes " name " («α-helix» -> « alpha -helix»).
std::string fix_greek_letters(std::string_view text);

}  // namespace verbalist
