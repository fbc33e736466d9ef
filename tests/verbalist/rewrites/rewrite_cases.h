// A table of (line, rewritten line) rows and the check that runs one rewrite over it; a
// failure names the row.
#pragma once

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <string_view>

struct RewriteCase {
  std::string_view line;
  std::string_view rewritten;
};

template <typename Rewrite>
void expect_rewrites(Rewrite rewrite, std::span<const RewriteCase> cases) {
  for (const RewriteCase& c : cases) {
    EXPECT_EQ(rewrite(c.line), c.rewritten) << "line: «" << c.line << "»";
  }
}
