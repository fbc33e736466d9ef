// The HTTP client over libcurl: one easy handle per session, reset before every request so
// that no option of one request leaks into the next.
#include "brisvane_relay/http/http_session.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <exception>
#include <string_view>
#include <utility>

#include "brisvane_relay/environment.h"
#include "brisvane_relay/http/http_errors.h"
#include "brisvane_relay/http/open_sockets.h"
#include "brisvane_relay/http/redirect_policy.h"
#include "brisvane_relay/http/run_deadline.h"
#include "brisvane_relay/http/stall_clock.h"
#include "brisvane_relay/http/url_parts.h"

namespace brisvane_relay::http {
namespace {

// A common desktop browser; the services answer browsers' requests.
constexpr const char kUserAgent[] =
    "Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) "
    "Chrome/120.0.0.0 Safari/537.36";

// curl_global_init once per process, before the first handle, and its cleanup at exit.
struct CurlLibrary {
  CurlLibrary() : status(curl_global_init(CURL_GLOBAL_DEFAULT)) {}
  ~CurlLibrary() {
    if (status == CURLE_OK) curl_global_cleanup();
  }
  CURLcode status;
};

void init_curl_library() {
  static const CurlLibrary library;
  if (library.status != CURLE_OK) {
    throw RequestException(std::string("cannot start the HTTP library: ") +
                           curl_easy_strerror(library.status));
  }
}

struct HeaderList {
  ~HeaderList() { curl_slist_free_all(list); }
  void add(const std::string& header) {
    curl_slist* grown = curl_slist_append(list, header.c_str());
    if (grown == nullptr) throw std::bad_alloc();
    list = grown;
  }
  curl_slist* list = nullptr;
};

constexpr std::chrono::milliseconds kConnectTimeout{30000};
constexpr std::chrono::milliseconds kStallTimeout{30000};
// Far above any translation, and small enough that a hostile reply cannot exhaust memory.
constexpr std::size_t kReplyCap = 4 * 1024 * 1024;
constexpr int kMaxRedirects = 30;

// What the callbacks of one transfer share: the body so far, and when the answer last moved.
struct Transfer {
  std::string& body;
  const OpenSockets& sockets;
  StallClock clock;
  bool too_large = false;
  bool stalled = false;
};

// No exception may pass through libcurl's C frames: a reply past the cap, or too large to
// hold, returns 0, and curl_easy_perform then reports a write error. The data arrives decoded.
std::size_t append_to_body(char* data, std::size_t size, std::size_t count, void* state) {
  auto& transfer = *static_cast<Transfer*>(state);
  const std::size_t n = size * count;
  if (n == 0) return 0;
  transfer.clock.body_bytes(std::chrono::steady_clock::now());
  if (n > kReplyCap - transfer.body.size()) {
    transfer.too_large = true;
    return 0;
  }
  try {
    transfer.body.append(data, n);
  } catch (const std::exception&) {
    return 0;
  }
  return n;
}

// Called with each whole header line, the status line that opens every head included.
std::size_t note_header(char* data, std::size_t size, std::size_t count, void* state) {
  auto& transfer = *static_cast<Transfer*>(state);
  const std::string_view line(data, size * count);
  transfer.clock.header_line(line, transfer.sockets.received(), std::chrono::steady_clock::now());
  return line.size();
}

// Called about once a second even when nothing moves, and as bytes arrive; a non-zero result
// ends the transfer.
int check_stall(void* state, curl_off_t, curl_off_t, curl_off_t, curl_off_t uploaded) {
  auto& transfer = *static_cast<Transfer*>(state);
  transfer.stalled = transfer.clock.stalled(uploaded, transfer.sockets.received(),
                                            std::chrono::steady_clock::now());
  return transfer.stalled ? 1 : 0;
}

// The address without its query, which may hold the text being translated.
std::string shown(const std::string& url) {
  return url.substr(0, url.find('?'));
}

std::string duration_text(std::chrono::milliseconds duration) {
  const auto ms = duration.count();
  return ms % 1000 == 0 ? std::to_string(ms / 1000) + " s" : std::to_string(ms) + " ms";
}

// Whether the request got as far as a connection.
bool connected(CURL* curl) {
  curl_off_t connect_time = 0;
  return curl_easy_getinfo(curl, CURLINFO_CONNECT_TIME_T, &connect_time) == CURLE_OK &&
         connect_time > 0;
}

[[noreturn]] void throw_past_deadline(const std::string& where) {
  throw Timeout("no answer within " + duration_text(run_time_limit()) + " (" + where + ")");
}

// `where` names the address as a diagnostic may show it. libcurl's detail can quote the host
// of a redirect target, so it is escaped too.
[[noreturn]] void throw_for(CURLcode code, const char* detail, const std::string& where) {
  std::string message = escaped(*detail != '\0' ? detail : curl_easy_strerror(code));
  message += " (" + where + ")";
  switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_CONNECT:
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING:
    case CURLE_PARTIAL_FILE:
      throw ConnectionError(message);
    case CURLE_OPERATION_TIMEDOUT:
      throw Timeout(message);
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
      throw SSLError(message);
    case CURLE_TOO_MANY_REDIRECTS:
      throw TooManyRedirects(message);
    default:
      throw RequestException(message);
  }
}

template <typename T>
void set(CURL* curl, CURLoption option, T value) {
  if (const CURLcode code = curl_easy_setopt(curl, option, value); code != CURLE_OK) {
    throw RequestException(std::string("cannot set up the request: ") + curl_easy_strerror(code));
  }
}

bool is_redirect(long status) {
  return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

}  // namespace

struct HttpSession::Handle {
  struct Deleter {
    void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
  };
  OpenSockets sockets;  // outlives the handle, which closes its connections at cleanup
  std::unique_ptr<CURL, Deleter> curl;
};

std::string effective_url(const std::string& url) {
  const auto base = test_base_url();
  if (!base) return url;
  const auto scheme_end = url.find("://");
  const auto path_start = scheme_end == std::string::npos ? 0 : url.find('/', scheme_end + 3);
  return *base + (path_start == std::string::npos ? "/" : url.substr(path_start));
}

HttpSession::HttpSession() : handle_(std::make_unique<Handle>()) {
  init_curl_library();
  handle_->curl.reset(curl_easy_init());
  if (!handle_->curl) throw RequestException("cannot create an HTTP handle");
}

HttpSession::~HttpSession() = default;

HttpResponse HttpSession::get(const std::string& url) {
  return send("GET", url, nullptr);
}

HttpResponse HttpSession::get_with_form(const std::string& url, const std::string& form) {
  const Body body{form, "application/x-www-form-urlencoded"};
  return send("GET", url, &body);
}

HttpResponse HttpSession::post_form(const std::string& url, const std::string& form) {
  const Body body{form, "application/x-www-form-urlencoded"};
  return send("POST", url, &body);
}

HttpResponse HttpSession::post_json(const std::string& url, const std::string& json) {
  const Body body{json, "application/json"};
  return send("POST", url, &body);
}

HttpResponse HttpSession::send(std::string_view method, const std::string& url, const Body* body) {
  std::string target = effective_url(url);
  const bool test_mode = target != url;
  // Our own address is shown up to its query; one a reply chose, by its scheme and host only.
  std::string where = shown(target);
  for (int redirects = 0;; ++redirects) {
    std::string location;
    HttpResponse response = perform(method, target, where, body, test_mode, location);
    if (!is_redirect(response.status) || location.empty()) {
      last_reply_address_ = std::move(where);
      return response;
    }
    if (redirects == kMaxRedirects) {
      throw TooManyRedirects("Maximum (" + std::to_string(kMaxRedirects) +
                             ") redirects followed (" + where + ")");
    }
    check_redirect(target, location, test_mode);
    // As browsers do: 307 and 308 repeat the request as it was, the others fetch the new
    // address with a plain GET.
    if (response.status != 307 && response.status != 308) {
      method = "GET";
      body = nullptr;
    }
    where = shown_redirect_target(url_parts(location));
    target = std::move(location);
  }
}

HttpResponse HttpSession::perform(std::string_view method, const std::string& target,
                                  const std::string& where, const Body* body, bool test_mode,
                                  std::string& location) {
  const std::chrono::milliseconds left = time_left();
  if (left <= std::chrono::milliseconds::zero()) throw_past_deadline(where);
  CURL* curl = handle_->curl.get();
  // Each request starts from the defaults; the connection cache survives the reset.
  curl_easy_reset(curl);

  HeaderList headers;
  headers.add("Accept: */*");
  headers.add("Accept-Language: en-US,en-GB; q=0.5");
  headers.add("Connection: keep-alive");
  headers.add("Expect:");  // send bodies at once, without waiting for "100 Continue"
  if (body != nullptr) headers.add("Content-Type: " + std::string(body->content_type));

  HttpResponse response;
  Transfer transfer{response.body, handle_->sockets,
                    StallClock(request_timeout(kStallTimeout), std::chrono::steady_clock::now())};
  char error_detail[CURL_ERROR_SIZE] = "";
  set(curl, CURLOPT_URL, target.c_str());
  set(curl, CURLOPT_PROTOCOLS_STR, test_mode ? "http,https" : "https");
  // Redirects are followed by send(), which checks each one first.
  set(curl, CURLOPT_FOLLOWLOCATION, 0L);
  set(curl, CURLOPT_SSL_VERIFYPEER, 1L);
  set(curl, CURLOPT_SSL_VERIFYHOST, 2L);
  set(curl, CURLOPT_ACCEPT_ENCODING, "gzip, deflate");
  set(curl, CURLOPT_USERAGENT, kUserAgent);
  set(curl, CURLOPT_HTTPHEADER, headers.list);
  set(curl, CURLOPT_NOSIGNAL, 1L);
  set(curl, CURLOPT_ERRORBUFFER, error_detail);
  const std::chrono::milliseconds connect_limit = std::min(request_timeout(kConnectTimeout), left);
  set(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(connect_limit.count()));
  set(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(left.count()));
  set(curl, CURLOPT_WRITEFUNCTION, append_to_body);
  set(curl, CURLOPT_WRITEDATA, &transfer);
  set(curl, CURLOPT_HEADERFUNCTION, note_header);
  set(curl, CURLOPT_HEADERDATA, &transfer);
  set(curl, CURLOPT_NOPROGRESS, 0L);
  set(curl, CURLOPT_XFERINFOFUNCTION, check_stall);
  set(curl, CURLOPT_XFERINFODATA, &transfer);
  set(curl, CURLOPT_SOCKOPTFUNCTION, OpenSockets::opened);
  set(curl, CURLOPT_SOCKOPTDATA, &handle_->sockets);
  set(curl, CURLOPT_CLOSESOCKETFUNCTION, OpenSockets::closed);
  set(curl, CURLOPT_CLOSESOCKETDATA, &handle_->sockets);
  // The test server runs on this machine: no proxy stands between.
  if (test_mode) set(curl, CURLOPT_NOPROXY, "*");
  if (body != nullptr) {
    set(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body->data.size()));
    set(curl, CURLOPT_POSTFIELDS, body->data.c_str());
  }
  if (method == "GET") {
    // A body turns the request into a POST unless the method is named again.
    if (body != nullptr) set(curl, CURLOPT_CUSTOMREQUEST, "GET");
  } else {
    set(curl, CURLOPT_POST, 1L);
  }

  const CURLcode code = curl_easy_perform(curl);
  if (transfer.too_large) {
    throw ReplyTooLarge("reply too large: more than " + std::to_string(kReplyCap) +
                        " bytes once decoded (" + where + ")");
  }
  if (transfer.stalled) {
    throw Timeout("no byte received for " + duration_text(transfer.clock.timeout()) + " (" + where +
                  ")");
  }
  // The request's only time limit besides the connect timeout is the time left of the run, and
  // libcurl's clock may fire it a few milliseconds before ours says the deadline has passed.
  if (code == CURLE_OPERATION_TIMEDOUT && (connect_limit == left || connected(curl))) {
    throw_past_deadline(where);
  }
  // libcurl reports a header line longer than it holds as running out of memory.
  if (code == CURLE_OUT_OF_MEMORY && !transfer.clock.head_complete()) {
    throw ReplyTooLarge("reply header too large (" + where + ")");
  }
  if (code != CURLE_OK) throw_for(code, error_detail, where);
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.status);
  char* redirect = nullptr;
  if (curl_easy_getinfo(curl, CURLINFO_REDIRECT_URL, &redirect) == CURLE_OK && redirect) {
    location = redirect;
  }
  return response;
}

}  // namespace brisvane_relay::http
