// Regular expressions with Python 3.11 `re` semantics on UTF-8 text, over PCRE2 (UTF + UCP).
// Patterns are written in Python's syntax; \w \W \d \D \s \S \b \B take Python's meanings
// (letters and numbers and "_"; Unicode Nd; Python's 29 white-space code points), and
// IgnoreCase matches as Python's re.IGNORECASE does ("i" also matches "İ" and "ı", "k" "K").
// Compile each pattern once, e.g. `static const text::Regex kColon{R"( *: *)"};`.
// Positions are byte offsets into the subject. Subjects must be valid UTF-8 (else
// std::invalid_argument); a Match views the subject it was found in.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace text {

class Match {
 public:
  // Group 0 is the whole match. An unmatched group reads as empty and matched() is false.
  std::string_view group(std::size_t i = 0) const;
  bool matched(std::size_t i) const;
  std::size_t start(std::size_t i = 0) const;  // npos for an unmatched group
  std::size_t end(std::size_t i = 0) const;
  std::size_t group_count() const { return spans_.size() - 1; }  // capture groups only

 private:
  friend class Regex;
  std::string_view subject_;
  std::vector<std::pair<std::size_t, std::size_t>> spans_;  // (start, end), npos when unset
};

class Regex {
 public:
  enum Flags : unsigned { kNone = 0, kIgnoreCase = 1u << 0 };

  // Throws std::invalid_argument with PCRE2's message when the pattern does not compile.
  explicit Regex(std::string_view pattern, unsigned flags = kNone);
  ~Regex();
  Regex(Regex&&) noexcept;
  Regex& operator=(Regex&&) noexcept;

  // re.search / re.match / re.fullmatch from byte offset `pos`.
  std::optional<Match> search(std::string_view s, std::size_t pos = 0) const;
  std::optional<Match> match(std::string_view s, std::size_t pos = 0) const;
  std::optional<Match> fullmatch(std::string_view s) const;

  // re.finditer: non-overlapping matches left to right; empty matches count, and after an
  // empty match the next match may not be empty at the same offset.
  std::vector<Match> finditer(std::string_view s) const;
  // re.findall with no or one group: group 0 or group 1 of each match. With several groups
  // it throws std::logic_error: use findall_groups.
  std::vector<std::string> findall(std::string_view s) const;
  // re.findall with several groups: one row of groups per match (group 0 alone when the
  // pattern has no group).
  std::vector<std::vector<std::string>> findall_groups(std::string_view s) const;

  // re.sub with a template: \1..\99, \g<1>, \g<name>, and the escapes \n \t \\ ; an unmatched
  // group is replaced by "". `count` 0 means every match. A malformed template throws
  // std::invalid_argument, an unknown group name text::IndexError, as Python raises them.
  std::string sub(std::string_view s, std::string_view replacement, std::size_t count = 0) const;
  std::string sub(std::string_view s, const std::function<std::string(const Match&)>& replace,
                  std::size_t count = 0) const;

  // re.split: the captured groups stay in the result between the pieces (an unmatched group
  // as ""); leading and trailing empty pieces stay too.
  std::vector<std::string> split(std::string_view s) const;

  std::size_t group_count() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// re.escape: the pattern that matches `literal` exactly.
std::string escape(std::string_view literal);

}  // namespace text
