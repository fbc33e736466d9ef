// Table files cut into rows when the program is compiled: what a field keeps and what a line
// drops. A malformed file stops the build, so only good files can be run here.
#include "text/tsv_table.h"

#include <gtest/gtest.h>

namespace text {
namespace {

using Pairs = std::vector<std::pair<std::string_view, std::string_view>>;

constexpr std::string_view kEdges =
    "# edges of a table: blanks, an empty value, Windows line ends, no final line end\n"
    "tues\ttuesday \n"
    " lead\t\n"
    "crlf\tvalue\r\n"
    "°c\tdegree celsius\n"
    "#\tnumber\n"
    "last\tno line end";

TEST(TsvRows, KeepEveryFieldAsWrittenButTheLineEnds) {
  constexpr auto rows = tsv_rows<kEdges, 2>();
  static_assert(rows.size() == 6);
  EXPECT_EQ(tsv_pairs<kEdges>(), (Pairs{{"tues", "tuesday "},
                                        {" lead", ""},
                                        {"crlf", "value"},
                                        {"°c", "degree celsius"},
                                        {"#", "number"},  // only the first line says what it is
                                        {"last", "no line end"}}));
}

constexpr std::string_view kCodes = "# codes, one a line\r\naf\nzh-CN\n";
constexpr std::string_view kHeaderOnly = "# nothing yet\n";

TEST(TsvValues, TakeOneValueALine) {
  constexpr auto values = tsv_values<kCodes>();
  EXPECT_EQ(std::vector<std::string_view>(values.begin(), values.end()),
            (std::vector<std::string_view>{"af", "zh-CN"}));
  static_assert(tsv_values<kHeaderOnly>().empty());
}

constexpr std::string_view kThreeFields = "# three\na\tb\tc\n\t\t\n";

TEST(TsvRows, CutAtEveryTab) {
  constexpr auto rows = tsv_rows<kThreeFields, 3>();
  EXPECT_EQ(rows[0], (TsvRow<3>{"a", "b", "c"}));
  EXPECT_EQ(rows[1], (TsvRow<3>{"", "", ""}));
}

}  // namespace
}  // namespace text
