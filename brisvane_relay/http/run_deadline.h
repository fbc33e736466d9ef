// The limit on a whole run: whatever a service sends, and however many requests and redirects a
// translation takes, the relay ends within 120 s of its start.
#pragma once

#include <chrono>

namespace brisvane_relay::http {

// 120 s, or the shorter limit of the test setting (see environment.h).
std::chrono::milliseconds run_time_limit();

// The time from now until the run's deadline; zero or less once it has passed.
std::chrono::milliseconds time_left();

}  // namespace brisvane_relay::http
