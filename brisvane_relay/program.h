// The brisvane_relay command: `brisvane_relay provider to_lang text` translates `text` into
// `to_lang` with the service that `provider` names and prints the translation.
// Tested by tests/brisvane_relay/relay_test.cc.
#pragma once

#include <exception>
#include <ostream>
#include <string>
#include <vector>

#include "brisvane_relay/services/errors.h"

namespace brisvane_relay {

// Error kinds that mean the service refused for now: the run prints "rate limit" and succeeds.
// Matches an error of either kind or of a kind derived from one.
template <typename... Kinds>
struct ErrorKinds {
  static bool matches(const std::exception& e) {
    return (... || (dynamic_cast<const Kinds*>(&e) != nullptr));
  }
};
using IGNORED_EXCEPTIONS =
    ErrorKinds<services::UnsupportedMethod, services::DeeplTranslateException>;

// One run. `args` holds the program name first. Writes the translation, "不支持的供应商" for a
// provider that is not googlev2, deepl or yandex, or "rate limit" to `out` (UTF-8, each line
// break as the platform's line separator) and returns 0; a wrong command line gives the usage
// on `err` and 2; any other failure a "Kind: message" line on `err` and 1.
int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace brisvane_relay
