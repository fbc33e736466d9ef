// Several rewrites collect the strings they find in a line and then replace every occurrence
// of each collected string in the whole line, one string after the other. A line that holds
// the same spot many times collects it many times; this does the same work in one pass.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace verbalist {

// `line` with every occurrence of each of `targets`, in turn and in their order, replaced by
// `replacement(target)`, as one replace-all after the other would leave it. Targets are
// non-empty; an empty one is passed over.
std::string replace_in_turn(std::string_view line, std::span<const std::string> targets,
                            const std::function<std::string(const std::string&)>& replacement);

}  // namespace verbalist
