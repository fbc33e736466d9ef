// Error kinds mirroring Python's, so that each verbaliser can catch exactly the kinds the
// original code caught. kind() names the kind in diagnostics ("ValueError: ...").
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace text {

class Error : public std::runtime_error {
 public:
  Error(std::string_view kind, const std::string& message);
  std::string_view kind() const { return kind_; }

 private:
  std::string_view kind_;  // always one of the static names below
};

struct ValueError : Error {
  explicit ValueError(const std::string& message) : Error("ValueError", message) {}
};
struct TypeError : Error {
  explicit TypeError(const std::string& message) : Error("TypeError", message) {}
};
struct IndexError : Error {
  explicit IndexError(const std::string& message) : Error("IndexError", message) {}
};
struct KeyError : Error {
  explicit KeyError(const std::string& message) : Error("KeyError", message) {}
};
struct OverflowError : Error {
  explicit OverflowError(const std::string& message) : Error("OverflowError", message) {}
};

// "Kind: message", the form every program's diagnostics use.
std::string describe(const Error& error);

}  // namespace text
