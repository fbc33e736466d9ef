// Tests on single bytes for the ASCII letters and digits that many readings treat apart from
// the rest of Unicode («[0-9]», «[a-zA-Z]» in their rules). A byte of a multi-byte character
// is never one of them.
#pragma once

namespace verbalist {

constexpr bool is_ascii_digit(char c) {
  return c >= '0' && c <= '9';
}
constexpr bool is_ascii_upper(char c) {
  return c >= 'A' && c <= 'Z';
}
constexpr bool is_ascii_lower(char c) {
  return c >= 'a' && c <= 'z';
}
constexpr bool is_ascii_letter(char c) {
  return is_ascii_upper(c) || is_ascii_lower(c);
}

}  // namespace verbalist
