// verbalist: prints the spoken form of the English text given as its one argument.
#include <iostream>

#include "text/platform/command_line.h"
#include "text/platform/console.h"
#include "verbalist/program.h"

int main(int argc, char** argv) {
  text::platform::use_utf8_console();
  return verbalist::run(text::platform::utf8_arguments(argc, argv), std::cout, std::cerr);
}
