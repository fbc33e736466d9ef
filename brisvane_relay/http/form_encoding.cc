// Form-style percent-encoding of query strings and form bodies.
#include "brisvane_relay/http/form_encoding.h"

namespace brisvane_relay::http {
namespace {

// Output grows in one string, byte by byte, so a multi-byte character becomes several escapes: the
// UTF-8 bytes C3 A9 give "%C3%A9". Keys and values share this path, so a "&" inside either cannot
// pass for a separator.
void append_encoded(std::string& out, std::string_view s) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  for (const char ch : s) {
    const auto c = static_cast<unsigned char>(ch);
    const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                       c == '_' || c == '.' || c == '-' || c == '~';
    if (plain) {
      out += ch;
    } else if (c == ' ') {
      out += '+';
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 0x0f];
    }
  }
}

}  // namespace

std::string form_encode(const FormFields& fields) {
  std::string out;
  for (const auto& [key, value] : fields) {
    // Each pair adds at least "=", so only the first finds the string empty.
    if (!out.empty()) out += '&';
    append_encoded(out, key);
    out += '=';
    append_encoded(out, value);
  }
  return out;
}

}  // namespace brisvane_relay::http
