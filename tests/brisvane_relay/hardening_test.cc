// brisvane_relay against services that misbehave: silence, a slow drip, a reply without end, a
// gzip bomb, redirects away from the service, replies that drop sentences, and diagnostics
// that must not quote what a service sent. The timeouts and the run's deadline are shortened by
// the test settings.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <unistd.h>
#include <zlib.h>

#include <arpa/inet.h>
#include <netinet/in.h>

#include <cstdio>
#include <memory>
#include <nlohmann/json.hpp>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "brisvane_relay/environment.h"
#include "brisvane_relay/http/http_errors.h"
#include "brisvane_relay/http/json_reply.h"
#include "brisvane_relay/http/redirect_policy.h"
#include "fake_service.h"
#include "run_program.h"

namespace relay_test {
namespace {

using nlohmann::json;
using namespace std::chrono_literals;

// The stall limit passed to the program, kept as text because it travels in an environment
// variable. The waits below are chosen around it: pieces 300 or 400 ms apart stay under 1000 ms,
// while a 20 s silence goes far past it.
constexpr char kTimeoutMs[] = "1000";
// Far above every test's own waits, so that a service left to hold a run open shows as a
// failed test rather than a hung one.
constexpr int kDeadlineMs = 10000;
const std::vector<std::string> kProviders = {"googlev2", "deepl", "yandex"};

// One misbehaviour and the services it is tried on; `what` and the provider's name label a failed
// check. `reply` is called with the open connection and writes the whole answer itself, so it must
// also decide when to stop.
struct RawCase {
  const char* what;
  RawReply reply;
  std::vector<std::string> providers;
};

// The tests share one server, started once for the suite. What a test leaves behind, its handler
// and the recorded requests, is cleared before the next one.
class Hardened : public testing::Test {
 protected:
  static void SetUpTestSuite() { service_ = std::make_unique<FakeService>(); }
  static void TearDownTestSuite() { service_.reset(); }
  // Without a handler the service answers 404 and its record is empty, so a test that forgets to
  // set an answer fails visibly and request counts start from zero.
  void SetUp() override { service_->reset(); }

  // Runs the program against the shared service, or against `port` when it is not 0. The stall
  // timeout and the deadline are separate settings, so a test can put one out of reach and see the
  // other take effect.
  static ProgramRun relay(const std::vector<std::string>& args, int port = 0,
                          int deadline_ms = kDeadlineMs, std::string timeout_ms = kTimeoutMs) {
    // The shortened limits hold only while the base address is set as well, as the TestSettings
    // test at the end checks, so these variables belong together.
    return run_program(BRISVANE_RELAY_PROGRAM, args,
                       {{"BRISVANE_RELAY_TEST_BASE_URL",
                         "http://127.0.0.1:" + std::to_string(port ? port : service_->port())},
                        {"BRISVANE_RELAY_TEST_DEEPL_PACING_MS", "0"},
                        {"BRISVANE_RELAY_TEST_TIMEOUT_MS", std::move(timeout_ms)},
                        {"BRISVANE_RELAY_TEST_DEADLINE_MS", std::to_string(deadline_ms)}});
  }
  static std::vector<RecordedRequest> requests() { return service_->requests(); }
  // Setting a handler also forgets the recorded requests, so requests() after a run counts that
  // run alone, even inside a loop over cases.
  static void answer(FakeService::Handler handler) { service_->reset(std::move(handler)); }

  // Each case, with each of its providers: status 1, nothing printed, `err_start` on stderr.
  static void expect_each_to_fail(std::span<const RawCase> cases, std::string_view err_start) {
    for (const auto& c : cases) {
      for (const auto& provider : c.providers) {
        // A Reply built from a RawReply makes the service write nothing of its own, so the case
        // controls the status line, the headers and the timing.
        answer([&](const RecordedRequest&) { return Reply{c.reply}; });
        const ProgramRun run = relay({provider, "de", "Hello"});
        EXPECT_EQ(run.status, 1) << c.what << " " << provider;
        EXPECT_EQ(run.out, "") << c.what << " " << provider;
        // Only the start is compared, because the port and path that follow differ from run to run
        // and between services.
        EXPECT_TRUE(run.err.starts_with(err_start)) << c.what << " " << provider << ": " << run.err;
      }
    }
  }

  static std::unique_ptr<FakeService> service_;
};

std::unique_ptr<FakeService> Hardened::service_;

// The head of a 200 reply. `extra_headers` must end each of its lines with CRLF, since the
// Connection line follows directly. With an empty argument no length is announced, so the body
// lasts until the connection closes.
std::string head(std::string_view extra_headers) {
  return "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n" + std::string(extra_headers) +
         "Connection: close\r\n\r\n";
}

// `size` blanks (white space, to a JSON reader) compressed with gzip: a small body that
// decodes to a large one.
std::string gzip_of_blanks(std::size_t size) {
  z_stream stream{};
  // Adding 16 to the window size of 15 makes zlib write a gzip header and trailer instead of its
  // own, to match the Content-Encoding the test announces.
  if (deflateInit2(&stream, 9, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY) != Z_OK) {
    throw std::runtime_error("deflateInit2");
  }
  // The same 1 MiB of blanks is fed in again and again, so a 64 MiB input takes 64 refills and is
  // never held in memory whole.
  std::string chunk(1 << 20, ' ');
  std::string out;
  char buffer[1 << 16];
  for (std::size_t left = size; left > 0 || stream.avail_in > 0;) {
    // New input is supplied only once the last block is used up; resetting next_in earlier would
    // drop blanks not yet compressed.
    if (stream.avail_in == 0) {
      const std::size_t n = std::min(left, chunk.size());
      stream.next_in = reinterpret_cast<Bytef*>(chunk.data());
      stream.avail_in = static_cast<uInt>(n);
      left -= n;
    }
    stream.next_out = reinterpret_cast<Bytef*>(buffer);
    stream.avail_out = sizeof buffer;
    // Without a flush zlib may keep output back, so a pass can add no bytes here; what is held
    // comes out in the finishing loop.
    deflate(&stream, Z_NO_FLUSH);
    out.append(buffer, sizeof buffer - stream.avail_out);
  }
  int status = Z_OK;
  // The rest of the stream may not fit one 64 KiB buffer, so finishing is repeated until zlib
  // reports the end, which also writes the gzip trailer.
  while (status != Z_STREAM_END) {
    stream.next_out = reinterpret_cast<Bytef*>(buffer);
    stream.avail_out = sizeof buffer;
    status = deflate(&stream, Z_FINISH);
    out.append(buffer, sizeof buffer - stream.avail_out);
  }
  deflateEnd(&stream);
  return out;
}

// Sends `piece` every 300 ms until the program hangs up (or 20 s have passed).
void drip(int connection, std::string_view piece) {
  // 66 rounds of 300 ms make 19.8 s, longer than the deadlines used with it, so it is the program
  // that ends the exchange. The bound keeps the service from sending for ever if it does not.
  for (int i = 0; i < 66; ++i) {
    std::this_thread::sleep_for(300ms);
    if (!send_all(connection, piece)) return;
  }
}

// `data` as one chunk of a chunked body.
std::string chunk(std::string_view data) {
  char size[16];
  std::snprintf(size, sizeof size, "%zx\r\n", data.size());
  return size + std::string(data) + "\r\n";
}

// A port where connections are never accepted: the listener's queue is already full, so the
// system drops every further attempt and a connect waits until the caller gives up.
class UnansweredPort {
 public:
  // Binds to port 0 so that the system picks a free one, then fills the queue before any test can
  // connect. The order matters: the fillers need the port that getsockname writes back into
  // `address`.
  UnansweredPort() {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (bind(listener_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        listen(listener_, 0) != 0 ||
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
      throw std::runtime_error("cannot listen");
    }
    port_ = ntohs(address.sin_port);
    // Linux still queues one connection with a backlog of 0, so several attempts are made to be
    // sure the queue is full. They are non-blocking because the surplus ones would otherwise hang
    // here, just as the program's connection is meant to.
    for (int& filler : fillers_) {
      filler = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
      connect(filler, reinterpret_cast<sockaddr*>(&address), sizeof address);
    }
    // The connects return before their handshakes are done; the pause lets the queue fill before
    // the port is handed out.
    std::this_thread::sleep_for(100ms);
  }
  ~UnansweredPort() {
    for (const int filler : fillers_) close(filler);
    close(listener_);
  }
  // The object owns its sockets and closes them in the destructor, so a copy would close the same
  // descriptors twice.
  UnansweredPort(const UnansweredPort&) = delete;
  UnansweredPort& operator=(const UnansweredPort&) = delete;

  int port() const { return port_; }

 private:
  int listener_ = -1;
  int port_ = 0;
  int fillers_[3] = {-1, -1, -1};
};

// --- Timeouts: a silent service ends the run, a slow one that keeps sending does not.

// Every client shares one HTTP session, so the stalls within a reply need one client only.
TEST_F(Hardened, EndsTheRunWhenAServiceStopsSending) {
  // The first three cases go silent at different points: before the head, inside it and inside the
  // body. The last two send bytes every 300 ms and must still time out, so the stall clock may not
  // be restarted by traffic that adds nothing to the answer.
  const RawCase cases[] = {
      {"nothing at all", [](int c) { wait_for_close(c, 20s); }, kProviders},
      {"half a head",
       [](int c) {
         send_all(c, "HTTP/1.1 200 OK\r\nContent-");
         wait_for_close(c, 20s);
       },
       {"yandex"}},
      {"part of the body",
       [](int c) {
         // Seven of the 100 announced bytes arrive, so the client knows the body is incomplete and
         // has to wait for more.
         send_all(c, head("Content-Length: 100\r\n") + "[[[\"Hal");
         wait_for_close(c, 20s);
       },
       {"googlev2"}},
      // Moving bytes that bring no answer nearer.
      {"interim replies", [](int c) { drip(c, "HTTP/1.1 102 Processing\r\n\r\n"); }, {"googlev2"}},
      {"empty deflate blocks",
       [](int c) {
         send_all(c, head("Content-Encoding: deflate\r\nTransfer-Encoding: chunked\r\n") +
                         chunk("\x78\x9c"));
         // The explicit length keeps the zero bytes: a view made from the bare literal would end
         // at the first of them and be empty.
         drip(c, chunk(std::string_view("\x00\x00\x00\xff\xff", 5)));
       },
       {"yandex"}},
  };
  expect_each_to_fail(cases, "Timeout: no byte received for 1 s (http://127.0.0.1:");
}

TEST_F(Hardened, EndsTheRunAtItsDeadlineWhateverTheServiceSends) {
  const RawCase cases[] = {
      {"a reply that moves without end",
       [](int c) {
         // With no length announced, each blank is a valid further part of the body, so the stall
         // limit does not apply and only the deadline can stop the run.
         send_all(c, head(""));
         drip(c, " ");
       },
       kProviders},
      // Each request moves and ends; together they outlast the run.
      {"slow redirects",
       [](int c) {
         // The target leads back to the same handler. The one-byte body is held back for 300 ms,
         // so about five rounds fit into the 1500 ms deadline, far from the limit of 30 redirects.
         send_all(c,
                  "HTTP/1.1 302 Found\r\nLocation: /again\r\nContent-Length: 1\r\n"
                  "Connection: close\r\n\r\n");
         std::this_thread::sleep_for(300ms);
         send_all(c, " ");
       },
       {"googlev2"}},
  };
  for (const auto& c : cases) {
    for (const auto& provider : c.providers) {
      answer([&](const RecordedRequest&) { return Reply{c.reply}; });
      // The stall timeout is far beyond the deadline, so that only the deadline can end the run
      // however slowly a loaded machine moves the bytes.
      const ProgramRun run = relay({provider, "de", "Hello"}, 0, 1500, "20000");
      EXPECT_EQ(run.status, 1) << c.what << " " << provider;
      EXPECT_EQ(run.out, "") << c.what << " " << provider;
      // The expected text stops after the host because a redirected request is reported without
      // its port and path, while a direct one is reported with them.
      EXPECT_TRUE(run.err.starts_with("Timeout: no answer within 1500 ms (http://127.0.0.1"))
          << c.what << " " << provider << ": " << run.err;
    }
  }
}

// A silent or endless service fails the client-state call as it would fail the calls after it.
TEST_F(Hardened, EndsADeeplRunAtOnceWhenItsFirstCallTimesOutOrOverflows) {
  const RawCase cases[] = {
      {"nothing at all", [](int c) { wait_for_close(c, 20s); }, {"deepl"}},
      {"a body without end",
       [](int c) {
         send_all(c, head(""));
         const std::string piece(1 << 16, ' ');
         // Sends until send_all reports that the peer has gone; the program's hanging up is what
         // ends the loop.
         while (send_all(c, piece)) {
         }
       },
       {"deepl"}},
  };
  for (const auto& c : cases) {
    answer([&](const RecordedRequest&) { return Reply{c.reply}; });
    const ProgramRun run = relay({"deepl", "de", "Hello"});
    EXPECT_EQ(run.status, 1) << c.what;
    // The silent case ends in a timeout and the endless one normally at the size cap; the checks
    // that matter here are the two that follow.
    EXPECT_TRUE(run.err.starts_with("Timeout: ") || run.err.starts_with("ReplyTooLarge: "))
        << c.what << ": " << run.err;
    // The address in the message must end in /web, the client-state call, and the single recorded
    // request shows that no translation call came after it. An ordinary error status from /web
    // does not end the run, as the test of dropped sentences relies on.
    EXPECT_NE(run.err.find("/web)"), std::string::npos) << c.what << ": " << run.err;
    EXPECT_EQ(requests().size(), 1u) << c.what;
  }
}

TEST_F(Hardened, EndsTheRunWhenTheConnectionIsNeverAccepted) {
  const UnansweredPort port;
  for (const auto& provider : kProviders) {
    const ProgramRun run = relay({provider, "de", "Hello"}, port.port());
    EXPECT_EQ(run.status, 1) << provider;
    EXPECT_EQ(run.out, "") << provider;
    EXPECT_TRUE(run.err.starts_with("Timeout: ")) << provider << ": " << run.err;
  }
}

// A byte at a time, `interval` apart; false once the peer has gone.
bool send_bytewise(int connection, std::string_view data, std::chrono::milliseconds interval) {
  // The pause comes before each byte, the first included, so a line takes its length times the
  // interval.
  for (const char c : data) {
    std::this_thread::sleep_for(interval);
    if (!send_all(connection, std::string_view(&c, 1))) return false;
  }
  return true;
}

// Each a byte at a time or in pieces, never a second without a byte, though one line of the head
// takes longer than that.
TEST_F(Hardened, WaitsForASlowReplyThatKeepsMoving) {
  // A complete reply of 31 bytes whose first string is the translation, so success can be told
  // from a run that merely did not time out.
  const std::string body = R"([[["Hallo","Hello"]],null,"en"])";
  const std::string length = "Content-Length: " + std::to_string(body.size()) + "\r\n";
  const RawCase cases[] = {
      {"a body in eight pieces 400 ms apart",
       [&](int c) {
         send_all(c, head(length));
         // Rounded up so that eight pieces cover the body: (31 + 7) / 8 is 4, giving seven pieces
         // of 4 bytes and one of 3, which substr cuts short. At 400 ms each the body takes 3.2 s,
         // over three times the stall limit.
         const std::size_t piece = (body.size() + 7) / 8;
         for (std::size_t at = 0; at < body.size(); at += piece) {
           std::this_thread::sleep_for(400ms);
           if (!send_all(c, std::string_view(body).substr(at, piece))) return;
         }
       },
       {"googlev2"}},
      {"two header lines a byte every 100 ms",
       [&](int c) {
         if (!send_all(c, "HTTP/1.1 200 OK\r\n")) return;
         // 19 bytes at 100 ms take 1.9 s. A client that counted finished header lines instead of
         // bytes would see more than a second of silence and give up.
         if (!send_bytewise(c, "X-Padding: abcdef\r\n", 100ms)) return;
         if (!send_bytewise(c, "X-Trace: 0123456\r\n", 100ms)) return;
         send_all(
             c, "Content-Type: application/json\r\n" + length + "Connection: close\r\n\r\n" + body);
       },
       {"googlev2"}},
  };
  for (const auto& c : cases) {
    answer([&](const RecordedRequest&) { return Reply{c.reply}; });
    const ProgramRun run = relay({"googlev2", "de", "Hello"});
    EXPECT_EQ(run.status, 0) << c.what << ": " << run.err;
    EXPECT_EQ(run.out, "Hallo\n") << c.what;
  }
}

// --- The reply cap: a few MB pass, more is cut off while it arrives.

TEST_F(Hardened, RefusesAReplyLargerThanAnyTranslation) {
  // Decodes to 16 times the 4 MiB cap while its compressed form is tiny, so a limit on the bytes
  // as sent, or on Content-Length, would let it through.
  const std::string bomb = gzip_of_blanks(64u << 20);
  const RawCase cases[] = {
      {"a body without end",
       [](int c) {
         send_all(c, head(""));
         const std::string chunk(1 << 16, ' ');
         while (send_all(c, chunk)) {
         }
       },
       kProviders},
      {"64 MiB of gzip in a small body",
       [&](int c) {
         send_all(c, head("Content-Encoding: gzip\r\nContent-Length: " +
                          std::to_string(bomb.size()) + "\r\n") +
                         bomb);
       },
       kProviders},
  };
  expect_each_to_fail(cases,
                      "ReplyTooLarge: reply too large: more than 4194304 bytes once decoded "
                      "(http://127.0.0.1:");
}

TEST_F(Hardened, RefusesAReplyHeaderLongerThanItCanHold) {
  answer([&](const RecordedRequest&) {
    return Reply{[](int c) {
      // One header line of more than 102400 bytes. The body after it is valid JSON, so the failure
      // can come only from the head.
      send_all(c, "HTTP/1.1 200 OK\r\nX-Long: " + std::string(100 << 10, 'a') + "\r\n\r\n[]");
    }};
  });
  const ProgramRun run = relay({"googlev2", "de", "Hello"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "ReplyTooLarge: reply header too large (http://127.0.0.1:" +
                         std::to_string(service_->port()) + "/translate_a/single)\n");
}

TEST_F(Hardened, PrintsALongTranslationBelowTheCap) {
  const std::string long_text(3u << 20, 'a');
  answer([&](const RecordedRequest&) {
    // json::array is spelled out at each level because a braced list of pairs that begin with a
    // string would become an object. The reply is 3 MiB and a few bytes of punctuation, below the
    // 4 MiB cap.
    return Reply{200, json::array({json::array({json::array({long_text, "x"})})}).dump()};
  });
  const ProgramRun run = relay({"googlev2", "de", "Hello"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, long_text + "\n");
}

// --- Nesting: refused before anything is built, whatever the brackets hide in strings.

TEST(JsonReply, RefusesNestingDeeperThanAnyServiceSends) {
  const auto nested = [](std::size_t depth, const std::string& inside = "") {
    return std::string(depth, '[') + inside + std::string(depth, ']');
  };
  // The same depth built from objects, since a check that counted square brackets alone would miss
  // it.
  const std::string deep_objects = [] {
    std::string s;
    for (int i = 0; i < 257; ++i) s += R"({"a":)";
    return s + "1" + std::string(257, '}');
  }();
  struct Case {
    std::string body;
    bool parsed;
  };
  // The limit lies between 256 and 257. Two arrays of depth 200 side by side in a third reach 201,
  // not 401, so closing brackets must lower the count. Brackets in a string, even after an escaped
  // quote, do not count. The last body is never closed, yet must be reported as too deep rather
  // than as malformed.
  const Case cases[] = {
      {nested(256), true},
      {nested(256, R"("[[[{{{\"[[")"), true},
      {"[" + nested(200) + "," + nested(200) + "]", true},
      {nested(257), false},
      {deep_objects, false},
      {std::string(4'000'000, '['), false},
  };
  for (const auto& c : cases) {
    // Keeps a failure message readable when the body is four million characters long.
    const std::string shown = c.body.substr(0, 40);
    try {
      brisvane_relay::http::parse_json_reply(c.body);
      EXPECT_TRUE(c.parsed) << shown;
    } catch (const brisvane_relay::http::JSONDecodeError& e) {
      EXPECT_FALSE(c.parsed) << shown << ": " << e.what();
      EXPECT_TRUE(std::string_view(e.what()).starts_with("nesting deeper than 256 levels (byte "))
          << e.what();
    }
  }
}

// --- Redirects

TEST(RedirectPolicy, FollowsOnlyHttpsAndInTestModeOnlyThisMachine) {
  struct Case {
    const char* from;
    const char* to;
    bool test_mode;
    bool followed;
  };
  // Outside test mode another host is fine as long as the target is https. In test mode the target
  // must be this machine, by name or by IPv4 or IPv6 loopback address, and plain http is allowed,
  // but not as a step down from https, as the last row shows.
  const Case cases[] = {
      {"https://translate.googleapis.com/a", "https://www.google.com/b?q=x", false, true},
      {"https://translate.googleapis.com/a", "http://translate.googleapis.com/a", false, false},
      {"https://www2.deepl.com/jsonrpc", "ftp://www2.deepl.com/jsonrpc", false, false},
      {"https://www2.deepl.com/jsonrpc", "not a url", false, false},
      {"http://127.0.0.1:5000/a", "http://127.0.0.1:6000/b", true, true},
      {"http://127.0.0.1:5000/a", "http://localhost/b", true, true},
      {"http://127.0.0.1:5000/a", "https://[::1]:7000/b", true, true},
      {"http://127.0.0.1:5000/a", "http://example.com/b", true, false},
      {"http://127.0.0.1:5000/a", "https://example.com/b", true, false},
      {"https://127.0.0.1:5000/a", "http://127.0.0.1:5000/b", true, false},
  };
  for (const auto& c : cases) {
    // check_redirect returns nothing and refuses by throwing, so a redirect counts as followed
    // unless the exception arrives.
    bool followed = true;
    try {
      brisvane_relay::http::check_redirect(c.from, c.to, c.test_mode);
    } catch (const brisvane_relay::http::InvalidRedirect& e) {
      followed = false;
      // The targets refused in test mode have the path /b, so finding it in the message would mean
      // that the path leaked.
      EXPECT_EQ(std::string(e.what()).find("/b"), std::string::npos) << e.what();
    }
    EXPECT_EQ(followed, c.followed) << c.from << " -> " << c.to << " test mode " << c.test_mode;
  }
}

TEST_F(Hardened, FollowsNoRedirectOffThisMachineNorForEver) {
  // The first target is in a range reserved for documentation, so it must be refused by rule and
  // not by a failed connection. The second is relative and leads back to the same handler, which
  // redirects again without end.
  const std::pair<std::string, std::string> cases[] = {
      {"http://192.0.2.1:8080/translate?q=Hello",
       "InvalidRedirect: refused a redirect to http://192.0.2.1: the test server may redirect "
       "only to this machine\n"},
      {"/again", "TooManyRedirects: Maximum (30) redirects followed (http://127.0.0.1)\n"},
  };
  for (const auto& [location, err] : cases) {
    answer([&](const RecordedRequest&) { return Reply{302, "", "text/plain", location}; });
    const ProgramRun run = relay({"googlev2", "de", "Hello"});
    EXPECT_EQ(run.status, 1) << location;
    EXPECT_EQ(run.out, "") << location;
    EXPECT_TRUE(run.err.starts_with(err)) << location << ": " << run.err;
    // 31 is the first request plus the 30 redirects followed. The refused target leaves just the
    // first request.
    EXPECT_EQ(requests().size(), location.starts_with("/") ? 31u : 1u) << location;
  }
}

// A Location header is the service's text: a diagnostic names its scheme and host only, escaped.
TEST_F(Hardened, NamesARedirectTargetByItsSchemeAndHostOnly) {
  // A direction-changing character, a very long path and a query with a marker. The path stays
  // below the header size refused in the test above, so the redirect itself is reached.
  const std::string long_path = "/\u202e" + std::string(90'000, 'p') + "?q=SECRET";
  // The first target is allowed, being this machine, but refuses the connection; the second is
  // refused for its host; the third cannot be parsed, as its port is above 65535.
  const std::pair<std::string, std::string> cases[] = {
      {"http://127.0.0.1:" + std::to_string(closed_port()) + long_path,
       "ConnectionError: Failed to connect to 127.0.0.1 port "},
      {"http://ex\u202eample.com" + long_path,
       "InvalidRedirect: refused a redirect to http://ex\\u202eample.com: the test server may "
       "redirect only to this machine\n"},
      {"http://127.0.0.1:99999/",
       "InvalidRedirect: refused a redirect to an invalid address: Port number was not a decimal "
       "number between 0 and 65535\n"},
  };
  for (const auto& [location, err] : cases) {
    answer([&](const RecordedRequest&) { return Reply{302, "", "text/plain", location}; });
    const ProgramRun run = relay({"googlev2", "de", "Hello"});
    EXPECT_EQ(run.status, 1) << err;
    EXPECT_TRUE(run.err.starts_with(err)) << run.err.substr(0, 200);
    // The path alone has 90,000 characters, so a message under 200 cannot contain it. The next two
    // checks catch a fragment of it: the raw character may appear only as an ASCII escape, and
    // "ppp" occurs in none of the program's own words.
    EXPECT_LT(run.err.size(), 200u) << run.err.substr(0, 200);
    EXPECT_EQ(run.err.find("\u202e"), std::string::npos) << run.err.substr(0, 200);
    EXPECT_EQ(run.err.find("ppp"), std::string::npos) << run.err.substr(0, 200);
  }
}

// --- DeepL: every sentence needs its translation.

TEST_F(Hardened, RefusesADeeplReplyThatDropsASentence) {
  const json three = {"One.", "Two.", "Three."};
  const auto beams = [](const char* s) {
    return json{{"beams", {{{"postprocessed_sentence", s}}}}};
  };
  struct Case {
    json sentences;
    json translations;
    std::string err;
  };
  // An empty list of beams keeps the counts equal, so that case needs a check of each sentence;
  // the message counts from 1, hence "2 of 3". The second case drops an entry, which a comparison
  // of the two lengths finds.
  const Case cases[] = {
      {three,
       {beams("Eins."), {{"beams", json::array()}}, beams("Drei.")},
       "TranslationError: DeepL gave sentence 2 of 3 no translation\n"},
      {three,
       {beams("Eins."), beams("Drei.")},
       "TranslationError: DeepL gave 2 translations for 3 sentences\n"},
      {json::array(), json::array(), "TranslationError: DeepL split the text into no sentences\n"},
  };
  for (const auto& c : cases) {
    answer([&](const RecordedRequest& r) {
      // The client-state call fails with an ordinary status and the run is expected to go on, so
      // the errors below come from the later calls.
      if (r.path == "/web") return Reply{500, "", "text/plain"};
      const json call = json::parse(r.body);
      // The split and the translation go to the same address, so the method in the request body
      // decides which result is sent.
      const json result = call.at("method") == "LMT_split_into_sentences"
                              ? json{{"lang", "EN"}, {"splitted_texts", json::array({c.sentences})}}
                              : json{{"translations", c.translations}, {"source_lang", "EN"}};
      // The reply repeats the id of the request it answers, taken from the call instead of being
      // fixed.
      return Reply{200, json{{"jsonrpc", "2.0"}, {"id", call.at("id")}, {"result", result}}.dump()};
    });
    const ProgramRun run = relay({"deepl", "de", "One. Two. Three."});
    EXPECT_EQ(run.status, 1) << c.err;
    EXPECT_EQ(run.out, "") << c.err;
    EXPECT_EQ(run.err, c.err);
  }
}

// --- Diagnostics: the kind of failure and where, never what the service sent.

TEST_F(Hardened, NeverQuotesTheReplyInADiagnostic) {
  struct Case {
    std::string provider;
    Reply reply;
    std::string err_start;
  };
  // The replies fail at different stages: not JSON at all, a number too large for a double, valid
  // JSON of the wrong shape, and error statuses whose bodies are read for details. Each holds a
  // piece of text that the loop below looks for in the diagnostic.
  const Case cases[] = {
      {"googlev2", {200, "<html>SECRET page</html>", "text/html"}, "JSONDecodeError: parse error "},
      {"googlev2", {200, R"({"SECRET": 1e400})"}, "JSONDecodeError: "},
      {"googlev2", {200, R"([[[1, "SECRET"]]])"}, "TypeError: "},
      {"googlev2", {200, R"([["SECRET"]])"}, "TypeError: "},
      {"yandex", {403, R"({"code": 4.5, "message": "SECRET"})"}, "TypeError: "},
      {"deepl", {503, R"({"SECRET": "SECRET"})"}, "KeyError: "},
  };
  for (const auto& c : cases) {
    answer([&](const RecordedRequest&) { return c.reply; });
    const ProgramRun run = relay({c.provider, "de", "Hello"});
    EXPECT_EQ(run.status, 1) << c.reply.body;
    EXPECT_TRUE(run.err.starts_with(c.err_start)) << c.reply.body << ": " << run.err;
    for (const char* quoted : {"SECRET", "<html", "1e400", "4.5"}) {
      EXPECT_EQ(run.err.find(quoted), std::string::npos) << c.reply.body << ": " << run.err;
    }
  }
}

// Valid JSON that is not the service's shape: the diagnostic says which service answered and
// where, in its own words.
TEST_F(Hardened, NamesTheServiceAndAddressOfAReplyOfTheWrongShape) {
  // The shared service's port is known here, so the diagnostics can be compared whole, address
  // included.
  const std::string here = "http://127.0.0.1:" + std::to_string(service_->port());
  const struct {
    std::string provider;
    Reply reply;  // to every request, or to the first when it is a redirect
    std::string err;
  } cases[] = {
      {"googlev2",
       {200, R"({"SECRET": true})"},
       "TypeError: Google's reply is not of its usual shape: a value is of another type (" + here +
           "/translate_a/single)\n"},
      {"deepl",
       {200, R"({"jsonrpc": "2.0"})"},
       "KeyError: DeepL's reply is not of its usual shape: a member is missing (" + here +
           "/jsonrpc)\n"},
      {"yandex",
       {200, R"({"code": 200, "lang": "en", "text": []})"},
       "IndexError: Yandex's reply is not of its usual shape: an element is missing (" + here +
           "/api/v1/tr.json/translate)\n"},
      // A reply from a redirect target is named by its scheme and host only.
      {"googlev2",
       {302, "", "text/plain", here + "/elsewhere?q=SECRET"},
       "TypeError: Google's reply is not of its usual shape: a value is of another type "
       "(http://127.0.0.1)\n"},
  };
  for (const auto& c : cases) {
    answer([&](const RecordedRequest& r) {
      // The redirect's target gets an empty object, which is of the wrong shape too. The failure
      // thus happens after the redirect, and its query must not show in the message.
      return r.path == "/elsewhere" ? Reply{200, "{}"} : c.reply;
    });
    const ProgramRun run = relay({c.provider, "de", "Hello"});
    EXPECT_EQ(run.status, 1) << c.provider;
    EXPECT_EQ(run.err, c.err) << c.provider;
  }
}

TEST_F(Hardened, EscapesAnUnknownLanguageNameAsReprDoes) {
  const ProgramRun run = relay({"googlev2", "x\x1b[2J\ty", "Hello"});
  EXPECT_EQ(run.status, 1);
  // The doubled backslashes stand for single ones in the output: the escape character and the tab
  // arrive as printable text, so the terminal does not act on them.
  EXPECT_EQ(run.err, "UnknownLanguage: Couldn't recognize the given language ('x\\x1b[2J\\ty')\n");
  // The name is rejected before anything is sent to the service.
  EXPECT_TRUE(requests().empty());
}

// --- The shorter timeouts are a test setting: they hold only beside the test address.

TEST(TestSettings, ShortenTheTimeoutsAndTheDeadlineOnlyInTestMode) {
  constexpr std::chrono::milliseconds kNormal{30000};
  // Both functions take the normal limit and return the one to use, so one loop holds them to the
  // same rules.
  const std::pair<const char*, std::chrono::milliseconds (*)(std::chrono::milliseconds)>
      settings[] = {{"BRISVANE_RELAY_TEST_TIMEOUT_MS", brisvane_relay::request_timeout},
                    {"BRISVANE_RELAY_TEST_DEADLINE_MS", brisvane_relay::run_time_limit}};
  for (const auto& [name, shortened] : settings) {
    setenv(name, "5", 1);
    unsetenv("BRISVANE_RELAY_TEST_BASE_URL");
    // The setting alone has no effect: without the test address the normal limit stands.
    EXPECT_EQ(shortened(kNormal), kNormal) << name;
    setenv("BRISVANE_RELAY_TEST_BASE_URL", "http://127.0.0.1:1", 1);
    EXPECT_EQ(shortened(kNormal), 5ms) << name;
    setenv(name, "99999", 1);
    // 99999 ms is above the normal 30000, and a setting may only shorten the limit, so the normal
    // one is kept.
    EXPECT_EQ(shortened(kNormal), kNormal) << name;
    setenv(name, "5s", 1);
    // The whole value must be a number of milliseconds; a unit after it is an error and is not
    // read as 5.
    EXPECT_THROW(shortened(kNormal), text::ValueError) << name;
    // The environment belongs to the whole process, so both variables are removed before the next
    // setting or test runs.
    unsetenv(name);
    unsetenv("BRISVANE_RELAY_TEST_BASE_URL");
  }
}

}  // namespace
}  // namespace relay_test
