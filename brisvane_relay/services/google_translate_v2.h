// Google's public translation web interface (the one browser extensions use), without a key.
// Tested by tests/brisvane_relay/relay_test.cc.
#pragma once

#include "brisvane_relay/http/http_session.h"
#include "brisvane_relay/services/translator.h"

namespace brisvane_relay::services {

class GoogleTranslateV2 final : public Translator {
 public:
  GoogleTranslateV2() = default;

 protected:
  std::string_view service_name() const override { return "Google"; }
  std::string service_code(const languages::Language& language) const override;
  Translation translate_text(const std::string& text, const std::string& destination) override;
  const std::string& last_reply_address() const override { return session_.last_reply_address(); }

 private:
  http::HttpSession session_;
};

}  // namespace brisvane_relay::services
