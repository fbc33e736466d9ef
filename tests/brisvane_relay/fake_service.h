// A stand-in for the translation services: an HTTP server on 127.0.0.1 (an ephemeral port) that
// records every request and answers from a handler the test sets. Plain sockets rather than an
// HTTP library, because one service's detection call is a GET with a form body, which must be
// read and recorded like any other body.
#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace relay_test {

struct RecordedRequest {
  std::string method;
  std::string path;                            // without the query
  std::string query;                           // as sent, still percent-encoded
  std::map<std::string, std::string> headers;  // names in lower case
  std::string body;
  std::chrono::steady_clock::time_point received;
};

// Writes a whole reply, head included, to the connection, the way a hostile or broken service
// would: slowly, never, or without end.
using RawReply = std::function<void(int connection)>;

struct Reply {
  Reply(RawReply raw) : status(0), raw(std::move(raw)) {}
  Reply(int status = 200, std::string body = "",
        std::string content_type = "application/json; charset=utf-8", std::string location = "")
      : status(status),
        body(std::move(body)),
        content_type(std::move(content_type)),
        location(std::move(location)) {}

  int status;
  std::string body;
  std::string content_type;
  std::string location;  // sent as a Location header when not empty
  RawReply raw;          // when set, sends the reply in place of the fields above
};

// Writes `data` to a connection; false once the peer has gone.
bool send_all(int connection, std::string_view data);
// Waits until the peer closes the connection, for `limit` at most.
void wait_for_close(int connection, std::chrono::milliseconds limit);

class FakeService {
 public:
  using Handler = std::function<Reply(const RecordedRequest&)>;

  FakeService();  // listening when constructed
  ~FakeService();
  FakeService(const FakeService&) = delete;
  FakeService& operator=(const FakeService&) = delete;

  int port() const { return port_; }
  // Forgets the recorded requests and answers from now on with `handler` (404 when unset).
  void reset(Handler handler = {});
  std::vector<RecordedRequest> requests() const;

 private:
  void serve();
  void answer(int connection);

  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  mutable std::mutex mutex_;
  Handler handler_;
  std::vector<RecordedRequest> requests_;
  std::thread thread_;
};

// A port on 127.0.0.1 where nothing listens: connecting to it is refused.
int closed_port();

}  // namespace relay_test
