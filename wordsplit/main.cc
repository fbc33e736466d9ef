// wordsplit: the arguments as UTF-8, the word counts from the folder beside the program, and
// one call of run().
#include <iostream>

#include "text/platform/command_line.h"
#include "text/platform/program_dir.h"
#include "wordsplit/program.h"

int main(int argc, char** argv) {
  return wordsplit::run(text::platform::utf8_arguments(argc, argv),
                        text::platform::program_dir() / "wordsegment", std::cout, std::cerr);
}
