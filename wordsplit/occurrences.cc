// The occurrences found with a trie of the entries' words over the characters they can match.
// Tested by placement_test.cc.
#include "wordsplit/occurrences.h"

#include <algorithm>
#include <array>
#include <map>
#include <string>

namespace wordsplit {
namespace {

constexpr std::uint8_t kApostrophe = 36;
constexpr std::uint8_t kNoSymbol = 255;
constexpr std::size_t kSymbols = 37;

// The symbol a text character matches under case-insensitive matching, or kNoSymbol.
std::uint8_t symbol_of(char32_t c) {
  if (c >= U'a' && c <= U'z') return static_cast<std::uint8_t>(c - U'a');
  if (c >= U'A' && c <= U'Z') return static_cast<std::uint8_t>(c - U'A');
  if (c >= U'0' && c <= U'9') return static_cast<std::uint8_t>(26 + (c - U'0'));
  if (c == U'\'') return kApostrophe;
  if (c == U'\u0130' || c == U'\u0131') return 'i' - 'a';  // dotted capital I, dotless i
  if (c == U'\u212A') return 'k' - 'a';                    // Kelvin sign
  if (c == U'\u017F') return 's' - 'a';                    // long s
  return kNoSymbol;
}

// A trie of the patterns over the symbols; node 0 is the root.
class PatternTrie {
 public:
  PatternTrie() { add_node(); }

  void add(std::string_view pattern, int id) {
    std::size_t node = 0;
    for (char c : pattern) {
      const std::uint8_t s = symbol_of(static_cast<unsigned char>(c));
      if (s == kNoSymbol) return;  // cannot match any text
      if (children_[node][s] < 0) {
        const int fresh = add_node();
        children_[node][s] = fresh;
      }
      node = static_cast<std::size_t>(children_[node][s]);
    }
    if (node != 0) pattern_[node] = id;
    longest_ = std::max(longest_, pattern.size());
  }

  // Calls found(id, length) for each pattern that starts at symbols[start].
  template <typename Found>
  void match_at(const std::vector<std::uint8_t>& symbols, std::size_t start, Found found) const {
    std::size_t node = 0;
    for (std::size_t k = start; k < symbols.size() && k - start < longest_; ++k) {
      const std::uint8_t s = symbols[k];
      if (s == kNoSymbol || children_[node][s] < 0) return;
      node = static_cast<std::size_t>(children_[node][s]);
      if (pattern_[node] >= 0) found(pattern_[node], k + 1 - start);
    }
  }

 private:
  int add_node() {
    children_.emplace_back();
    children_.back().fill(-1);
    pattern_.push_back(-1);
    return static_cast<int>(children_.size() - 1);
  }
  std::vector<std::array<int, kSymbols>> children_;
  std::vector<int> pattern_;
  std::size_t longest_ = 0;
};

bool matches_at(const std::u32string_view text, std::size_t start, std::string_view pattern) {
  if (pattern.size() > text.size() - std::min(start, text.size())) return false;
  for (std::size_t k = 0; k < pattern.size(); ++k) {
    const std::uint8_t s = symbol_of(static_cast<unsigned char>(pattern[k]));
    if (s == kNoSymbol || symbol_of(text[start + k]) != s) return false;
  }
  return true;
}

}  // namespace

std::optional<std::size_t> occurrence_at(std::u32string_view text, std::size_t start,
                                         const Entry& entry) {
  if (matches_at(text, start, entry.word)) return entry.word.size();
  if (entry.contraction && matches_at(text, start, *entry.contraction)) {
    return entry.contraction->size();
  }
  return std::nullopt;
}

Occurrences::Occurrences(std::u32string_view text, const std::vector<Entry>& entries) {
  // One group per distinct word; its word is pattern 2g, its contraction pattern 2g+1.
  std::map<std::string_view, std::size_t> group_of_word;
  PatternTrie trie;
  group_of_entry_.reserve(entries.size());
  for (const Entry& entry : entries) {
    auto [it, fresh] = group_of_word.emplace(entry.word, group_of_word.size());
    if (fresh) {
      trie.add(entry.word, static_cast<int>(2 * it->second));
      if (entry.contraction) trie.add(*entry.contraction, static_cast<int>(2 * it->second + 1));
    }
    group_of_entry_.push_back(it->second);
  }
  groups_.resize(group_of_word.size());

  std::vector<std::uint8_t> symbols(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) symbols[i] = symbol_of(text[i]);

  // A word and its contraction never both match at one position: they differ where the
  // apostrophe stands. So each position holds at most one occurrence of a group.
  for (std::size_t q = 0; q < text.size(); ++q) {
    if (symbols[q] == kNoSymbol) continue;
    trie.match_at(symbols, q, [&](int id, std::size_t length) {
      Group& group = groups_[static_cast<std::size_t>(id) / 2];
      group.starts.push_back(static_cast<std::uint32_t>(q));
      group.lengths.push_back(static_cast<std::uint32_t>(length));
    });
  }

  for (Group& group : groups_) {
    std::size_t scan = 0;  // where the scan goes on
    for (std::size_t k = 0; k < group.starts.size(); ++k) {
      if (group.starts[k] < scan) continue;
      group.chain.push_back(static_cast<std::uint32_t>(k));
      scan = group.starts[k] + group.lengths[k];
    }
  }
}

std::optional<Span> Occurrences::last_in_scan(std::size_t i, std::size_t limit) const {
  const Group& group = groups_[group_of_entry_[i]];
  // Ends grow with starts along the chain, so the fitting occurrences are a prefix of it.
  const auto fits = std::partition_point(
      group.chain.begin(), group.chain.end(),
      [&](std::uint32_t k) { return group.starts[k] + group.lengths[k] <= limit; });
  if (fits == group.chain.begin()) return std::nullopt;
  const std::uint32_t k = *(fits - 1);
  return Span{group.starts[k], std::size_t{group.starts[k]} + group.lengths[k]};
}

std::optional<Span> Occurrences::leftmost(std::size_t i, std::size_t from) const {
  const Group& group = groups_[group_of_entry_[i]];
  const auto it = std::lower_bound(group.starts.begin(), group.starts.end(), from);
  if (it == group.starts.end()) return std::nullopt;
  const auto k = static_cast<std::size_t>(it - group.starts.begin());
  return Span{group.starts[k], std::size_t{group.starts[k]} + group.lengths[k]};
}

}  // namespace wordsplit
