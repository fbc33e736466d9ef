// Tested by placement_test.cc.
#include "wordsplit/verb_forms.h"

namespace wordsplit {

// Contractions are matched in two steps: this table is folded into a map keyed by the bare
// lower-case spelling, and each segmented word is then looked up in that map.
const std::vector<std::string_view> verb_forms = {
    "I'm",      "you're",  "he's",     "she's",    "we're",  "it's",      "isn't",   "aren't",
    "they're",  "there's", "wasn't",   "weren't",  "I've",   "you've",    "we've",   "they've",
    "hasn't",   "haven't", "I'd",      "you'd",    "he'd",   "she'd",     "it'd",    "we'd",
    "they'd",   "doesn't", "don't",    "didn't",   "I'll",   "you'll",    "he'll",   "she'll",
    "we'll",    "they'll", "there'll", "there'd",  "can't",  "couldn't",  "daren't", "hadn't",
    "mightn't", "mustn't", "needn't",  "oughtn't", "shan't", "shouldn't", "usedn't", "won't",
    "wouldn't", "that's",  "what's",   "it'll",
};

VerbFormMap build_verb_form_map() {
  VerbFormMap map;
  for (std::string_view form : verb_forms) {
    std::string key;
    for (char c : form) {
      if (c == '\'') continue;
      key += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    }
    // If two forms folded to the same key, the earlier one in the table would stay.
    map.emplace(std::move(key), std::string(form));
  }
  return map;
}

std::vector<Entry> format_seg_list(const std::vector<std::string>& seg_list,
                                   const VerbFormMap& verb_form_map) {
  std::vector<Entry> entries;
  entries.reserve(seg_list.size());
  for (const std::string& word : seg_list) {
    const auto found = verb_form_map.find(word);
    if (found == verb_form_map.end()) {
      // Unmatched words still get an entry, which keeps entries[i] aligned with seg_list[i].
      entries.push_back({word, std::nullopt});
    } else {
      entries.push_back({word, found->second});
    }
  }
  return entries;
}

}  // namespace wordsplit
