// Not built yet: the text comes back unchanged.
#include "verbalist/tools_english/abbrev_list.h"

namespace verbalist {

std::string expand_abbreviations(std::string_view text) { return std::string(text); }

}  // namespace verbalist
