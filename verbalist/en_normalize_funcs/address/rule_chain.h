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

// The chain's `entry` read anew for the road prefixes US, SR, CR and I («US 12345», «I 95»):
// a number of five or more digits by its words, a shorter one as a year when the token has
// no third segment. Other prefixes keep `entry`.
std::string prefix_rule(std::string entry, const std::vector<std::string>& seg);

}  // namespace verbalist::address
