// Which redirects the client follows.
#include "brisvane_relay/http/redirect_policy.h"

#include "brisvane_relay/environment.h"
#include "brisvane_relay/http/http_errors.h"
#include "brisvane_relay/http/url_parts.h"

namespace brisvane_relay::http {

void check_redirect(const std::string& from, const std::string& to, bool test_mode) {
  const UrlParts source = url_parts(from);
  const UrlParts target = url_parts(to);
  if (!target.invalid_because.empty()) {
    throw InvalidRedirect("refused a redirect to an invalid address: " + target.invalid_because);
  }
  const std::string where = shown_redirect_target(target);
  const bool plain_http_allowed = test_mode && source.scheme == "http";
  if (target.scheme != "https" && !(target.scheme == "http" && plain_http_allowed)) {
    throw InvalidRedirect("refused a redirect to " + where + ": only https is followed");
  }
  if (test_mode && !is_loopback_host(target.host)) {
    throw InvalidRedirect("refused a redirect to " + where +
                          ": the test server may redirect only to this machine");
  }
}

}  // namespace brisvane_relay::http
