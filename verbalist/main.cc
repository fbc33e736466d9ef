// verbalist: prints the spoken form of the English text given as its one argument.
#include <iostream>
#include <memory>

#include "text/platform/command_line.h"
#include "text/platform/console.h"
#include "text/platform/mapped_file.h"
#include "verbalist/predict_class_english/predict_class.h"
#include "verbalist/program.h"

int main(int argc, char** argv) {
  text::platform::use_utf8_console();
  text::platform::end_run_when_a_mapped_file_shrinks(/*to_standard_output=*/false, "Error: ", 1);
  // The class model is left for the end of the process to take back rather than destroyed:
  // freeing its 1,600 trees one by one takes longer than predicting a line with them.
  static verbalist::ClassModel* const model = std::make_unique<verbalist::ClassModel>().release();
  return verbalist::run(text::platform::utf8_arguments(argc, argv), std::cout, std::cerr, *model);
}
