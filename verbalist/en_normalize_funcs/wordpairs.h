// The spelling table of the plain verbaliser: 1,732 British forms, each with its American
// form, all in lower case, in a fixed order. Looked up by the exact British form only.
#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace verbalist {

struct WordPair {
  std::string_view british, american;
};

// The pairs in table order. A few forms end in a blank or a punctuation mark ("disc,"), and
// several British forms share one American form.
std::span<const WordPair> wordpairs();

// The American form of a British form («colour» -> «color»), or nothing: «color», «Colour»
// and «catalogue» have none.
std::optional<std::string_view> american_form(std::string_view british);

}  // namespace verbalist
