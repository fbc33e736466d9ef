// The verbalist command line: one argument, the text to normalise; the spoken form on the
// output stream.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "verbalist/predict_class_english/predict_class.h"

namespace verbalist {

// Runs the program with `args` (the program name first) and returns the exit status: 0 after
// the result or the help text, 2 after a usage error, 1 after any other error, which is
// described on `err` while nothing is written to `out`.
int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// run with the tokens classified by `model`.
int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
        ClassModel& model);

}  // namespace verbalist
