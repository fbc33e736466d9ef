// Distinct rows by a hash table over the rows' bytes. Tested by tests/verbalist/predictor/
// distinct_rows_test.cc.
#include "verbalist/predict_class_english/distinct_rows.h"

#include <string_view>
#include <unordered_map>

namespace verbalist {

DistinctRows distinct_rows(std::span<const FeatureRow> rows) {
  DistinctRows result;
  result.place_of.reserve(rows.size());
  // Keyed by views of the given rows' bytes, which outlive the table.
  std::unordered_map<std::string_view, std::size_t> place_by_bytes;
  place_by_bytes.reserve(rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const std::string_view bytes(reinterpret_cast<const char*>(rows[i].data()), sizeof(FeatureRow));
    const auto [it, added] = place_by_bytes.try_emplace(bytes, result.firsts.size());
    if (added) result.firsts.push_back(i);
    result.place_of.push_back(it->second);
  }
  return result;
}

}  // namespace verbalist
