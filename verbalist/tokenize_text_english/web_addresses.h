// Web and e-mail addresses in a line: the tokenizer's rewrites would cut them apart («http://»
// loses its colon and slashes, «a-b» becomes «a, b»), so the chain runs with each address set
// aside and the grouping keeps a piece holding one whole.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace verbalist {

// A line with its addresses replaced by stand-ins: single letters that no rewrite of the chain
// changes, so that to its neighbours an address looks like any other word.
class AddressesSetAside {
 public:
  explicit AddressesSetAside(std::string_view line);

  const std::string& line() const { return line_; }
  // `rewritten` (the chain's result for line()) with every stand-in turned back into its address.
  std::string put_back(std::string_view rewritten) const;

 private:
  std::string line_;
  std::vector<std::string> addresses_;
};

// Whether `piece` (one piece of a rewritten line) holds a web or e-mail address.
bool holds_address(std::string_view piece);

// A piece holding an address in angle brackets cut into the opening bracket, the address and
// the closing bracket with any marks after it («<a@b.org>,» -> «<», «a@b.org», «>,»), so that
// the address is read alone; a piece «[text]address» into the bracketed text and the address;
// any other piece as it is.
std::vector<std::string> cut_angle_brackets(std::string_view piece);

}  // namespace verbalist
