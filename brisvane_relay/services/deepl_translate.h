// DeepL's web translator, through the JSON-RPC interface its web page uses, without an account.
// Tested by tests/brisvane_relay/relay_test.cc.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

#include <nlohmann/json.hpp>

#include "brisvane_relay/http/http_session.h"
#include "brisvane_relay/services/translator.h"

namespace brisvane_relay::services {

class DeeplTranslate final : public Translator {
 public:
  // Asks DeepL for a client state, whose id numbers the later calls; a failure of that call is
  // not an error (a random id is used instead), unless it is a Timeout or ReplyTooLarge.
  DeeplTranslate();

 protected:
  std::string_view service_name() const override { return "DeepL"; }
  std::string service_code(const languages::Language& language) const override;
  Translation translate_text(const std::string& text, const std::string& destination) override;
  const std::string& last_reply_address() const override { return session_.last_reply_address(); }

 private:
  // One JSON-RPC call: its `result`, or DeeplTranslateException for an error reply.
  nlohmann::json call(const char* method, nlohmann::ordered_json params);

  http::HttpSession session_;
  std::int64_t request_id_;
  std::chrono::milliseconds pacing_;
  std::optional<std::chrono::steady_clock::time_point> last_call_;  // empty before the first call
};

}  // namespace brisvane_relay::services
