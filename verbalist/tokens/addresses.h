// Web and e-mail addresses as the tokenizer finds them in a line: the tokenizer keeps each
// whole through its rewrites, and the class choice reads a token that is one as an address.
#pragma once

#include <string_view>

#include "text/regex/regex.h"

namespace verbalist {

// A web address starts a word with "http://", "https://", "//" or "www."; the marks that
// close a sentence or a bracket after it are not its own («see www.example.com.», «<http://a>»).
// An e-mail address is a user name of letters, digits and . _ % + -, one "@" and a domain with
// a dot.
const text::Regex& address_pattern();

// Every address holds "@", "//" or "www.": a text without them needs no search.
bool may_hold_address(std::string_view s);

// Whether `token` is one address from its first character to its last but for the marks the
// dispatch cuts off its end: «frodo@debian.org», «www.example.com.», not «<a@b.org>».
bool is_whole_address(std::string_view token);

}  // namespace verbalist
