// Web and e-mail addresses pass the tokenizer's rewrites whole and stay one token; their
// neighbours and every line without one are rewritten as before.
#include <gtest/gtest.h>

#include <string_view>

#include "text/unicode/pystr.h"
#include "verbalist/tokenize_text_english/tokenize.h"

namespace verbalist {
namespace {

struct LineCase {
  std::string_view line;
  std::string_view tokens;  // joined with "|"
};

void expect_tokens(std::initializer_list<LineCase> cases) {
  for (const LineCase& c : cases) {
    EXPECT_EQ(text::join(tokenize(c.line), "|"), c.tokens) << "line: «" << c.line << "»";
  }
}

TEST(Tokenize, KeepsWebAndMailAddressesWhole) {
  expect_tokens({
      {"Visit http://example.com/a-b now.", "Visit|http://example.com/a-b|now."},
      {"Mail info@example.org now.", "Mail|info@example.org|now."},
      {"See www.example.com/page today.", "See|www.example.com/page|today."},
      {"see www.example.com.", "see|www.example.com."},  // the dispatch cuts the full stop
      {"get //cdn.example.com/x:y--z.js", "get|//cdn.example.com/x:y--z.js"},
      {"a https://x.org/?q=5-10&r=(1)&s b", "a|https://x.org/?q=5-10&r=(1)&s|b"},
      {"to first.last+tag_1@mail.example.co.uk", "to|first.last+tag_1@mail.example.co.uk"},
      {"www.a.com and www.a.com or www.b.com", "www.a.com|and|www.a.com|or|www.b.com"},
      // Digits in an address do not cut it, and no date group takes it.
      {"Visit http://example.com/page2 now.", "Visit|http://example.com/page2|now."},
      {"May www.may5.com", "May|www.may5.com"},
      {"$ http://x/5", "$|http://x/5"},  // nor a money group
  });
}

TEST(Tokenize, RewritesTheNeighboursOfAnAddressAsBesideAnyWord) {
  expect_tokens({
      {"ages 5-10 see www.a-b.com/x_y, well-known",
       "ages|5|to|10|see|www.a-b.com/x_y,|well,|known"},
      {"see (https://x.org/a-b) now", "see,|https://x.org/a-b,|now"},  // the bracket is no part
      {"mailto:info@example.org;thanks", "mailto,|info@example.org,|thanks"},
      {"Site: http://a.com!!", "Site,|http://a.com!"},
      {"abc123 www.x.com", "abc|123|www.x.com"},
  });
}

// The angle brackets around an address are marks of their own, so that the address is read
// as it is written elsewhere.
TEST(Tokenize, CutsAngleBracketsOffAnAddress) {
  expect_tokens({
      {"Mail <toddy@debian.org> now.", "Mail|<|toddy@debian.org|>|now."},
      {"Todd <toddy@debian.org>, Ann", "Todd|<|toddy@debian.org|>,|Ann"},
      {"See <http://example.com/a-b>.", "See|<|http://example.com/a-b|>."},
      {"<www.x.org>", "<|www.x.org|>"},
      // Only a pair around the whole address is cut.
      {"to <a@b.org", "to|<a@b.org"},
      {"to a@b.org>", "to|a@b.org>"},
      {"x<a@b.org>", "x<a@b.org>"},
      // A link in brackets: its text and its address apart.
      {"See [Autoconf](https://www.gnu.org/x/) now.",
       "See|[Autoconf]|https://www.gnu.org/x/,|now."},
      {"[a b](http://x.org)", "[a|b]|http://x.org,"},
      {"[a]b http://x.org", "[a]b|http://x.org"},
  });
}

TEST(Tokenize, RewritesWhatIsNoAddressAsBefore) {
  expect_tokens({
      {"ages 5-10 years", "ages|5|to|10|years"},
      {"well-known", "well,|known"},
      {"see (page 5) now", "see,|page|5,|now"},
      {"x//y and/or z", "x|y|and|or|z"},  // "//" inside a word starts no address
      {"http: www", "http,|www"},         // a prefix with nothing after it
      {"a@b and @c.d", "a@b|and|@c.d"},   // no domain with a dot, no user name
      {"a@b.c@d.e-f", "a@b.c@d.e,|f"},    // two "@"
      // A line that holds the letters the addresses are set aside as is rewritten as it stands.
      {"ꀀ http://a.com/b-c", "ꀀ|http,|a.com|b,|c"},
  });
}

}  // namespace
}  // namespace verbalist
