// The deadline counts from the moment the program's static objects are set up, before main.
#include "brisvane_relay/http/run_deadline.h"

#include "brisvane_relay/environment.h"

namespace brisvane_relay::http {
namespace {

constexpr std::chrono::milliseconds kRunTimeLimit{120000};

const std::chrono::steady_clock::time_point kRunStarted = std::chrono::steady_clock::now();

}  // namespace

std::chrono::milliseconds run_time_limit() {
  return brisvane_relay::run_time_limit(kRunTimeLimit);
}

std::chrono::milliseconds time_left() {
  const auto elapsed = std::chrono::steady_clock::now() - kRunStarted;
  return run_time_limit() - std::chrono::ceil<std::chrono::milliseconds>(elapsed);
}

}  // namespace brisvane_relay::http
