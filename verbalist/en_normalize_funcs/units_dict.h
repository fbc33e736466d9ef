// The three unit tables: written unit symbol -> spoken unit name, in their fixed order (the
// tokenizer tries the keys in this order). Built once, never changed.
#pragma once

#include <string_view>
#include <utility>
#include <vector>

namespace verbalist {

using UnitTable = std::vector<std::pair<std::string_view, std::string_view>>;

const UnitTable& units_dict();                 // the general table; measure reads it too
const UnitTable& units_dict_case_sensitive();  // symbols whose case decides their meaning
const UnitTable& units_dict_special();         // symbols with punctuation, superscripts, degrees

}  // namespace verbalist
