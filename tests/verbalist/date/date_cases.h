// Reading tokens with the date verbaliser, through the helpers every verbaliser test shares.
// Tables of cases name their token when a row fails.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "tests/verbalist/verbaliser_readings.h"
#include "verbalist/en_normalize_funcs/verbalisers.h"

namespace verbalist::date_test {

using test_support::Case;
using test_support::kFail;

inline std::string read(std::string_view token) {
  return test_support::read(verbalisers::date, token);
}

inline void expect_readings(std::initializer_list<Case> cases) {
  test_support::expect_readings(verbalisers::date, cases);
}

}  // namespace verbalist::date_test
