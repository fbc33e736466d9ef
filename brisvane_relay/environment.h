// The settings the relay reads from the environment. All exist so that the test suite can run
// against a server on this machine; without them the relay talks to the real services.
//   BRISVANE_RELAY_TEST_BASE_URL        "http://127.0.0.1:PORT": every request goes there
//                                       instead of the service's host (path and query kept)
//   BRISVANE_RELAY_TEST_DEEPL_PACING_MS a shorter pause between DeepL calls, in milliseconds
//   BRISVANE_RELAY_TEST_TIMEOUT_MS      shorter connect and stall timeouts, in milliseconds;
//                                       read only when the base URL is set
//   BRISVANE_RELAY_TEST_DEADLINE_MS     a shorter limit on the whole run, in milliseconds;
//                                       read only when the base URL is set
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace brisvane_relay {

// The replacement for scheme and host, without a trailing "/", or nothing when unset. Only plain
// HTTP on a loopback address is accepted, so the setting can never send a text off this
// machine unencrypted; anything else throws ValueError.
std::optional<std::string> test_base_url();

// `normal` unless the pacing setting names a shorter pause. Throws ValueError when the setting
// is not a whole number of milliseconds.
std::chrono::milliseconds deepl_pacing(std::chrono::milliseconds normal);

// `normal` unless the test base URL is set and the timeout setting names a shorter time.
// Throws ValueError when that setting is not a whole number of milliseconds.
std::chrono::milliseconds request_timeout(std::chrono::milliseconds normal);

// `normal` unless the test base URL is set and the deadline setting names a shorter time.
// Throws ValueError when that setting is not a whole number of milliseconds.
std::chrono::milliseconds run_time_limit(std::chrono::milliseconds normal);

// Whether `host`, as a URL writes it, is this machine: 127.0.0.1, localhost or [::1].
bool is_loopback_host(std::string_view host);

}  // namespace brisvane_relay
