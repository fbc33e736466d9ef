// verbalist's whole run on one arbitrary text: command line, model, every verbaliser, output.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "verbalist/program.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::ostringstream out;
  std::ostringstream err;
  // "--" keeps a text that begins with a hyphen a text rather than an option.
  verbalist::run({"verbalist", "--", text}, out, err);
  return 0;
}
