// The brisvane_relay program, run as a child process against a fake translation service on
// 127.0.0.1: what it sends to each service, what it prints, and its exit statuses.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "brisvane_relay/program.h"
#include "fake_service.h"
#include "run_program.h"

namespace relay_test {
namespace {

using nlohmann::json;

// Checks the program from the outside: a test gives the shared service a handler with answer,
// starts the program with relay, compares the exit status and both output streams, and then looks
// at the recorded requests. One service plays all three providers, and handlers tell the calls
// apart by path, query or JSON method. Tests that go through a table and count requests call
// answer again for each case, since that also empties the record. Queries and form bodies are
// compared as sent, so the order and encoding of their parameters matter.
constexpr char kUnsupportedProviderOutput[] = "不支持的供应商\n";
// Both the help text and every command line error begin with this line.
constexpr char kUsage[] = "usage: brisvane_relay [-h] provider to_lang text\n";

// The service starts once for the suite, and SetUp clears its handler and its record before each
// test, so no test depends on what ran earlier.
class Relay : public testing::Test {
 protected:
  static void SetUpTestSuite() { service_ = std::make_unique<FakeService>(); }
  static void TearDownTestSuite() { service_.reset(); }
  void SetUp() override { service_->reset(); }

  static std::string base_url(int port) { return "http://127.0.0.1:" + std::to_string(port); }

  // Every run is pointed at the fake service, so that no test can reach a real one.
  static ProgramRun relay(const std::vector<std::string>& args, int port = 0,
                          const std::string& pacing_ms = "0") {
    // Port 0 means the shared service. The pause between DeepL calls is 0 unless a test measures
    // it.
    return run_program(BRISVANE_RELAY_PROGRAM, args,
                       {{"BRISVANE_RELAY_TEST_BASE_URL", base_url(port ? port : service_->port())},
                        {"BRISVANE_RELAY_TEST_DEEPL_PACING_MS", pacing_ms}});
  }

  static std::vector<RecordedRequest> requests() { return service_->requests(); }
  static void answer(FakeService::Handler handler) { service_->reset(std::move(handler)); }

  static std::unique_ptr<FakeService> service_;
};

std::unique_ptr<FakeService> Relay::service_;

// The brackets make empty arguments and stray blanks visible in a failure message: "deepl " and ""
// become [deepl ][].
std::string describe(const std::vector<std::string>& args) {
  std::string out;
  for (const auto& a : args) out += "[" + a + "]";
  return out;
}

// Accepts exactly 32 lower-case hexadecimal digits. The length is checked as well, because an
// empty string contains no wrong character either.
bool is_hex_id(const std::string& s) {
  return s.size() == 32 && s.find_first_not_of("0123456789abcdef") == std::string::npos;
}

// --- Command line: nothing is sent for any of these.

struct CommandLineCase {
  std::vector<std::string> args;
  int status;
  std::string out;         // exact standard output
  std::string err_ending;  // how standard error ends; empty when nothing is written there
};

TEST_F(Relay, ReadsItsCommandLineAsArgparseDoes) {
  const std::string help = std::string(kUsage) +
                           "\npositional arguments:\n  provider\n  to_lang\n  text\n\n"
                           "options:\n  -h, --help  show this help message and exit\n";
  // An unknown option such as -x does not count as the text, so the missing text is what gets
  // reported. -hello is read as -h with a value attached, while -Hello is merely unknown. --hel is
  // accepted as a short form of --help, and help wins even when there are too many arguments. In
  // the last group the unsupported keyword gives status 0 without any request, which shows that
  // the hyphenated arguments were taken as positionals.
  const CommandLineCase cases[] = {
      {{}, 2, "", "error: the following arguments are required: provider, to_lang, text\n"},
      {{"deepl", "de"}, 2, "", "error: the following arguments are required: text\n"},
      {{"deepl", "de", "Hello", "extra"}, 2, "", "error: unrecognized arguments: extra\n"},
      {{"deepl", "de", "-x"}, 2, "", "error: the following arguments are required: text\n"},
      {{"deepl", "de", "-Hello"}, 2, "", "error: the following arguments are required: text\n"},
      {{"deepl", "de", "-hello"}, 2, "", "ignored explicit argument 'ello'\n"},
      {{"-h"}, 0, help, ""},
      {{"deepl", "de", "Hello", "--hel"}, 0, help, ""},
      {{"a", "b", "c", "d", "--help"}, 0, help, ""},
      // Positionals that begin with a hyphen all the same (the keyword is not supported).
      {{"bing", "de", "-"}, 0, kUnsupportedProviderOutput, ""},
      {{"bing", "de", "- Hello there"}, 0, kUnsupportedProviderOutput, ""},
      {{"-5", "-2.5", "-.5"}, 0, kUnsupportedProviderOutput, ""},
      {{"bing", "--", "de", "-x"}, 0, kUnsupportedProviderOutput, ""},
  };
  for (const auto& c : cases) {
    const ProgramRun run = relay(c.args);
    EXPECT_EQ(run.status, c.status) << describe(c.args);
    EXPECT_EQ(run.out, c.out) << describe(c.args);
    // An empty ending demands that standard error be empty. Otherwise its first line and its end
    // are checked, and what lies between is left open.
    if (c.err_ending.empty()) {
      EXPECT_EQ(run.err, "") << describe(c.args);
    } else {
      EXPECT_TRUE(run.err.starts_with(kUsage)) << describe(c.args) << run.err;
      EXPECT_TRUE(run.err.ends_with(c.err_ending)) << describe(c.args) << run.err;
    }
  }
  // The record is not cleared within the loop, so this one check covers every run above.
  EXPECT_TRUE(requests().empty());
}

// Former bug: help that could not be written (a full disk, a closed standard output) ended
// the run with status 0. A stream without a buffer fails every write, as those do.
TEST(RelayHelp, ReportsHelpThatCannotBeWrittenAsAFailedWrite) {
  std::ostream unwritable(nullptr);
  std::ostringstream err;
  EXPECT_EQ(brisvane_relay::run({"brisvane_relay", "--help"}, unwritable, err), 1);
  EXPECT_EQ(err.str(), "OSError: the output could not be written to standard output\n");
}

TEST_F(Relay, AnswersAKeywordThatIsNotExactlySupportedWithoutContactingAnyService) {
  // The keyword is neither trimmed nor folded to lower case: one blank or one capital makes it
  // unsupported. That is an answer on standard output with status 0 and not an error.
  for (const std::string keyword :
       {"GoogleV2", "google", "DeepL", "deepl ", " yandex", "bing", ""}) {
    const ProgramRun run = relay({keyword, "de", "Hello"});
    EXPECT_EQ(run.status, 0) << "[" << keyword << "]";
    EXPECT_EQ(run.out, kUnsupportedProviderOutput) << "[" << keyword << "]";
    EXPECT_EQ(run.err, "") << "[" << keyword << "]";
  }
  EXPECT_TRUE(requests().empty());
}

// --- Google

TEST_F(Relay, TranslatesWithGoogle) {
  answer([](const RecordedRequest&) {
    return Reply{200, R"([[["Hallo Welt","Hello world",null,null,10]],null,"en"])"};
  });
  const ProgramRun run = relay({"googlev2", "de", "Hello world"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "Hallo Welt\n");
  const auto sent = requests();
  // ASSERT stops the test here if the count is wrong. EXPECT would go on and index past the end of
  // the vector.
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].method, "GET");
  EXPECT_EQ(sent[0].path, "/translate_a/single");
  // The query must match to the letter, with its parameters in this order and the blank in the
  // text sent as a plus sign.
  EXPECT_EQ(sent[0].query, "client=gtx&dt=t&sl=auto&tl=de&q=Hello+world");
  EXPECT_EQ(sent[0].headers.at("accept-encoding"), "gzip, deflate");
}

TEST_F(Relay, FollowsARedirect) {
  // Whatever path is asked for first, the reply points to /moved with the same query. The location
  // is relative, so the program has to resolve it against the address it called.
  answer([](const RecordedRequest& r) {
    if (r.path == "/moved") return Reply{200, R"([[["Hallo","Hello"]],null,"en"])"};
    return Reply{302, "", "text/plain", "/moved?" + r.query};
  });
  const ProgramRun run = relay({"googlev2", "de", "Hello"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "Hallo\n");
  ASSERT_EQ(requests().size(), 2u);
  EXPECT_EQ(requests()[1].query, requests()[0].query);
}

TEST_F(Relay, PrintsATranslationWithLineBreaksUnchanged) {
  answer([](const RecordedRequest&) {
    return Reply{
        200,
        R"([[["Zeile eins,\n","Line one,\n"],["  Grüße & mehr\n","  Greetings & more\n"]],null,"en"])"};
  });
  const ProgramRun run = relay({"googlev2", "German", "Line one,\n  Greetings & more\n"});
  EXPECT_EQ(run.status, 0) << run.err;
  // The translated pieces are joined as they come, with their own line breaks and leading blanks.
  // The last piece ends in a line break and the program adds one of its own, hence two at the end.
  EXPECT_EQ(run.out, "Zeile eins,\n  Grüße & mehr\n\n");
  ASSERT_EQ(requests().size(), 1u);
  // The text is sent untrimmed: the comma becomes %2C, each line break %0A, the ampersand %26, and
  // the two leading blanks of the second line two plus signs.
  EXPECT_EQ(requests()[0].query,
            "client=gtx&dt=t&sl=auto&tl=de&q=Line+one%2C%0A++Greetings+%26+more%0A");
}

TEST_F(Relay, SendsGoogleItsOwnLanguageCodes) {
  const std::pair<std::string, std::string> cases[] = {
      {"zh", "zh-CN"},
      {"Chinese", "zh-CN"},
      {"zh-TW", "zh-TW"},
      {"Chinese (Traditional)", "zh-TW"},
      {"javanese", "jw"},
      {"jw", "jw"},
      {"Hawaiian", "haw"},
      {"heb", "he"},
      {"Modern Greek (1453-)", "el"},
      {"ger", "de"},
  };
  for (const auto& [to_lang, code] : cases) {
    answer([](const RecordedRequest&) { return Reply{200, R"([[["x","y"]],null,"en"])"}; });
    const ProgramRun run = relay({"googlev2", to_lang, "Hi"});
    EXPECT_EQ(run.status, 0) << to_lang << run.err;
    ASSERT_EQ(requests().size(), 1u) << to_lang;
    EXPECT_EQ(requests()[0].query, "client=gtx&dt=t&sl=auto&tl=" + code + "&q=Hi") << to_lang;
  }
}

TEST_F(Relay, FallsBackToGooglesOtherFormsAfterAJsonRefusal) {
  answer([](const RecordedRequest& r) {
    if (r.path == "/translate_a/t") return Reply{200, R"([["Hallo","en"]])"};
    // The refusal has to be JSON for the program to try the next form. A refusal with an HTML page
    // ends the run instead, as the throttling case further down shows.
    return Reply{429, R"({"error":"quota"})"};
  });
  const ProgramRun run = relay({"googlev2", "de", "Hello"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "Hallo\n");
  const auto sent = requests();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[1].path, "/translate_a/t");
  // The second form uses another client name and has no dt parameter. Its reply is also flatter,
  // with the translation at [0][0] and not at [0][0][0].
  EXPECT_EQ(sent[1].query, "client=dict-chrome-ex&sl=auto&tl=de&q=Hello");
}

// The two sentence forms, each reached after Google refuses every form before it: the third
// joins its sentences with a blank, the fourth as they come; transliteration entries are skipped.
TEST_F(Relay, ReadsGooglesSentenceFormsWhenTheFirstFormsAreRefused) {
  // The number of requests includes the one that is answered, so the third form has 3 and the
  // fourth has 4.
  struct FormCase {
    std::string answering_source;  // the form that answers, told by its "source" parameter
    std::size_t requests;
    std::string query;
    std::string out;
  };
  const FormCase cases[] = {
      {"bubble", 3,
       "dt=t&dt=bd&dt=ex&dt=ld&dt=md&dt=qca&dt=rw&dt=rm&dt=ss&dt=t&dt=at&client=gtx"
       "&q=Hello.+World.&hl=de&sl=auto&tl=de&dj=1&source=bubble",
       "Hallo. Welt.\n"},
      {"input", 4, "client=gtx&dt=t&dt=bd&dj=1&source=input&q=Hello.+World.&sl=auto&tl=de",
       "Hallo.Welt.\n"},
  };
  for (const FormCase& c : cases) {
    answer([&c](const RecordedRequest& r) {
      // An ampersand is put on both ends of the query so that the parameter matches as a whole
      // wherever it stands; in the third form it comes last. The first two forms have no source
      // parameter and are therefore refused.
      if (("&" + r.query + "&").find("&source=" + c.answering_source + "&") == std::string::npos) {
        return Reply{503, R"({"error":"unavailable"})"};
      }
      // The last entry has no "trans" field. If it were not skipped, it would add to the output or
      // fail the run.
      return Reply{200, R"({"sentences":[{"trans":"Hallo.","orig":"Hello."},)"
                        R"({"trans":"Welt.","orig":"World."},{"translit":"Hallo. Welt."}],)"
                        R"("src":"en"})"};
    });
    const ProgramRun run = relay({"googlev2", "de", "Hello. World."});
    EXPECT_EQ(run.status, 0) << c.answering_source << run.err;
    EXPECT_EQ(run.out, c.out) << c.answering_source;
    const auto sent = requests();
    ASSERT_EQ(sent.size(), c.requests) << c.answering_source;
    EXPECT_EQ(sent.back().path, "/translate_a/single") << c.answering_source;
    EXPECT_EQ(sent.back().query, c.query) << c.answering_source;
  }
}

// --- DeepL

json jsonrpc_result(const json& request, json result) {
  // A JSON-RPC reply has to carry the id of its request, so it is copied from there.
  return {{"jsonrpc", "2.0"}, {"id", request.at("id")}, {"result", std::move(result)}};
}

TEST_F(Relay, TranslatesWithDeeplInTwoPacedCalls) {
  answer([](const RecordedRequest& r) {
    if (r.path == "/web") return Reply{200, R"({"jsonrpc":"2.0","id":52340001,"result":{}})"};
    const json call = json::parse(r.body);
    if (call.at("method") == "LMT_split_into_sentences") {
      return Reply{
          200, jsonrpc_result(
                   call, {{"lang", "EN"}, {"splitted_texts", {{"It is fine.", "Is it?", "Yes."}}}})
                   .dump()};
    }
    json translations = json::array();
    for (const char* s : {"Es ist gut.", "Ist es das?", "Ja."}) {
      translations.push_back({{"beams", {{{"postprocessed_sentence", s}}}}});
    }
    return Reply{
        200, jsonrpc_result(call, {{"translations", translations}, {"source_lang", "EN"}}).dump()};
  });
  const ProgramRun run = relay({"deepl", "de", "  It is fine. Is it? Yes.\n"}, 0, "250");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "Es ist gut. Ist es das? Ja.\n");

  const auto sent = requests();
  ASSERT_EQ(sent.size(), 3u);
  EXPECT_EQ(sent[0].method, "POST");
  EXPECT_EQ(sent[0].path, "/web");
  EXPECT_EQ(sent[0].query, "request_type=jsonrpc&il=E&method=getClientState");
  const json state = json::parse(sent[0].body);
  EXPECT_EQ(state.at("method"), "getClientState");
  EXPECT_EQ(state.at("params").at("v"), "20180814");
  EXPECT_EQ(state.at("id").get<long long>() % 10000, 1);

  for (std::size_t i : {1u, 2u}) {
    SCOPED_TRACE("request " + std::to_string(i));
    EXPECT_EQ(sent[i].method, "POST");
    EXPECT_EQ(sent[i].path, "/jsonrpc");
    EXPECT_EQ(sent[i].query, "");
    EXPECT_EQ(sent[i].headers.at("content-type"), "application/json");
  }
  // The web page's own layout of the body.
  EXPECT_TRUE(
      sent[1].body.starts_with(R"({"jsonrpc": "2.0", "method": "LMT_split_into_sentences", )"))
      << sent[1].body;
  const json split = json::parse(sent[1].body);
  EXPECT_EQ(split.at("id"), 52340002);
  EXPECT_EQ(split.at("params").at("texts"), json({"It is fine. Is it? Yes."}));
  EXPECT_EQ(split.at("params").at("lang").at("lang_user_selected"), "AUTO");
  EXPECT_EQ(split.at("params").at("lang").at("user_preferred_langs"), json({"EN", "RU", "DE"}));

  const json jobs = json::parse(sent[2].body);
  EXPECT_EQ(jobs.at("method"), "LMT_handle_jobs");
  EXPECT_EQ(jobs.at("id"), 52340003);
  const json& params = jobs.at("params");
  ASSERT_EQ(params.at("jobs").size(), 3u);
  EXPECT_EQ(params.at("jobs")[1], json({{"kind", "default"},
                                        {"raw_en_sentence", "Is it?"},
                                        {"raw_en_context_before", {"It is fine."}},
                                        {"raw_en_context_after", {"Yes."}}}));
  EXPECT_EQ(params.at("jobs")[2].at("raw_en_context_after"), json::array());
  EXPECT_EQ(params.at("lang"), json({{"target_lang", "DE"},
                                     {"user_preferred_langs", {"DE"}},
                                     {"source_lang_user_selected", "AUTO"}}));
  EXPECT_EQ(params.at("priority"), 1);
  EXPECT_EQ(params.at("timestamp").get<long long>() % 4, 0);  // 1 + three "i"

  // The pause runs from when the program sent its first call, which the server sees a little
  // later: allow for that delay, not for a missing pause.
  EXPECT_GE(sent[2].received - sent[1].received, std::chrono::milliseconds(200));
}

TEST_F(Relay, ReportsADeeplErrorReplyAsRateLimit) {
  // The client-state call fails too, which only costs the ids their seed.
  answer([](const RecordedRequest& r) {
    if (r.path == "/web") return Reply{500, "<html>oops</html>", "text/html"};
    return Reply{429,
                 R"({"jsonrpc":"2.0","error":{"code":1042912,"message":"Too many requests"}})"};
  });
  const ProgramRun run = relay({"deepl", "de", "Hello"});
  // Unlike other refusals, this one counts as a normal answer: status 0, the words on standard
  // output, and nothing on standard error.
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "rate limit\n");
  EXPECT_EQ(run.err, "");
  const auto sent = requests();
  ASSERT_EQ(sent.size(), 2u);
  // Without a seed the program goes on from its own first id, so the second call ends in 0002.
  EXPECT_EQ(json::parse(sent[1].body).at("id").get<long long>() % 10000, 2);
}

// Former bug: an id at the top of the range overflowed when the calls counted up from it, and
// a float id or error code far beyond any integer was converted regardless.
TEST_F(Relay, CountsItsIdsFromAnyClientStateWithoutOverflow) {
  // The largest signed and the largest unsigned 64-bit number, a float beyond both, and a negative
  // fraction. None of them can serve as a seed to count up from.
  for (const char* id : {"9223372036854775807", "18446744073709551615", "1e300", "-1.5"}) {
    answer([&](const RecordedRequest& r) {
      if (r.path == "/web")
        return Reply{200, R"({"jsonrpc":"2.0","result":{},"id":)" + std::string(id) + "}"};
      return Reply{429, R"({"jsonrpc":"2.0","error":{"code":1042911}})"};
    });
    const ProgramRun run = relay({"deepl", "de", "Hello"});
    EXPECT_EQ(run.status, 0) << id << run.err;
    EXPECT_EQ(run.out, "rate limit\n") << id;
    const auto sent = requests();
    ASSERT_EQ(sent.size(), 2u) << id;
    const json split_id = json::parse(sent[1].body).at("id");
    // The id must go out as a JSON integer; a float id taken over from the reply would fail here.
    ASSERT_TRUE(split_id.is_number_integer()) << id << " " << split_id;
    // The ending 0002 shows that the reply's id was dropped and the program's own numbering kept.
    // Counting on from the first value would end in 5808.
    EXPECT_EQ(split_id.get<long long>() % 10000, 2) << id;
  }
}

TEST_F(Relay, RefusesErrorCodesNoIntegerCanHold) {
  // One code is too large and one too small for any integer type, and they sit where each provider
  // puts its code: within the error object for DeepL, at the top level for Yandex.
  const std::pair<const char*, Reply> cases[] = {
      {"deepl", {429, R"({"jsonrpc":"2.0","error":{"code":1e300}})"}},
      {"yandex", {403, R"({"code":-1e300})"}},
  };
  for (const auto& [provider, reply] : cases) {
    // The same refusal also answers DeepL's client-state call, which does not end the run, so the
    // error comes from the call after it.
    answer([&](const RecordedRequest&) { return reply; });
    const ProgramRun run = relay({provider, "de", "Hello"});
    EXPECT_EQ(run.status, 1) << provider;
    EXPECT_TRUE(run.err.starts_with("TypeError: ")) << provider << ": " << run.err;
  }
}

// --- Yandex

TEST_F(Relay, TranslatesWithYandexAfterDetectingTheSource) {
  answer([](const RecordedRequest& r) {
    if (r.path == "/api/v1/tr.json/detect") return Reply{200, R"({"code":200,"lang":"en"})"};
    // Only the first entry of the list is printed; the second is there to show that.
    return Reply{200, R"({"code":200,"lang":"en-ru","text":["Привет, мир","ignored"]})"};
  });
  const ProgramRun run = relay({"yandex", "ru", "Hello, world"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "Привет, мир\n");

  const auto sent = requests();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].method, "GET");
  EXPECT_EQ(sent[0].path, "/api/v1/tr.json/detect");
  ASSERT_TRUE(sent[0].query.starts_with("ucid=")) << sent[0].query;
  // The id is new to the test, so it is cut out of the query: "ucid=" takes 5 characters and the
  // id the next 32. The ASSERT above guarantees that those 5 are there.
  const std::string ucid = sent[0].query.substr(5, 32);
  EXPECT_TRUE(is_hex_id(ucid)) << ucid;
  // Putting the query together again from the id shows that nothing else stands in it.
  EXPECT_EQ(sent[0].query, "ucid=" + ucid + "&srv=android");
  EXPECT_EQ(sent[0].headers.at("content-type"), "application/x-www-form-urlencoded");
  // The detection call is a GET, yet it carries its form in the body.
  EXPECT_EQ(sent[0].body, "text=Hello%2C+world&hint=en");

  EXPECT_EQ(sent[1].method, "POST");
  EXPECT_EQ(sent[1].path, "/api/v1/tr.json/translate");
  // Both calls of a run must use the same id.
  EXPECT_EQ(sent[1].query, "ucid=" + ucid + "&srv=android&format=text");
  // The direction is the detected source and the requested destination joined by a hyphen.
  EXPECT_EQ(sent[1].body, "text=Hello%2C+world&lang=en-ru");
}

// --- Failures: status 1, the error's kind and message on standard error, nothing printed.

struct FailureCase {
  const char* what;
  std::vector<std::string> args;
  Reply reply;  // the answer to every request
  // The start of standard error, or all of it when the string ends in a line break.
  std::string err;
};

TEST_F(Relay, EndsWithStatusOneOnAnyOtherFailure) {
  // The Yandex refusal is reported by its code, and the service's own message is left out. In the
  // last case one reply serves both Yandex calls: its lang satisfies the detection, and the empty
  // text list then fails the translation.
  const FailureCase cases[] = {
      {"Google's throttling page",
       {"googlev2", "de", "Hello"},
       {429, "<html><body>unusual traffic</body></html>", "text/html"},
       "JSONDecodeError: "},
      {"a DeepL refusal without an error object",
       {"deepl", "de", "Hello"},
       {503, R"({"jsonrpc":"2.0"})"},
       "KeyError: "},
      {"a DeepL HTML page",
       {"deepl", "de", "Hello"},
       {200, "<html></html>", "text/html"},
       "JSONDecodeError: "},
      {"a Yandex refusal",
       {"yandex", "de", "Hello"},
       {403, R"({"code":405,"message":"Session is invalid"})"},
       "YandexTranslateException: 405 | Unknown error. Error code: 405\n"},
      {"a Yandex reply of the wrong shape",
       {"yandex", "de", "Hello"},
       {200, R"({"code":200,"lang":"en","text":[]})"},
       "IndexError: "},
  };
  for (const auto& c : cases) {
    answer([&](const RecordedRequest&) { return c.reply; });
    const ProgramRun run = relay(c.args);
    EXPECT_EQ(run.status, 1) << c.what;
    EXPECT_EQ(run.out, "") << c.what;
    EXPECT_TRUE(run.err.starts_with(c.err)) << c.what << ": " << run.err;
    if (c.err.ends_with('\n')) {
      EXPECT_EQ(run.err, c.err) << c.what;
    }
    // Makes sure that the failure came from the reply and not from something refused before a
    // request was sent.
    EXPECT_FALSE(requests().empty()) << c.what;
  }
}

TEST_F(Relay, EndsWithStatusOneWhenTheServiceCannotBeReached) {
  const int port = closed_port();
  for (const std::string provider : {"googlev2", "deepl", "yandex"}) {
    const ProgramRun run = relay({provider, "de", "Hello"}, port);
    EXPECT_EQ(run.status, 1) << provider;
    EXPECT_EQ(run.out, "") << provider;
    EXPECT_TRUE(run.err.starts_with("ConnectionError: ")) << provider << ": " << run.err;
    EXPECT_NE(run.err.find("127.0.0.1"), std::string::npos) << provider << ": " << run.err;
  }
}

TEST_F(Relay, RefusesTextsAndLanguagesItCannotSendWithoutContactingTheService) {
  const FailureCase cases[] = {
      {"no text", {"googlev2", "de", ""}, {}, "ParameterValueError: "},
      {"blanks only", {"yandex", "de", " \t\n\u200b\u3000"}, {}, "ParameterValueError: "},
      {"automatic destination", {"googlev2", "auto", "Hello"}, {}, "ParameterValueError: "},
      {"no language", {"googlev2", " ", "Hello"}, {}, "UnknownLanguage: "},
      {"an unknown name", {"yandex", "Elvish", "Hello"}, {}, "UnknownLanguage: "},
      {"a region tag", {"googlev2", "pt-BR", "Hello"}, {}, "UnknownLanguage: "},
      {"a language Yandex lacks", {"yandex", "Hawaiian", "Hello"}, {}, "UnsupportedLanguage: "},
      {"a language Google lacks", {"googlev2", "fil", "Hello"}, {}, "UnsupportedLanguage: "},
      {"Traditional Chinese at Yandex", {"yandex", "zh-TW", "Hello"}, {}, "UnsupportedLanguage: "},
  };
  for (const auto& c : cases) {
    answer({});
    const ProgramRun run = relay(c.args);
    EXPECT_EQ(run.status, 1) << c.what;
    EXPECT_EQ(run.out, "") << c.what;
    EXPECT_TRUE(run.err.starts_with(c.err)) << c.what << ": " << run.err;
    EXPECT_TRUE(requests().empty()) << c.what;
  }
}

TEST_F(Relay, SendsDeeplOnlyTheLanguagesItTranslates) {
  const ProgramRun run = relay({"deepl", "Hawaiian", "Hello"});
  EXPECT_EQ(run.status, 1);
  EXPECT_TRUE(
      run.err.starts_with("UnsupportedLanguage: The language Hawaiian is not supported by DeepL"))
      << run.err;
  // A client-state call to /web is allowed here, but the text itself must not go out. The loop
  // also passes when nothing was sent.
  for (const auto& r : requests()) EXPECT_NE(r.path, "/jsonrpc");
}

TEST_F(Relay, AcceptsOnlyALoopbackTestAddress) {
  // run_program is called directly because relay sets a loopback address itself. The program must
  // refuse the address by naming the setting, before it tries to connect.
  const ProgramRun run = run_program(BRISVANE_RELAY_PROGRAM, {"googlev2", "de", "Hello"},
                                     {{"BRISVANE_RELAY_TEST_BASE_URL", "http://192.0.2.1:80"}});
  EXPECT_EQ(run.status, 1);
  EXPECT_TRUE(run.err.starts_with("ValueError: BRISVANE_RELAY_TEST_BASE_URL")) << run.err;
}

}  // namespace
}  // namespace relay_test
