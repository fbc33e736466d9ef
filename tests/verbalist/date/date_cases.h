// Reading tokens with the date verbaliser: a reading is its text, or "!Kind" for an error that
// leaves the verbaliser. Tables of cases name their token when a row fails.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>

#include "text/errors.h"
#include "verbalist/en_normalize_funcs/verbalisers.h"

namespace verbalist::date_test {

inline constexpr std::string_view kFail = "AAAis is wrong!";

inline std::string read(std::string_view token) {
  try {
    const Entries entries = verbalisers::date({std::string(token)});
    if (entries.size() != 1) return "!" + std::to_string(entries.size()) + " entries";
    if (!entries[0].is_text()) return "!no text";
    return entries[0].text;
  } catch (const text::Error& e) {
    return "!" + std::string(e.kind());
  }
}

struct Case {
  std::string_view token, reading;
};

inline void expect_readings(std::initializer_list<Case> cases) {
  for (const auto& c : cases) EXPECT_EQ(read(c.token), c.reading) << c.token;
}

}  // namespace verbalist::date_test
