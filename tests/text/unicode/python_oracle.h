// Runs Python as the reference for differential tests: a script reads one case a line on stdin
// and answers one line per case. Cases and answers travel hex-encoded, so any text survives.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace text_test {

// The answer lines of `script` for `input_lines`, or nothing when Python cannot be run (the
// caller skips its test then; with CI=true in the environment that is a test failure too). A
// script that fails (num2words missing, say) adds a test failure.
std::optional<std::vector<std::string>> run_python(const std::string& script,
                                                   const std::vector<std::string>& input_lines);

std::string to_hex(std::string_view bytes);
std::string from_hex(std::string_view hex);

}  // namespace text_test
