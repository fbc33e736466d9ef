// A translation is two calls: LMT_split_into_sentences, then LMT_handle_jobs with one job per
// sentence and its neighbours as context. DeepL refuses callers that come too fast, so the
// calls are at least three seconds apart.
#include "brisvane_relay/services/deepl_translate.h"

#include <algorithm>
#include <limits>
#include <random>
#include <thread>

#include "brisvane_relay/environment.h"
#include "brisvane_relay/http/http_errors.h"
#include "brisvane_relay/http/json_reply.h"
#include "brisvane_relay/http/run_deadline.h"
#include "brisvane_relay/services/deepl_replies.h"
#include "brisvane_relay/services/errors.h"
#include "brisvane_relay/services/service_codes.h"
#include "text/unicode/pystr.h"

namespace brisvane_relay::services {
namespace {

using nlohmann::json;
using nlohmann::ordered_json;

constexpr const char kClientStateUrl[] =
    "https://w.deepl.com/web?request_type=jsonrpc&il=E&method=getClientState";
constexpr const char kJsonRpcUrl[] = "https://www2.deepl.com/jsonrpc";
constexpr std::chrono::milliseconds kPacing{3000};
constexpr std::size_t kContextBefore = 5;
constexpr std::int64_t kLargestSeedId = std::numeric_limits<std::int64_t>::max() / 2;

// A fresh id of the form R * 10000 + 1, R a four-digit random number.
std::int64_t random_request_id() {
  std::random_device seed;
  std::uniform_int_distribution<std::int64_t> four_digits(1000, 9999);
  return four_digits(seed) * 10000 + 1;
}

ordered_json request(const char* method, ordered_json params, std::int64_t id) {
  ordered_json body;
  body["jsonrpc"] = "2.0";
  body["method"] = method;
  body["params"] = std::move(params);
  body["id"] = id;
  return body;
}

// The next multiple of (1 + the number of "i" in the sentences) above the time, in units of
// 1/1000 s offset by 1000, the form DeepL's page sends.
std::int64_t job_timestamp(const std::vector<std::string>& sentences) {
  std::int64_t n = 1;
  for (const auto& s : sentences) n += std::count(s.begin(), s.end(), 'i');
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  const std::int64_t tenths =
      std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::deci>>(now).count();
  const std::int64_t ts = tenths * 100 + 1000;
  return ts + n - ts % n;
}

ordered_json jobs_for(const std::vector<std::string>& sentences) {
  ordered_json jobs = ordered_json::array();
  for (std::size_t i = 0; i < sentences.size(); ++i) {
    const std::size_t first_before = i > kContextBefore ? i - kContextBefore : 0;
    ordered_json job;
    job["kind"] = "default";
    job["raw_en_sentence"] = sentences[i];
    job["raw_en_context_before"] =
        std::vector<std::string>(sentences.begin() + static_cast<std::ptrdiff_t>(first_before),
                                 sentences.begin() + static_cast<std::ptrdiff_t>(i));
    job["raw_en_context_after"] =
        i + 1 < sentences.size() ? ordered_json::array({sentences[i + 1]}) : ordered_json::array();
    jobs.push_back(std::move(job));
  }
  return jobs;
}

}  // namespace

DeeplTranslate::DeeplTranslate() : pacing_(deepl_pacing(kPacing)) {
  try {
    const ordered_json body =
        request("getClientState", {{"v", "20180814"}, {"clientVars", ordered_json::object()}},
                random_request_id());
    const auto response =
        session_.post_json(kClientStateUrl, http::json_with_spaced_separators(body));
    request_id_ = http::reply_integer(http::parse_json_reply(response.body).at("id"));
    // The later calls count up from the id; one at the end of the range would overflow.
    if (request_id_ > kLargestSeedId) request_id_ = random_request_id();
  } catch (const http::Timeout&) {
    // A service that does not answer, or answers without end, will not answer the calls
    // either: waiting for them would only double the time to fail.
    throw;
  } catch (const http::ReplyTooLarge&) {
    throw;
  } catch (const std::exception&) {
    // The state only seeds the ids; DeepL answers the calls without it.
    request_id_ = random_request_id();
  }
}

std::string DeeplTranslate::service_code(const languages::Language& language) const {
  const auto code = deepl_code(language);
  if (!code) throw_unsupported(language);
  return *code;
}

json DeeplTranslate::call(const char* method, ordered_json params) {
  if (last_call_) {
    const auto since = std::chrono::steady_clock::now() - *last_call_;
    // Never past the run's deadline: the call then fails at once with Timeout.
    if (since < pacing_) {
      std::this_thread::sleep_for(
          std::min<std::chrono::steady_clock::duration>(pacing_ - since, http::time_left()));
    }
  }
  const ordered_json body = request(method, std::move(params), ++request_id_);
  last_call_ = std::chrono::steady_clock::now();
  return deepl::read_call_reply(
      session_.post_json(kJsonRpcUrl, http::json_with_spaced_separators(body)));
}

DeeplTranslate::Translation DeeplTranslate::translate_text(const std::string& text,
                                                           const std::string& destination) {
  ordered_json preferred = ordered_json::array({"EN", "RU"});
  if (destination != "EN" && destination != "RU") preferred.push_back(destination);
  const json split = call(
      "LMT_split_into_sentences",
      {{"texts", ordered_json::array({std::string(text::strip(text))})},
       {"lang", {{"lang_user_selected", "AUTO"}, {"user_preferred_langs", std::move(preferred)}}}});
  const auto sentences = deepl::read_sentences(split);

  ordered_json params;
  params["jobs"] = jobs_for(sentences);
  params["lang"] = {{"target_lang", destination},
                    {"user_preferred_langs", ordered_json::array({destination})},
                    {"source_lang_user_selected", "AUTO"}};
  params["priority"] = 1;
  params["timestamp"] = job_timestamp(sentences);
  return deepl::read_translations(call("LMT_handle_jobs", std::move(params)), split,
                                  sentences.size());
}

}  // namespace brisvane_relay::services
