// The sockets libcurl has opened for one handle and not yet closed, so that the bytes they have
// received can be counted while a transfer runs: libcurl passes a head on only a whole line at
// a time, and names a transfer's socket only once the transfer has ended.
#pragma once

#include <curl/curl.h>

#include <cstdint>
#include <optional>
#include <vector>

namespace brisvane_relay::http {

class OpenSockets {
 public:
  OpenSockets() = default;
  OpenSockets(const OpenSockets&) = delete;
  OpenSockets& operator=(const OpenSockets&) = delete;

  // libcurl's socket option and close callbacks, with this object as their data. Each
  // connection keeps the close callback it was opened under.
  static int opened(void* self, curl_socket_t socket, curlsocktype purpose);
  static int closed(void* self, curl_socket_t socket);

  // The bytes received by all of them so far, as the system counts them; nothing where it does
  // not tell (only Linux does here). Idle connections kept for later requests receive nothing.
  std::optional<std::uint64_t> received() const;

 private:
  std::vector<curl_socket_t> sockets_;
};

}  // namespace brisvane_relay::http
