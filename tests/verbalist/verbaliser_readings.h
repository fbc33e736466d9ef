// What the verbaliser tests compare: a reading shown as its text, "0" for the number 0,
// "None" for no value, or "!Kind" for an error that leaves the verbaliser.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>

#include "text/errors.h"
#include "verbalist/tokens/entry.h"

namespace verbalist::test_support {

using Verbaliser = Entries (*)(TokenList);

inline std::string shown(const Entry& entry) {
  switch (entry.kind) {
    case Entry::Kind::kText:
      return entry.text;
    case Entry::Kind::kZero:
      return "0";
    case Entry::Kind::kNone:
      break;
  }
  return "None";
}

// The reading of a one-token list, as the dispatch calls a verbaliser.
inline std::string read(Verbaliser verbaliser, std::string_view token) {
  try {
    const Entries entries = verbaliser({std::string(token)});
    if (entries.size() != 1) return "!" + std::to_string(entries.size()) + " entries";
    return shown(entries[0]);
  } catch (const text::Error& e) {
    return "!" + std::string(e.kind());
  }
}

struct Case {
  std::string_view token, reading;
};
inline constexpr std::string_view kFail = kFailureText;

inline void expect_readings(Verbaliser verbaliser, std::initializer_list<Case> cases) {
  for (const auto& c : cases) EXPECT_EQ(read(verbaliser, c.token), c.reading) << c.token;
}

}  // namespace verbalist::test_support
