// brisvane_relay: UTF-8 console, the arguments as UTF-8, and one call of run().
#include <iostream>

#include "brisvane_relay/program.h"
#include "text/platform/command_line.h"
#include "text/platform/console.h"

int main(int argc, char** argv) {
  text::platform::use_utf8_console();
  return brisvane_relay::run(text::platform::utf8_arguments(argc, argv), std::cout, std::cerr);
}
