// The parts of an address that the redirect check reads, and how a diagnostic may name an
// address that a reply chose: a Location header is the service's text, of any length and with
// any characters, so only its scheme and host are shown, escaped.
#pragma once

#include <string>
#include <string_view>

namespace brisvane_relay::http {

struct UrlParts {
  std::string scheme;           // "https"
  std::string host;             // "example.com", "[::1]"
  std::string invalid_because;  // why the address cannot be read; empty when it can
};

UrlParts url_parts(const std::string& url);

// "https://example.com", escaped; "an invalid address" when there is nothing to show.
std::string shown_redirect_target(const UrlParts& parts);

// `reply_text` with the escapes repr() writes for unprintable characters, without its quotes:
// "ex", U+202E, "ample.com" -> "ex\u202eample.com", each character of the escape visible.
std::string escaped(std::string_view reply_text);

}  // namespace brisvane_relay::http
