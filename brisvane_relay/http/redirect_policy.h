// A redirect re-sends the text being translated, so it is followed only over https, never from
// https back to plain http, and in test mode (a loopback test server) only to this machine.
// Tested by tests/brisvane_relay/hardening_test.cc.
#pragma once

#include <string>

namespace brisvane_relay::http {

// Throws InvalidRedirect unless the redirect from `from` to `to` (absolute URLs) may be
// followed. The message names the target's scheme and host only, escaped, never its path or
// query; an address that cannot be read is named by what is wrong with it.
void check_redirect(const std::string& from, const std::string& to, bool test_mode);

}  // namespace brisvane_relay::http
