// Which client errors the relay turns into "rate limit".
#include <gtest/gtest.h>

#include "brisvane_relay/http/http_errors.h"
#include "brisvane_relay/program.h"

namespace brisvane_relay {
namespace {

// Checks that IGNORED_EXCEPTIONS::matches accepts two service exception types and types derived
// from them but refuses other errors, then that service exceptions build their what() text from a
// numeric code. The two local structs add nothing but a constructor, so a match on them has to
// come through their base class.
struct DerivedFromDeepl : services::DeeplTranslateException {
  DerivedFromDeepl() : DeeplTranslateException("DerivedFromDeepl", 1042911) {}
};
struct DerivedFromUnsupportedMethod : services::UnsupportedMethod {
  DerivedFromUnsupportedMethod() : UnsupportedMethod("DerivedFromUnsupportedMethod", "x") {}
};

TEST(IgnoredExceptions, MatchTheTwoKindsAndTheirDescendantsOnly) {
  EXPECT_TRUE(IGNORED_EXCEPTIONS::matches(services::UnsupportedMethod("no speech")));
  EXPECT_TRUE(IGNORED_EXCEPTIONS::matches(services::DeeplTranslateException(1042911)));
  EXPECT_TRUE(IGNORED_EXCEPTIONS::matches(DerivedFromDeepl()));
  EXPECT_TRUE(IGNORED_EXCEPTIONS::matches(DerivedFromUnsupportedMethod()));

  // These are refused although one carries a numeric code and another the text "429": the type of
  // the exception decides.
  EXPECT_FALSE(IGNORED_EXCEPTIONS::matches(services::YandexTranslateException(405)));
  EXPECT_FALSE(IGNORED_EXCEPTIONS::matches(services::RequestStatusError("429")));
  EXPECT_FALSE(IGNORED_EXCEPTIONS::matches(http::JSONDecodeError("not JSON")));
  EXPECT_FALSE(IGNORED_EXCEPTIONS::matches(text::KeyError("'result'")));
}

TEST(IgnoredExceptions, ServiceErrorsReadAsCodeAndMessage) {
  EXPECT_STREQ(services::DeeplTranslateException(1042911).what(), "1042911 | Too many requests.");
  // Code 7 has no message of its own here, so the fallback text repeats the number after the usual
  // "7 | " prefix.
  EXPECT_STREQ(services::DeeplTranslateException(7).what(), "7 | Unknown error. Error code: 7");
  EXPECT_EQ(services::DeeplTranslateException(1042912).status_code(), 1042912);
  EXPECT_STREQ(services::YandexTranslateException(413).what(), "413 | ERR_TEXT_TOO_LONG");
}

}  // namespace
}  // namespace brisvane_relay
