// The three unit tables, kept as data in units_dict.tsv, units_dict_case_sensitive.tsv and
// units_dict_symbols.tsv (the table of units_dict_special), entry for entry in their fixed order.
// Names are kept exactly as the system speaks them, odd spellings included ("dollars pertroy
// ounce", "USquarts"): they are data that the class model and the measure reader were built around.
// Tested by tests/verbalist/rewrites/unit_rewrite_test.cc.
#include "verbalist/en_normalize_funcs/units_dict.h"

#include "text/tsv_table.h"
#include "verbalist/en_normalize_funcs/units_dict_case_sensitive_tsv.h"
#include "verbalist/en_normalize_funcs/units_dict_symbols_tsv.h"
#include "verbalist/en_normalize_funcs/units_dict_tsv.h"

namespace verbalist {

// Read without regard to case; all keys are lower case but "μN", whose lower form is a key too.
const UnitTable& units_dict() {
  static const UnitTable table = text::tsv_pairs<kUnitsDictTsv>();
  return table;
}

// Read with case: "M" is million, "m" meters.
const UnitTable& units_dict_case_sensitive() {
  static const UnitTable table = text::tsv_pairs<kUnitsDictCaseSensitiveTsv>();
  return table;
}

const UnitTable& units_dict_special() {
  static const UnitTable table = text::tsv_pairs<kUnitsDictSymbolsTsv>();
  return table;
}

}  // namespace verbalist
