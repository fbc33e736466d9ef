// The contractions the tool recognises, and the entries that pair each segmenter word with the
// contraction it may stand for ("dont" with "don't"). Tested by placement_test.cc.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wordsplit {

// The 52 contractions, in their stored order.
extern const std::vector<std::string_view> verb_forms;

// Key (apostrophes removed, lower case: "im", "cant") to contraction ("I'm", "can't").
using VerbFormMap = std::map<std::string, std::string, std::less<>>;
VerbFormMap build_verb_form_map();

// A segmenter word, and the contraction it is also sought as when it is a key of the map.
struct Entry {
  std::string word;
  std::optional<std::string> contraction;
  friend bool operator==(const Entry&, const Entry&) = default;
};

// One entry per word, in order.
std::vector<Entry> format_seg_list(const std::vector<std::string>& seg_list,
                                   const VerbFormMap& verb_form_map);

}  // namespace wordsplit
