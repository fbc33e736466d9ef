// Yandex's translation interface for its mobile app, without a key: a detection call, then the
// translation, both under one random client id. Tested by tests/brisvane_relay/relay_test.cc.
#pragma once

#include "brisvane_relay/http/http_session.h"
#include "brisvane_relay/services/translator.h"

namespace brisvane_relay::services {

class YandexTranslate final : public Translator {
 public:
  YandexTranslate();

 protected:
  std::string_view service_name() const override { return "Yandex"; }
  std::string service_code(const languages::Language& language) const override;
  Translation translate_text(const std::string& text, const std::string& destination) override;
  const std::string& last_reply_address() const override { return session_.last_reply_address(); }

 private:
  http::HttpSession session_;
  std::string client_id_;  // 32 lower-case hex digits
};

}  // namespace brisvane_relay::services
