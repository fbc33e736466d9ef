// When the answer to one request last moved, for the stall timeout. Every byte that brings the
// answer nearer counts: bytes sent, every byte of the final head as it arrives, and decoded body
// bytes. Interim replies ("102 Processing") and compressed bytes that decode to nothing do not,
// so they cannot hold a request open.
// libcurl passes the head on a whole line at a time, so the bytes of a line still arriving are
// seen in the system's count of bytes received (see open_sockets.h). Until a head's status
// line is whole it is not known whether the head is an interim one, so the bytes of a status
// line count only once it shows a final status: a 1xx reply sent a byte at a time cannot hold
// a request open either.
// Tested by tests/brisvane_relay/stall_clock_test.cc.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string_view>

namespace brisvane_relay::http {

class StallClock {
 public:
  using Clock = std::chrono::steady_clock;

  StallClock(std::chrono::milliseconds timeout, Clock::time_point now)
      : timeout_(timeout), last_moved_(now) {}

  std::chrono::milliseconds timeout() const { return timeout_; }
  // Whether the final head has ended, so that what follows is the body.
  bool head_complete() const { return head_complete_; }

  // A whole header line, the status line of each head included, and the count of bytes
  // received once it was read.
  void header_line(std::string_view line, std::optional<std::uint64_t> received,
                   Clock::time_point now);
  // Body bytes, once decoded.
  void body_bytes(Clock::time_point now) { last_moved_ = now; }
  // The regular look at the transfer: the bytes sent so far and the count of bytes received.
  // True once the answer has not moved for the timeout.
  bool stalled(std::int64_t sent, std::optional<std::uint64_t> received, Clock::time_point now);

 private:
  // Whether the count grew since the last look; it then becomes the new base. It falls when a
  // connection closes.
  bool received_more(std::optional<std::uint64_t> received);

  std::chrono::milliseconds timeout_;
  Clock::time_point last_moved_;
  std::optional<std::uint64_t> received_;
  std::int64_t sent_ = 0;
  bool status_seen_ = false;  // the head being read has shown its status line
  bool interim_ = false;      // ... and it is a 1xx reply
  bool head_complete_ = false;
};

}  // namespace brisvane_relay::http
