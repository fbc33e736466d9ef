// The request is tried in four forms, one after the other, as long as Google answers with an
// error status and a JSON body; a body that is not JSON (Google's "unusual traffic" page) ends
// the attempt at once with JSONDecodeError.
#include "brisvane_relay/services/google_translate_v2.h"

#include "brisvane_relay/http/form_encoding.h"
#include "brisvane_relay/http/json_reply.h"
#include "brisvane_relay/services/errors.h"
#include "brisvane_relay/services/google_replies.h"
#include "brisvane_relay/services/service_codes.h"

namespace brisvane_relay::services {
namespace {

// Maps a language to Google's code and fetches a translation with GET requests that carry the text
// in the query string. Translator::translate calls service_code first and passes its result to
// translate_text, which sends it as tl. Every attempt goes through one lambda that fetches and
// parses, and each form of the request is paired with the reader for its reply shape.
constexpr const char kSingleUrl[] = "https://translate.googleapis.com/translate_a/single";
constexpr const char kExtensionUrl[] = "https://clients5.google.com/translate_a/t";

}  // namespace

std::string GoogleTranslateV2::service_code(const languages::Language& language) const {
  const auto code = google_code(language);
  // throw_unsupported never returns, so the dereference below is reached only when there is a
  // code.
  if (!code) throw_unsupported(language);
  return *code;
}

GoogleTranslateV2::Translation GoogleTranslateV2::translate_text(const std::string& text,
                                                                 const std::string& destination) {
  const std::string& q = text;
  const std::string& tl = destination;
  // Hands the status back beside the parsed body because the caller decides whether to go on: a
  // 429 with a JSON body leads to the next form, while a 429 with an HTML page throws here.
  const auto reply_to = [&](const std::string& url) {
    const http::HttpResponse response = session_.get(url);
    return std::pair{response.status, http::parse_json_reply(response.body)};
  };
  // One read_reply surrounds all the forms, so a reply that was accepted but has the wrong shape
  // ends the call with an error; it does not lead to the next form.
  return http::read_reply([&]() -> Translation {
    auto [status, reply] = reply_to(
        std::string(kSingleUrl) + "?" +
        http::form_encode({{"client", "gtx"}, {"dt", "t"}, {"sl", "auto"}, {"tl", tl}, {"q", q}}));
    // Any status below 400 counts as an answer, not just 200. The later forms overwrite the same
    // status and reply, so each check sees its own request's outcome.
    if (status < 400) return google::read_segments(reply);

    std::tie(status, reply) = reply_to(
        std::string(kExtensionUrl) + "?" +
        http::form_encode({{"client", "dict-chrome-ex"}, {"sl", "auto"}, {"tl", tl}, {"q", q}}));
    if (status < 400) return google::read_extension_reply(reply);

    // dt is repeated, once for each value, so the pairs must stay a list; a map would keep a
    // single dt. The two forms with dj=1 are read as an object with named sentences, the first
    // form as nested arrays, so change this parameter and the reader together.
    std::tie(status, reply) = reply_to(std::string(kSingleUrl) + "?" +
                                       http::form_encode({{"dt", "t"},
                                                          {"dt", "bd"},
                                                          {"dt", "ex"},
                                                          {"dt", "ld"},
                                                          {"dt", "md"},
                                                          {"dt", "qca"},
                                                          {"dt", "rw"},
                                                          {"dt", "rm"},
                                                          {"dt", "ss"},
                                                          {"dt", "t"},
                                                          {"dt", "at"},
                                                          {"client", "gtx"},
                                                          {"q", q},
                                                          {"hl", tl},
                                                          {"sl", "auto"},
                                                          {"tl", tl},
                                                          {"dj", "1"},
                                                          {"source", "bubble"}}));
    // The separator differs between the two object forms: translations "A" and "B" become "A B"
    // here and "AB" in the last form.
    if (status < 400) return google::read_sentences(reply, " ");

    std::tie(status, reply) = reply_to(std::string(kSingleUrl) + "?" +
                                       http::form_encode({{"client", "gtx"},
                                                          {"dt", "t"},
                                                          {"dt", "bd"},
                                                          {"dj", "1"},
                                                          {"source", "input"},
                                                          {"q", q},
                                                          {"sl", "auto"},
                                                          {"tl", tl}}));
    if (status < 400) return google::read_sentences(reply, "");
    // The status shown is the fourth form's: after 429, 429, 400 and 503 the message says 503.
    throw RequestStatusError("Google refused every form of the request (last status " +
                             std::to_string(status) + ")");
  });
}

}  // namespace brisvane_relay::services
