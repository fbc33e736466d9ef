// wordsplit's whole run on one arbitrary text, with a small set of word counts.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "wordsplit/program.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::ostringstream out;
  std::ostringstream err;
  // "--text=..." takes any value, one that begins with a hyphen included.
  wordsplit::run({"wordsplit", "--text=" + text}, WORDSPLIT_FUZZ_COUNTS, out, err);
  return 0;
}
