// The month tables, one copy for every reader: the full names, the abbreviations and the
// month numbers, each mapped to the full lower-case name. Lookups are exact.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace verbalist {

using MonthRow = std::pair<std::string_view, std::string_view>;

inline constexpr std::array<std::string_view, 12> month_full = {
    "january", "february", "march",     "april",   "may",      "june",
    "july",    "august",   "september", "october", "november", "december",
};

// Both "sept" and "sep" stand for september.
inline constexpr std::array<MonthRow, 13> month_sim = {{
    {"jan", "january"},
    {"feb", "february"},
    {"mar", "march"},
    {"apr", "april"},
    {"may", "may"},
    {"jun", "june"},
    {"jul", "july"},
    {"aug", "august"},
    {"sept", "september"},
    {"sep", "september"},
    {"oct", "october"},
    {"nov", "november"},
    {"dec", "december"},
}};

// Month numbers with and without a leading zero.
inline constexpr std::array<MonthRow, 21> month_num = {{
    {"01", "january"},   {"02", "february"}, {"03", "march"},   {"04", "april"},
    {"05", "may"},       {"06", "june"},     {"07", "july"},    {"08", "august"},
    {"09", "september"}, {"1", "january"},   {"2", "february"}, {"3", "march"},
    {"4", "april"},      {"5", "may"},       {"6", "june"},     {"7", "july"},
    {"8", "august"},     {"9", "september"}, {"10", "october"}, {"11", "november"},
    {"12", "december"},
}};

bool is_month_full(std::string_view word);
// The full name of an abbreviation of month_sim, or nothing.
std::optional<std::string_view> month_sim_name(std::string_view abbreviation);
// The full name of a month number of month_num ("05", "5"), or nothing.
std::optional<std::string_view> month_num_name(std::string_view number);
// One of the 25 month words: a full name or an abbreviation.
bool is_month_word(std::string_view word);

}  // namespace verbalist
