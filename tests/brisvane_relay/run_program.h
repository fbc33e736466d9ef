// Runs a program as a child process and collects its exit status and both output streams.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace relay_test {

struct ProgramRun {
  int status = -1;  // the exit status; -1 when the program did not exit normally
  std::string out;
  std::string err;
};

// Runs `program` with `args` (the program name is added) in this process's environment, minus
// proxy settings, with `environment` added or replacing.
ProgramRun run_program(const std::string& program, const std::vector<std::string>& args,
                       const std::map<std::string, std::string>& environment);

}  // namespace relay_test
