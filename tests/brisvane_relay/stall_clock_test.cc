// The stall timeout's rules of progress, on a clock the test moves: header bytes count as they
// arrive, those of an interim reply never (nor of a status line not yet whole), and body bytes
// only once decoded.
#include "brisvane_relay/http/stall_clock.h"

#include <gtest/gtest.h>

namespace brisvane_relay::http {
namespace {

using namespace std::chrono_literals;
using Clock = StallClock::Clock;

class StallClockTest : public testing::Test {
 protected:
  // The regular look, once `elapsed` has passed since the last step and the connection has
  // received `bytes` more.
  bool look(std::chrono::milliseconds elapsed, std::uint64_t bytes = 0) {
    now_ += elapsed;
    received_ += bytes;
    return clock_.stalled(sent_, received_, now_);
  }
  // A whole header line arrives with its bytes.
  void line(std::string_view text) {
    received_ += text.size();
    clock_.header_line(text, received_, now_);
  }

  Clock::time_point now_ = Clock::now();
  std::uint64_t received_ = 0;
  std::int64_t sent_ = 0;
  StallClock clock_{1000ms, now_};
};

TEST_F(StallClockTest, CountsEachByteOfAHeadAsItArrives) {
  line("HTTP/1.1 200 OK\r\n");
  // Two header lines, each a byte every 350 ms: far longer than the timeout.
  for (int i = 0; i < 46; ++i) EXPECT_FALSE(look(350ms, 1)) << i;
  line("X-Request-Id: 0123456789abcdef0123456789abcde\r\n");
  for (int i = 0; i < 15; ++i) EXPECT_FALSE(look(350ms, 1)) << i;
  line("X-Padding: abc\r\n");
  EXPECT_FALSE(look(900ms));
  EXPECT_TRUE(look(200ms));
}

TEST_F(StallClockTest, NeverCountsTheBytesOfAnInterimReply) {
  EXPECT_FALSE(look(0ms));
  // Interim replies that arrive whole, one after another.
  for (int i = 0; i < 3; ++i) {
    now_ += 300ms;
    line("HTTP/1.1 102 Processing\r\n");
    line("\r\n");
    EXPECT_FALSE(look(0ms));
  }
  EXPECT_TRUE(look(200ms));  // 1.1 s after the last byte that counted
}

// Whether a head is an interim reply shows only once its status line is whole.
TEST_F(StallClockTest, CountsTheBytesOfAStatusLineOnlyOnceItShowsAFinalReply) {
  EXPECT_FALSE(look(0ms));
  EXPECT_FALSE(look(600ms, 5));
  EXPECT_TRUE(look(500ms, 5));
  line("HTTP/1.1 200 OK\r\n");
  EXPECT_FALSE(look(0ms));
  EXPECT_FALSE(look(900ms, 1));
  EXPECT_FALSE(look(900ms, 1));
}

TEST_F(StallClockTest, CountsBodyBytesOnlyOnceDecodedAndBytesSentAsTheyGo) {
  line("HTTP/1.1 200 OK\r\n");
  line("\r\n");
  ASSERT_TRUE(clock_.head_complete());
  // Compressed bytes that decode to nothing.
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(look(300ms, 5)) << i;
  EXPECT_TRUE(look(200ms));
  clock_.body_bytes(now_);
  EXPECT_FALSE(look(900ms));
  sent_ += 10;
  EXPECT_FALSE(look(900ms));
  EXPECT_TRUE(look(1100ms));
}

}  // namespace
}  // namespace brisvane_relay::http
