// Reading the text of a verbaliser entry, with the error Python gives for a non-text.
#include "verbalist/tokens/entry.h"

#include "text/errors.h"

namespace verbalist {

const std::string& text_of(const Entry& entry) {
  switch (entry.kind) {
    case Entry::Kind::kText:
      return entry.text;
    case Entry::Kind::kZero:
      throw text::TypeError("sequence item 0: expected str instance, int found");
    case Entry::Kind::kNone:
      break;
  }
  throw text::TypeError("sequence item 0: expected str instance, NoneType found");
}

}  // namespace verbalist
