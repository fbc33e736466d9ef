// The ADDRESS verbaliser: a prefix of letters, a number and maybe a direction («I-95»,
// «M25», «I 5 N») read aloud («i ninety five», «m twenty five», «i five north»). Each token
// is cleaned of points and commas, its hyphens become blanks, and it is cut into runs of
// ASCII letters and of digits; the first run is read as a spoken prefix and the rule chain
// reads the rest. Tested by tests/verbalist/address/address_test.cc.
#include <string>
#include <vector>

#include "text/errors.h"
#include "text/unicode/pystr.h"
#include "verbalist/en_normalize_funcs/address/address.h"
#include "verbalist/en_normalize_funcs/address/readings.h"
#include "verbalist/en_normalize_funcs/address/rule_chain.h"
#include "verbalist/en_normalize_funcs/reading_guard.h"
#include "verbalist/en_normalize_funcs/verbalisers.h"
#include "verbalist/tokens/ascii_chars.h"

namespace verbalist {
namespace address {
namespace {

// Points and commas go, hyphens become blanks: «I-95 N.» -> «I 95 N».
std::string cleaned(const std::string& token) {
  std::string out;
  for (const char c : token) {
    if (c == '.' || c == ',') continue;
    out += c == '-' ? ' ' : c;
  }
  return out;
}

// The runs of ASCII letters and of ASCII digits, left to right; anything else only
// separates them.
std::vector<std::string> segments(const std::string& token) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < token.size();) {
    const bool letters = is_ascii_letter(token[i]);
    if (!letters && !is_ascii_digit(token[i])) {
      ++i;
      continue;
    }
    std::size_t end = i + 1;
    while (end < token.size() &&
           (letters ? is_ascii_letter(token[end]) : is_ascii_digit(token[end])))
      ++end;
    out.push_back(token.substr(i, end - i));
    i = end;
  }
  return out;
}

// Reads one token and leaves its cleaned form in its place.
Entry read_address(std::string& token) {
  token = cleaned(token);
  const std::size_t blanks = text::count(token, " ");
  std::vector<std::string> seg = segments(token);
  if (seg.empty()) throw text::IndexError("list index out of range");
  seg[0] = prefix_reading(seg[0]);
  return Entry::Text(and_removal(prefix_rule(rule_chain(seg, blanks), seg)));
}

}  // namespace

Entries read_in_place(TokenList& tokens) {
  // A missing segment is one more way of not reading a token, beside the value and type
  // errors that every verbaliser turns into the failure value.
  return read_each(tokens, Entry::Zero(), [](std::string& token) {
    try {
      return read_address(token);
    } catch (const text::IndexError&) {
      return Entry::Failure();
    }
  });
}

}  // namespace address

namespace verbalisers {

Entries address(TokenList tokens) {
  return address::read_in_place(tokens);
}

}  // namespace verbalisers
}  // namespace verbalist
