// Tested by tests/verbalist/pipeline/token_tests_test.cc.
#include "verbalist/tokens/version_numbers.h"

#include "text/regex/regex.h"

namespace verbalist {
namespace {

// Group 1 the hyphen, which a revision must follow. The version starts where no digit, point
// or colon stands before it, so that a match never begins inside a longer number.
const text::Regex& hyphen_after_version() {
  static const text::Regex kHyphen{
      R"((?<![0-9.:])(?:[0-9]+:[0-9]+(?:\.[0-9]+)+|[0-9]+(?:\.[0-9]+){2,})(-)(?=[0-9A-Za-z]))"};
  return kHyphen;
}

}  // namespace

std::optional<VersionParts> split_version(std::string_view token) {
  // Groups 1 to 3: epoch, number and revision; groups 4 and 5: number and revision.
  static const text::Regex kVersion{
      R"(([0-9]+):([0-9]+(?:\.[0-9]+)+)(?:-([0-9A-Za-z][0-9A-Za-z.]*))?)"
      R"(|([0-9]+(?:\.[0-9]+){2,})-([0-9A-Za-z][0-9A-Za-z.]*))"};
  const auto m = kVersion.fullmatch(token);
  if (!m) return std::nullopt;
  if (m->matched(1)) return VersionParts{m->group(1), m->group(2), m->group(3)};
  return VersionParts{{}, m->group(4), m->group(5)};
}

std::vector<std::size_t> revision_hyphens(std::string_view line) {
  std::vector<std::size_t> hyphens;
  if (line.find('-') == std::string_view::npos) return hyphens;
  for (const text::Match& m : hyphen_after_version().finditer(line)) hyphens.push_back(m.start(1));
  return hyphens;
}

}  // namespace verbalist
