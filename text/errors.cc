// The error kinds' common base and their "Kind: message" form.
#include "text/errors.h"

namespace text {

Error::Error(std::string_view kind, const std::string& message)
    : std::runtime_error(message), kind_(kind) {}

std::string describe(const Error& error) {
  std::string out(error.kind());
  out += ": ";
  out += error.what();
  return out;
}

}  // namespace text
