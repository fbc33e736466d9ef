// The progress rules of one transfer's stall timeout.
#include "brisvane_relay/http/stall_clock.h"

namespace brisvane_relay::http {

void StallClock::header_line(std::string_view line, std::optional<std::uint64_t> received,
                             Clock::time_point now) {
  // The line's bytes are in the count now: the next look must not take them for new ones.
  received_more(received);
  if (line.starts_with("HTTP/")) {
    const std::size_t space = line.find(' ');
    interim_ = space != std::string_view::npos && line.substr(space + 1).starts_with('1');
    status_seen_ = true;
    head_complete_ = false;
  } else if (line == "\r\n" || line == "\n") {
    head_complete_ = !interim_;
    // After an interim reply another head follows, its kind again unknown.
    if (interim_) status_seen_ = false;
  }
  if (!interim_) last_moved_ = now;
}

bool StallClock::stalled(std::int64_t sent, std::optional<std::uint64_t> received,
                         Clock::time_point now) {
  if (sent != sent_) {
    sent_ = sent;
    last_moved_ = now;
  }
  // Bytes received once the final head has ended are body bytes, which count once decoded.
  if (received_more(received) && status_seen_ && !interim_ && !head_complete_) last_moved_ = now;
  return now - last_moved_ > timeout_;
}

bool StallClock::received_more(std::optional<std::uint64_t> received) {
  if (!received) return false;
  const bool more = received_ && *received > *received_;
  received_ = received;
  return more;
}

}  // namespace brisvane_relay::http
