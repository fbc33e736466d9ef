// wordsplit: the arguments as UTF-8, the word counts from the folder beside the program, and
// one call of run().
#include <iostream>

#include "text/platform/command_line.h"
#include "text/platform/mapped_file.h"
#include "text/platform/program_dir.h"
#include "wordsplit/program.h"

int main(int argc, char** argv) {
  // A count file cut short under the run ends it with the exception line all failures give.
  text::platform::end_run_when_a_mapped_file_shrinks(/*to_standard_output=*/true,
                                                     wordsplit::kExceptionLine, 0);
  return wordsplit::run(
      text::platform::utf8_arguments(argc, argv),
      [] { return text::platform::program_dir() / "wordsegment"; }, std::cout, std::cerr);
}
