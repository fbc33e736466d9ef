// The faults a listener notices in the reading of one line of software documentation, each
// found from the line as written and the program's reading of it.
#pragma once

#include <string>
#include <string_view>

namespace verbalist::bench {

struct DocFaults {
  bool letter_names = false;        // six or more letter names in a row, and no address
  bool at_glued = false;            // an e-mail address read with «at» glued to its parts
  bool address_as_written = false;  // a domain or e-mail address left in writing
  bool points_missing = false;      // fewer «point»s than the points of numbers like «1.5.2»
  bool date_without_month = false;  // a month/day date such as «01/06» read with no month
  bool digit_left = false;          // a figure in the reading
  bool any() const {
    return letter_names || at_glued || address_as_written || points_missing || date_without_month ||
           digit_left;
  }
  // The kinds found, as short names in brackets («[letters][digit]»).
  std::string names() const;
};

DocFaults doc_faults(std::string_view input, std::string_view output);

}  // namespace verbalist::bench
