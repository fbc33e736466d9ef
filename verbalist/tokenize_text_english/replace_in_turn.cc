// A target equal to the one before is replaced again only if the previous pass made a new
// occurrence of it. Such an occurrence must overlap a replacement that pass wrote (one lying
// in the text between two of them was there before, and the left-to-right scan would have
// taken it), so looking around those replacements answers without a scan of the whole line.
// Tested by tests/verbalist/rewrites/symbol_rewrites_test.cc.
#include "verbalist/tokenize_text_english/replace_in_turn.h"

#include <algorithm>
#include <vector>

namespace verbalist {
namespace {

// One replace-all pass; `written` receives where each replacement starts in the result.
std::string replace_all_noting(std::string_view s, std::string_view from, std::string_view to,
                               std::vector<std::size_t>& written) {
  written.clear();
  std::string out;
  std::size_t pos = 0;
  for (std::size_t hit; (hit = s.find(from, pos)) != std::string_view::npos;
       pos = hit + from.size()) {
    out.append(s, pos, hit - pos);
    written.push_back(out.size());
    out.append(to);
  }
  out.append(s, pos);
  return out;
}

// Whether `target` occurs in `s` overlapping one of the replacements of `length` bytes that
// start at `written` (or, for empty replacements, across the spot where one was cut out).
bool occurs_near(std::string_view s, std::string_view target,
                 const std::vector<std::size_t>& written, std::size_t length) {
  for (const std::size_t start : written) {
    const std::size_t from = start + 1 > target.size() ? start + 1 - target.size() : 0;
    const std::size_t to = std::min(s.size(), start + length + target.size() - 1);
    if (from < to && s.substr(from, to - from).find(target) != std::string_view::npos) {
      return true;
    }
  }
  return false;
}

}  // namespace

std::string replace_in_turn(std::string_view line, std::span<const std::string> targets,
                            const std::function<std::string(const std::string&)>& replacement) {
  std::string out(line);
  std::vector<std::size_t> written;
  const std::string* previous = nullptr;
  bool previous_gone = false;  // `out` holds no occurrence of *previous
  for (const std::string& target : targets) {
    if (target.empty()) continue;  // none of the patterns that collect targets matches ""
    if (previous != nullptr && target == *previous) {
      if (previous_gone) continue;
      const std::string to = replacement(target);
      if (!occurs_near(out, target, written, to.size())) {
        previous_gone = true;
        continue;
      }
      out = replace_all_noting(out, target, to, written);
    } else {
      out = replace_all_noting(out, target, replacement(target), written);
    }
    previous = &target;
    previous_gone = false;
  }
  return out;
}

}  // namespace verbalist
