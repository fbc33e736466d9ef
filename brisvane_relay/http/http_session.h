// One HTTP client, as the translation clients use it: HTTPS with certificates verified,
// redirects followed to https only, gzip replies decoded, browser-like headers on every
// request, and the connection kept between the requests of one client. A request never waits
// for ever and a reply never grows without end: a connection that takes longer than 30 s, 30 s
// in which the answer does not move, or a request still unanswered at the run's deadline (see
// run_deadline.h) ends it with Timeout, and a head too long or a body over 4 MiB once decoded
// with ReplyTooLarge. Any failure to get a reply throws one of the kinds of http_errors.h; a
// reply of any status is returned.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace brisvane_relay::http {

struct HttpResponse {
  long status = 0;
  std::string body;  // decoded from gzip or deflate when the server compressed it
};

class HttpSession {
 public:
  HttpSession();
  ~HttpSession();
  HttpSession(const HttpSession&) = delete;
  HttpSession& operator=(const HttpSession&) = delete;

  HttpResponse get(const std::string& url);
  // A GET that carries a form body, which one service's detection call expects.
  HttpResponse get_with_form(const std::string& url, const std::string& form);
  HttpResponse post_form(const std::string& url, const std::string& form);
  HttpResponse post_json(const std::string& url, const std::string& json);

  // The address of the last reply as a diagnostic may show it: without its query, or for a
  // redirect target its scheme and host only. Empty before the first reply.
  const std::string& last_reply_address() const { return last_reply_address_; }

 private:
  struct Body {
    const std::string& data;
    std::string_view content_type;
  };
  // The request and the redirects it is allowed to follow.
  HttpResponse send(std::string_view method, const std::string& url, const Body* body);
  // One exchange with `target`, named `where` in diagnostics; `location` receives the address
  // a redirect points to.
  HttpResponse perform(std::string_view method, const std::string& target, const std::string& where,
                       const Body* body, bool test_mode, std::string& location);

  struct Handle;
  std::unique_ptr<Handle> handle_;
  std::string last_reply_address_;
};

// `url` with its scheme and host replaced by the test base URL when that is set
// (see environment.h): "https://host/path?q" -> "http://127.0.0.1:PORT/path?q".
std::string effective_url(const std::string& url);

}  // namespace brisvane_relay::http
