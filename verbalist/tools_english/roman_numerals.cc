// Not built yet: numerals are left as written.
#include "verbalist/tools_english/roman_numerals.h"

#include "text/errors.h"

namespace verbalist {

long long roman_to_arabic(std::string_view, bool) { throw text::KeyError("not built"); }

std::string roman_to_words(std::string_view line) { return std::string(line); }

}  // namespace verbalist
