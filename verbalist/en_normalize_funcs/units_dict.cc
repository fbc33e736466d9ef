// Not built yet: the tables are empty.
#include "verbalist/en_normalize_funcs/units_dict.h"

namespace verbalist {

const UnitTable& units_dict() {
  static const UnitTable table;
  return table;
}
const UnitTable& units_dict_case_sensitive() { return units_dict(); }
const UnitTable& units_dict_special() { return units_dict(); }

}  // namespace verbalist
