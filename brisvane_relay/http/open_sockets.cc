// The counts are the kernel's, from each connection's TCP statistics.
#include "brisvane_relay/http/open_sockets.h"

#include <algorithm>

#if defined(_WIN32)
#include <winsock2.h>
#else
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#endif
#if defined(__linux__)
#include <linux/tcp.h>  // tcpi_bytes_received, which glibc's netinet/tcp.h lacks

#include <cstddef>
#endif

namespace brisvane_relay::http {
namespace {

std::optional<std::uint64_t> received_by(curl_socket_t socket) {
#if defined(__linux__)
  tcp_info info{};
  socklen_t length = sizeof info;
  if (getsockopt(socket, IPPROTO_TCP, TCP_INFO, &info, &length) != 0) return std::nullopt;
  // Kernels before 4.1 fill a shorter record without the count.
  if (length < offsetof(tcp_info, tcpi_bytes_received) + sizeof info.tcpi_bytes_received) {
    return std::nullopt;
  }
  return info.tcpi_bytes_received;
#else
  (void)socket;
  return std::nullopt;
#endif
}

}  // namespace

std::optional<std::uint64_t> OpenSockets::received() const {
  std::uint64_t total = 0;
  for (const curl_socket_t socket : sockets_) {
    const auto count = received_by(socket);
    if (!count) return std::nullopt;
    total += *count;
  }
  return total;
}

int OpenSockets::opened(void* self, curl_socket_t socket, curlsocktype) {
  auto& sockets = static_cast<OpenSockets*>(self)->sockets_;
  try {
    if (std::find(sockets.begin(), sockets.end(), socket) == sockets.end()) {
      sockets.push_back(socket);
    }
  } catch (const std::exception&) {
    return CURL_SOCKOPT_ERROR;  // no exception may pass through libcurl
  }
  return CURL_SOCKOPT_OK;
}

int OpenSockets::closed(void* self, curl_socket_t socket) {
  auto& sockets = static_cast<OpenSockets*>(self)->sockets_;
  sockets.erase(std::remove(sockets.begin(), sockets.end(), socket), sockets.end());
#if defined(_WIN32)
  return closesocket(socket);
#else
  return close(socket);
#endif
}

}  // namespace brisvane_relay::http
