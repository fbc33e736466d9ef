// Tested by tests/verbalist/rewrites/web_addresses_test.cc and
// tests/verbalist/predictor/class_choice_test.cc.
#include "verbalist/tokens/addresses.h"

#include "verbalist/tokens/token_tests.h"

namespace verbalist {

// The pattern is built on the first call and kept, so the returned reference stays valid. The web
// branch reads as little as it can: it ends at the first character after which only closing marks
// stand before white space or the end.
const text::Regex& address_pattern() {
  static const text::Regex kAddress{
      R"((?<![^\s(\[{<'"])(?:https?://|//|www\.)\S*?[^\s.,;:!?)\]}>'"](?=[.,;:!?)\]}>'"]*(?!\S)))"
      R"(|(?<![\w.%+@-])[A-Za-z0-9._%+-]+@[A-Za-z0-9-]+(?:\.[A-Za-z0-9-]+)+(?![\w@-]))"};
  return kAddress;
}

bool may_hold_address(std::string_view s) {
  return s.find('@') != std::string_view::npos || s.find("//") != std::string_view::npos ||
         s.find("www.") != std::string_view::npos;
}

bool is_whole_address(std::string_view token) {
  const std::string_view stem = without_trailing_marks(token);
  if (!may_hold_address(stem)) return false;
  const auto address = address_pattern().match(stem);
  return address && address->end() == stem.size();
}

}  // namespace verbalist
