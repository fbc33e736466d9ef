// The spelling table, read once from wordpairs.tsv (compiled in by the build): one pair a
// line, the British form, a tab, the American form. A form may end in a blank («catalogue »),
// so nothing but a carriage return is stripped. Tested by tests/verbalist/words/wordpairs_test.cc.
#include "verbalist/en_normalize_funcs/wordpairs.h"

#include <stdexcept>
#include <string>
#include <unordered_map>

#include "verbalist/en_normalize_funcs/wordpairs_tsv.h"

namespace verbalist {
namespace {

std::vector<WordPair> parse_pairs(std::string_view tsv) {
  std::vector<WordPair> pairs;
  while (!tsv.empty()) {
    const std::size_t end = tsv.find('\n');
    std::string_view line = tsv.substr(0, end);
    tsv.remove_prefix(end == std::string_view::npos ? tsv.size() : end + 1);
    if (line.ends_with('\r')) line.remove_suffix(1);  // a checkout with Windows line ends
    const std::size_t tab = line.find('\t');
    if (tab == std::string_view::npos)
      throw std::logic_error("wordpairs.tsv: a line without a tab: " + std::string(line));
    pairs.push_back({line.substr(0, tab), line.substr(tab + 1)});
  }
  return pairs;
}

}  // namespace

const std::vector<WordPair>& wordpairs() {
  static const std::vector<WordPair> pairs = parse_pairs(kWordpairsTsv);
  return pairs;
}

std::optional<std::string_view> american_form(std::string_view british) {
  static const std::unordered_map<std::string_view, std::string_view> index = [] {
    std::unordered_map<std::string_view, std::string_view> map;
    for (const auto& pair : wordpairs()) map.emplace(pair.british, pair.american);
    return map;
  }();
  const auto it = index.find(british);
  if (it == index.end()) return std::nullopt;
  return it->second;
}

}  // namespace verbalist
