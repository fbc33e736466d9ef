// Rewrites every number followed by a unit of `dic` into the number and the unit's spoken
// name («5km» -> «5 kilometers»). The tokenizer runs it once per unit table.
#pragma once

#include <string>
#include <string_view>

#include "verbalist/en_normalize_funcs/units_dict.h"

namespace verbalist {

std::string _normalize_with_dictionary(std::string_view text, const UnitTable& dic,
                                       bool case_sensitive = false);

}  // namespace verbalist
