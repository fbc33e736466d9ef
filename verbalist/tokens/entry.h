// What a verbaliser gives back for one token: its reading, the number 0 (no rule applied) or
// no value at all. A reading held in a one-value row is unwrapped the same way by every
// caller, so one flat entry type serves all verbalisers and the dispatch.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace verbalist {

// The text a verbaliser puts in place of a token it cannot read.
inline constexpr std::string_view kFailureText = "AAAis is wrong!";

struct Entry {
  enum class Kind { kText, kZero, kNone };

  Kind kind = Kind::kNone;
  std::string text;  // the spoken form when kind is kText

  static Entry Text(std::string s) { return {Kind::kText, std::move(s)}; }
  static Entry Zero() { return {Kind::kZero, {}}; }
  static Entry None() { return {Kind::kNone, {}}; }
  static Entry Failure() { return Text(std::string(kFailureText)); }

  bool is_text() const { return kind == Kind::kText; }
  // The failure value, the number 0 and "" all mean "output the token as written".
  bool is_unread() const {
    return kind == Kind::kZero || (kind == Kind::kText && (text.empty() || text == kFailureText));
  }
  friend bool operator==(const Entry&, const Entry&) = default;
};

using Entries = std::vector<Entry>;
using TokenList = std::vector<std::string>;

// The text of `entry`; joining the number 0 or None into a text is a TypeError, as in Python.
const std::string& text_of(const Entry& entry);

}  // namespace verbalist
