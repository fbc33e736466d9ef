// The relay's reply readers for the three services on one arbitrary reply. The first byte
// picks the HTTP status the reply came with; the rest is the body.
#include <cstddef>
#include <cstdint>
#include <string>

#include "brisvane_relay/http/json_reply.h"
#include "brisvane_relay/services/deepl_replies.h"
#include "brisvane_relay/services/google_replies.h"
#include "brisvane_relay/services/yandex_replies.h"
#include "text/errors.h"

namespace {

using brisvane_relay::http::HttpResponse;
using nlohmann::json;
namespace services = brisvane_relay::services;

// Every reading failure has a named kind; anything else escaping is a finding.
template <typename Read>
void attempt(Read&& read) {
  try {
    read();
  } catch (const text::Error&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  constexpr long kStatuses[] = {200, 200, 302, 403, 429, 500, 503, 0};
  HttpResponse response;
  response.status = kStatuses[data[0] % std::size(kStatuses)];
  response.body.assign(reinterpret_cast<const char*>(data + 1), size - 1);

  attempt([&] {
    const json reply = brisvane_relay::http::parse_json_reply(response.body);
    attempt([&] { services::google::read_segments(reply); });
    attempt([&] { services::google::read_extension_reply(reply); });
    attempt([&] { services::google::read_sentences(reply, " "); });
    attempt([&] { services::deepl::read_sentences(reply); });
    // The reply as both calls' result, for a split of one to three sentences.
    attempt([&] { services::deepl::read_translations(reply, reply, 1 + data[0] % 3); });
    attempt([&] { services::yandex::read_detected_language(reply); });
    attempt([&] { services::yandex::read_translation(reply); });
  });
  attempt([&] { services::deepl::read_call_reply(response); });
  attempt([&] { services::yandex::checked_reply(response); });
  return 0;
}
