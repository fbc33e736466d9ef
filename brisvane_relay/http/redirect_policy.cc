// Which redirects the client follows.
#include "brisvane_relay/http/redirect_policy.h"

#include <curl/curl.h>

#include <memory>
#include <new>
#include <utility>

#include "brisvane_relay/environment.h"
#include "brisvane_relay/http/http_errors.h"

namespace brisvane_relay::http {
namespace {

// The scheme and host of an absolute URL ("https", "example.com"); empty when it has none.
struct SchemeAndHost {
  std::string scheme;
  std::string host;
};
SchemeAndHost scheme_and_host(const std::string& url) {
  struct Deleter {
    void operator()(CURLU* u) const { curl_url_cleanup(u); }
  };
  const std::unique_ptr<CURLU, Deleter> parsed(curl_url());
  if (!parsed) throw std::bad_alloc();
  SchemeAndHost parts;
  // An address that does not parse yields two empty strings, which check_redirect() refuses
  // because the scheme is not https.
  if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return parts;
  for (auto [part, target] :
       {std::pair{CURLUPART_SCHEME, &parts.scheme}, std::pair{CURLUPART_HOST, &parts.host}}) {
    char* value = nullptr;
    // The string belongs to libcurl's allocator: it is copied here, then freed below. After a
    // failed call the pointer is still null, which curl_free accepts.
    if (curl_url_get(parsed.get(), part, &value, 0) == CURLUE_OK) *target = value;
    curl_free(value);
  }
  return parts;
}

}  // namespace

void check_redirect(const std::string& from, const std::string& to, bool test_mode) {
  const SchemeAndHost source = scheme_and_host(from);
  const SchemeAndHost target = scheme_and_host(to);
  // Scheme and host only, since a path or query could carry the text being translated.
  const std::string where = target.scheme + "://" + target.host;
  // Depends on the hop just made: in test mode http may lead to http, but once a hop was https,
  // going back to http is refused.
  const bool plain_http_allowed = test_mode && source.scheme == "http";
  if (target.scheme != "https" && !(target.scheme == "http" && plain_http_allowed)) {
    throw InvalidRedirect("refused a redirect to " + where + ": only https is followed");
  }
  // Applies to https targets too. libcurl returns an IPv6 host in brackets, which matches "[::1]".
  if (test_mode && !is_loopback_host(target.host)) {
    throw InvalidRedirect("refused a redirect to " + where +
                          ": the test server may redirect only to this machine");
  }
}

}  // namespace brisvane_relay::http
