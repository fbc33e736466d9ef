// Reads and checks the test settings of the environment.
#include "brisvane_relay/environment.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "text/errors.h"

namespace brisvane_relay {
namespace {

constexpr const char kBaseUrlVariable[] = "BRISVANE_RELAY_TEST_BASE_URL";
constexpr const char kPacingVariable[] = "BRISVANE_RELAY_TEST_DEEPL_PACING_MS";
constexpr const char kTimeoutVariable[] = "BRISVANE_RELAY_TEST_TIMEOUT_MS";
constexpr const char kDeadlineVariable[] = "BRISVANE_RELAY_TEST_DEADLINE_MS";
constexpr std::string_view kLoopbackHosts[] = {"127.0.0.1", "localhost", "[::1]"};

// The view points into the environment's own storage, so test_base_url() returns a copy.
std::optional<std::string_view> variable(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || *value == '\0') return std::nullopt;
  return std::string_view(value);
}

bool all_digits(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// "http://" + a loopback host + an optional ":port", nothing else.
bool is_loopback_http(std::string_view url) {
  constexpr std::string_view kScheme = "http://";
  if (!url.starts_with(kScheme)) return false;
  url.remove_prefix(kScheme.size());
  for (std::string_view host : kLoopbackHosts) {
    if (!url.starts_with(host)) continue;
    const std::string_view rest = url.substr(host.size());
    return rest.empty() || (rest.front() == ':' && all_digits(rest.substr(1)));
  }
  return false;
}

// `normal`, or the shorter time the setting `name` gives.
std::chrono::milliseconds shorter_by_setting(const char* name, std::chrono::milliseconds normal) {
  const auto value = variable(name);
  if (!value) return normal;
  // Nine digits, at most 999999999, fit even a 32-bit long, so std::stol below cannot overflow. A
  // sign or a decimal point fails all_digits().
  if (!all_digits(*value) || value->size() > 9) {
    throw text::ValueError(std::string(name) + " must be a whole number of milliseconds, not " +
                           std::string(*value));
  }
  // With a normal of 30000, "50" gives 50 ms and "60000" still gives 30000.
  return std::min(normal, std::chrono::milliseconds(std::stol(std::string(*value))));
}

// Like shorter_by_setting, but only beside the test base URL: a stray setting must not cut
// real requests short.
std::chrono::milliseconds shorter_in_test_mode(const char* name, std::chrono::milliseconds normal) {
  if (!test_base_url()) return normal;
  return shorter_by_setting(name, normal);
}

}  // namespace

std::optional<std::string> test_base_url() {
  auto value = variable(kBaseUrlVariable);
  if (!value) return std::nullopt;
  std::string_view url = *value;
  while (url.ends_with('/')) url.remove_suffix(1);
  if (!is_loopback_http(url)) {
    throw text::ValueError(std::string(kBaseUrlVariable) +
                           " must be http://127.0.0.1:PORT (or localhost, [::1]), not " +
                           std::string(*value));
  }
  return std::string(url);
}

std::chrono::milliseconds deepl_pacing(std::chrono::milliseconds normal) {
  return shorter_by_setting(kPacingVariable, normal);
}

std::chrono::milliseconds request_timeout(std::chrono::milliseconds normal) {
  return shorter_in_test_mode(kTimeoutVariable, normal);
}

std::chrono::milliseconds run_time_limit(std::chrono::milliseconds normal) {
  return shorter_in_test_mode(kDeadlineVariable, normal);
}

bool is_loopback_host(std::string_view host) {
  return std::find(std::begin(kLoopbackHosts), std::end(kLoopbackHosts), host) !=
         std::end(kLoopbackHosts);
}

}  // namespace brisvane_relay
