// Tables kept as data: a .tsv file that the build compiles in as one string (see
// cmake/embed_table.cmake) is cut here into rows of fields when the program is compiled, so a
// run parses nothing. The file's first line says what the table is and starts with "# "; each
// later line is one row, its fields cut at tabs. A field keeps every other character, blanks
// at its ends included («tuesday »); only a carriage return ending a line is dropped, for a
// checkout with Windows line ends. A line without the table's number of fields, an empty line
// or a missing first line stops the build.
// Tested by tests/text/tsv_table_test.cc.
#pragma once

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

namespace text {

template <std::size_t Fields>
using TsvRow = std::array<std::string_view, Fields>;

namespace tsv_detail {

// The next line of `tsv`, taken off its front.
constexpr std::string_view take_line(std::string_view& tsv) {
  const std::size_t end = tsv.find('\n');
  std::string_view line = tsv.substr(0, end);
  tsv.remove_prefix(end == std::string_view::npos ? tsv.size() : end + 1);
  if (line.ends_with('\r')) line.remove_suffix(1);
  return line;
}

// `tsv` after its first line, which must say what the table is.
constexpr std::string_view rows_of(std::string_view tsv) {
  if (!take_line(tsv).starts_with("# ")) {
    throw std::logic_error("a table file opens with a line \"# \" saying what it holds");
  }
  return tsv;
}

constexpr std::size_t count_rows(std::string_view tsv) {
  std::size_t rows = 0;
  for (std::string_view rest = rows_of(tsv); !rest.empty(); take_line(rest)) ++rows;
  return rows;
}

}  // namespace tsv_detail

// The rows of the table file `Tsv`, each of `Fields` fields, in the file's order.
// Example: "# signs\n$\tdollars\n" gives {{"$", "dollars"}}.
template <const std::string_view& Tsv, std::size_t Fields>
consteval auto tsv_rows() {
  std::array<TsvRow<Fields>, tsv_detail::count_rows(Tsv)> rows{};
  std::string_view rest = tsv_detail::rows_of(Tsv);
  for (TsvRow<Fields>& row : rows) {
    std::string_view line = tsv_detail::take_line(rest);
    if (line.empty()) throw std::logic_error("a table file holds an empty line");
    for (std::size_t field = 0; field + 1 < Fields; ++field) {
      const std::size_t tab = line.find('\t');
      if (tab == std::string_view::npos) throw std::logic_error("a table row lacks a field");
      row[field] = line.substr(0, tab);
      line.remove_prefix(tab + 1);
    }
    if (line.find('\t') != std::string_view::npos) {
      throw std::logic_error("a table row has a field too many");
    }
    row[Fields - 1] = line;
  }
  return rows;
}

// The values of the one-field table file `Tsv`, one a line, in the file's order.
template <const std::string_view& Tsv>
consteval auto tsv_values() {
  constexpr auto kRows = tsv_rows<Tsv, 1>();
  std::array<std::string_view, kRows.size()> values{};
  for (std::size_t i = 0; i < kRows.size(); ++i) values[i] = kRows[i][0];
  return values;
}

// The rows of the two-field table file `Tsv` as pairs, for the readers that look them up.
template <const std::string_view& Tsv>
std::vector<std::pair<std::string_view, std::string_view>> tsv_pairs() {
  static constexpr auto kRows = tsv_rows<Tsv, 2>();
  std::vector<std::pair<std::string_view, std::string_view>> pairs;
  pairs.reserve(kRows.size());
  for (const auto& [key, value] : kRows) pairs.emplace_back(key, value);
  return pairs;
}

}  // namespace text
