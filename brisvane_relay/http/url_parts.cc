// Addresses read with libcurl's URL parser, the one that fetches them.
#include "brisvane_relay/http/url_parts.h"

#include <curl/curl.h>

#include <memory>
#include <new>
#include <utility>

#include "text/unicode/pystr.h"

namespace brisvane_relay::http {

UrlParts url_parts(const std::string& url) {
  struct Deleter {
    void operator()(CURLU* u) const { curl_url_cleanup(u); }
  };
  const std::unique_ptr<CURLU, Deleter> parsed(curl_url());
  if (!parsed) throw std::bad_alloc();
  UrlParts parts;
  if (const CURLUcode code = curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0);
      code != CURLUE_OK) {
    parts.invalid_because = curl_url_strerror(code);
    return parts;
  }
  for (auto [part, target] :
       {std::pair{CURLUPART_SCHEME, &parts.scheme}, std::pair{CURLUPART_HOST, &parts.host}}) {
    char* value = nullptr;
    if (curl_url_get(parsed.get(), part, &value, 0) == CURLUE_OK) *target = value;
    curl_free(value);
  }
  return parts;
}

std::string shown_redirect_target(const UrlParts& parts) {
  if (parts.scheme.empty() || parts.host.empty()) return "an invalid address";
  return escaped(parts.scheme + "://" + parts.host);
}

std::string escaped(std::string_view reply_text) {
  const std::string quoted = text::repr(reply_text);
  return quoted.substr(1, quoted.size() - 2);
}

}  // namespace brisvane_relay::http
