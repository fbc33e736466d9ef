// Lookups in the month tables; the tables are short, so a scan is all they need. Tested by
// tests/verbalist/pipeline/tables_test.cc.
#include "verbalist/tools_english/month_tables.h"

#include <algorithm>

namespace verbalist {
namespace {

template <std::size_t N>
std::optional<std::string_view> find_row(const std::array<MonthRow, N>& table,
                                         std::string_view key) {
  for (const auto& [k, name] : table) {
    if (k == key) return name;
  }
  return std::nullopt;
}

}  // namespace

bool is_month_full(std::string_view word) {
  return std::find(month_full.begin(), month_full.end(), word) != month_full.end();
}

std::optional<std::string_view> month_sim_name(std::string_view abbreviation) {
  return find_row(month_sim, abbreviation);
}

std::optional<std::string_view> month_num_name(std::string_view number) {
  return find_row(month_num, number);
}

bool is_month_word(std::string_view word) {
  return is_month_full(word) || month_sim_name(word).has_value();
}

}  // namespace verbalist
