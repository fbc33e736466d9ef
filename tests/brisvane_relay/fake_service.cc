// The fake service: one thread accepting connections, one request read and answered per
// connection.
#include "fake_service.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cctype>
#include <stdexcept>

namespace relay_test {
namespace {

// Runs a small HTTP server on the loopback address so that tests can script replies and look at
// what was sent. The constructor starts a thread in serve(), which takes connections one at a time
// and passes each to answer(). There the request is parsed, recorded and given to the current
// handler. The handler and the recorded requests are shared with the test's thread and are touched
// only under `mutex_`. The free functions below help handlers and tests that need to work on a
// connection or port directly.
int bound_socket(int& port) {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  if (fd < 0) throw std::runtime_error("socket");
  const int yes = 1;
  setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the system pick a free port; getsockname() below reads back which one it was.
  address.sin_port = 0;
  if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    close(fd);
    throw std::runtime_error("bind");
  }
  socklen_t length = sizeof address;
  getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
  port = ntohs(address.sin_port);
  return fd;
}

std::string lower(std::string s) {
  // The cast to unsigned char is needed because std::tolower is undefined for negative values
  // other than EOF.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// Reads into `data` until `done()` holds; false when the peer stops sending first.
bool read_until(int fd, std::string& data, const std::function<bool()>& done) {
  char buffer[4096];
  // The test comes before the read: if everything has already arrived, another read would block on
  // a peer that has nothing more to send.
  while (!done()) {
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n <= 0) return false;
    data.append(buffer, static_cast<std::size_t>(n));
  }
  return true;
}

const char* reason(int status) {
  switch (status) {
    case 200:
      return "OK";
    case 403:
      return "Forbidden";
    case 404:
      return "Not Found";
    case 429:
      return "Too Many Requests";
    default:
      return "Status";
  }
}

}  // namespace

// The socket is listening before the thread starts, so a client may connect as soon as the
// constructor returns.
FakeService::FakeService() {
  listener_ = bound_socket(port_);
  if (listen(listener_, 16) != 0) throw std::runtime_error("listen");
  thread_ = std::thread([this] { serve(); });
}

// The order matters: the thread uses `listener_` until it ends, so the socket is closed only after
// the join.
FakeService::~FakeService() {
  stopping_ = true;
  thread_.join();
  close(listener_);
}

// Swaps the handler and drops the old requests under one lock, so requests() then holds only what
// came after the reset.
void FakeService::reset(Handler handler) {
  std::lock_guard lock(mutex_);
  handler_ = std::move(handler);
  requests_.clear();
}

std::vector<RecordedRequest> FakeService::requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

void FakeService::serve() {
  while (!stopping_) {
    pollfd waiting{listener_, POLLIN, 0};
    // The 50 ms timeout lets the loop see `stopping_` even when no client connects.
    if (poll(&waiting, 1, 50) <= 0) continue;
    const int connection = accept(listener_, nullptr, nullptr);
    if (connection < 0) continue;
    answer(connection);
    close(connection);
  }
}

// One request per connection; the reply says "Connection: close".
void FakeService::answer(int connection) {
  std::string data;
  if (!read_until(connection, data, [&] { return data.find("\r\n\r\n") != std::string::npos; })) {
    return;
  }
  const std::size_t head_end = data.find("\r\n\r\n");
  RecordedRequest request;
  std::size_t line_end = data.find("\r\n");
  const std::string request_line = data.substr(0, line_end);
  const std::size_t space1 = request_line.find(' ');
  const std::size_t space2 = request_line.rfind(' ');
  request.method = request_line.substr(0, space1);
  const std::string target = request_line.substr(space1 + 1, space2 - space1 - 1);
  const std::size_t question = target.find('?');
  request.path = target.substr(0, question);
  if (question != std::string::npos) request.query = target.substr(question + 1);
  // Each pass starts at the line break before a header. For "GET /a HTTP/1.1", "Host: x" and a
  // blank line, `line_end` goes from 15 to 24, which equals `head_end`, and the loop stops.
  while (line_end < head_end) {
    const std::size_t next = data.find("\r\n", line_end + 2);
    const std::string line = data.substr(line_end + 2, next - line_end - 2);
    const std::size_t colon = line.find(':');
    if (colon != std::string::npos) {
      request.headers[lower(line.substr(0, colon))] = std::string(trim(line.substr(colon + 1)));
    }
    line_end = next;
  }
  const auto length = request.headers.find("content-length");
  const std::size_t body_size = length == request.headers.end() ? 0 : std::stoul(length->second);
  // The 4 is the blank line's "\r\n\r\n". Part of the body may have come with the head: with
  // `head_end` 24 and a length of 3, 31 bytes are enough.
  if (!read_until(connection, data, [&] { return data.size() >= head_end + 4 + body_size; })) {
    return;
  }
  request.body = data.substr(head_end + 4, body_size);
  request.received = std::chrono::steady_clock::now();

  Reply reply{404, "not found", "text/plain"};
  {
    std::lock_guard lock(mutex_);
    // Recorded before the reply goes out, so a client that has its answer will find its request in
    // requests().
    requests_.push_back(request);
    if (handler_) reply = handler_(request);
  }
  // A raw handler writes to the connection itself, outside the lock, and leaves closing it to
  // serve().
  if (reply.raw) {
    reply.raw(connection);
    return;
  }
  const std::string out = "HTTP/1.1 " + std::to_string(reply.status) + " " + reason(reply.status) +
                          "\r\nContent-Type: " + reply.content_type +
                          "\r\nContent-Length: " + std::to_string(reply.body.size()) +
                          (reply.location.empty() ? "" : "\r\nLocation: " + reply.location) +
                          "\r\nConnection: close\r\n\r\n" + reply.body;
  send_all(connection, out);
}

// send() may accept only part of the data, so the loop drops what was taken and sends the rest.
bool send_all(int connection, std::string_view data) {
  while (!data.empty()) {
    // No SIGPIPE when the program has already closed the connection.
    const ssize_t n = send(connection, data.data(), data.size(), MSG_NOSIGNAL);
    if (n <= 0) return false;
    data.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// Discards incoming data until the peer closes, an error occurs or the limit passes; the last poll
// can overrun the limit by about 50 ms.
void wait_for_close(int connection, std::chrono::milliseconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  char buffer[4096];
  while (std::chrono::steady_clock::now() < end) {
    pollfd waiting{connection, POLLIN, 0};
    if (poll(&waiting, 1, 50) <= 0) continue;
    if (read(connection, buffer, sizeof buffer) <= 0) return;
  }
}

// bound_socket() binds without listening, and the socket is closed before the port number is
// returned.
int closed_port() {
  int port = 0;
  close(bound_socket(port));
  return port;
}

}  // namespace relay_test
