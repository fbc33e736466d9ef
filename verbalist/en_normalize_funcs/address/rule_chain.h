// The chain of rules that reads a cleaned address token: the first rule whose condition holds
// writes the entry. Tested through the verbaliser by tests/verbalist/address/.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace verbalist::address {

// The entry for a token cut into `seg` (the first segment already its prefix reading) with
// `blanks` blanks. A token of three segments gets its third segment lower-cased in `seg`.
// Throws IndexError for a token of one segment, ValueError where a letter segment is read as
// a number, TypeError where a year reading gives no result.
std::string rule_chain(std::vector<std::string>& seg, std::size_t blanks);

}  // namespace verbalist::address
