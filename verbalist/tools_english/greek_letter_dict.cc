// Not built yet: the text comes back unchanged.
#include "verbalist/tools_english/greek_letter_dict.h"

namespace verbalist {

std::string fix_greek_letters(std::string_view text) { return std::string(text); }

}  // namespace verbalist
