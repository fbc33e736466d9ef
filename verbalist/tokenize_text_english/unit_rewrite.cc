// Not built yet: the text comes back unchanged.
#include "verbalist/tokenize_text_english/unit_rewrite.h"

namespace verbalist {

std::string _normalize_with_dictionary(std::string_view text, const UnitTable&, bool) {
  return std::string(text);
}

}  // namespace verbalist
