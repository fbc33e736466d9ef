// The replacement template of re.sub: literal text with \1..\99, \g<n>, \g<name> and the
// character escapes. Parsed once per sub call, then expanded for every match.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace text {
class Match;
}

namespace text::regex_internal {

struct TemplatePiece {
  std::string literal;  // used when group < 0
  long group = -1;      // the group whose text is inserted ("" when unmatched)
};

// `group_of_name` returns the number of a named group, or -1 when there is none.
// Throws std::invalid_argument for a malformed template or a group number beyond
// `group_count`, text::IndexError for an unknown group name (as Python raises).
std::vector<TemplatePiece> parse_template(
    std::string_view replacement, std::size_t group_count,
    const std::function<long(std::string_view)>& group_of_name);

void expand_template(const std::vector<TemplatePiece>& pieces, const Match& match,
                     std::string& out);

}  // namespace text::regex_internal
