// Failures of an HTTP exchange, and of reading its reply as JSON. Each names itself in
// diagnostics ("ConnectionError: Could not resolve host: translate.googleapis.com").
#pragma once

#include <string>
#include <string_view>

#include "text/errors.h"

namespace brisvane_relay::http {

// Any failure of a request that produced no HTTP reply.
struct RequestException : text::Error {
  explicit RequestException(const std::string& message)
      : text::Error("RequestException", message) {}

 protected:
  RequestException(std::string_view kind, const std::string& message)
      : text::Error(kind, message) {}
};

// The host could not be resolved or reached, or the connection broke.
struct ConnectionError : RequestException {
  explicit ConnectionError(const std::string& message)
      : RequestException("ConnectionError", message) {}
};

struct Timeout : RequestException {
  explicit Timeout(const std::string& message) : RequestException("Timeout", message) {}
};

// The TLS handshake failed, the certificate among other causes.
struct SSLError : RequestException {
  explicit SSLError(const std::string& message) : RequestException("SSLError", message) {}
};

struct TooManyRedirects : RequestException {
  explicit TooManyRedirects(const std::string& message)
      : RequestException("TooManyRedirects", message) {}
};

// A redirect the client will not follow: off https, or in test mode off this machine.
struct InvalidRedirect : RequestException {
  explicit InvalidRedirect(const std::string& message)
      : RequestException("InvalidRedirect", message) {}
};

// A reply body longer, once decoded, than any translation: it is cut off unread.
struct ReplyTooLarge : RequestException {
  explicit ReplyTooLarge(const std::string& message) : RequestException("ReplyTooLarge", message) {}
};

// A reply body that is not JSON (an HTML error page, a captcha page).
struct JSONDecodeError : text::Error {
  explicit JSONDecodeError(const std::string& message) : text::Error("JSONDecodeError", message) {}
};

}  // namespace brisvane_relay::http
