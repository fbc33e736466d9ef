// Python is run through the shell with files for stdin and stdout, which works the same on
// every platform the tests build on.
#include "tests/text/unicode/python_oracle.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>

namespace text_test {
namespace {

// Builds a name only and creates no file. The tag is drawn once per process and the counter rises
// with each call, so the input and output files of one run get different names too.
std::filesystem::path scratch_file(std::string_view suffix) {
  // Test processes may run side by side: a random tag keeps their files apart.
  static const unsigned tag = std::random_device{}();
  static std::atomic<int> counter = 0;
  return std::filesystem::path(testing::TempDir()) /
         ("oracle_" + std::to_string(tag) + "_" + std::to_string(counter++) + std::string(suffix));
}

}  // namespace

std::optional<std::vector<std::string>> run_python(const std::string& script,
                                                   const std::vector<std::string>& input_lines) {
  const std::filesystem::path python = ETT_PYTHON;
  if (!std::filesystem::exists(python)) {
    // A skip counts as a pass, so a CI run without its oracle would pass unchecked.
    const char* ci = std::getenv("CI");
    if (ci != nullptr && std::string_view(ci) == "true")
      ADD_FAILURE() << "no Python at " << python << " to compare with, and CI=true";
    return std::nullopt;
  }
  const auto in_path = scratch_file(".in");
  const auto out_path = scratch_file(".out");
  {
    std::ofstream in(in_path, std::ios::binary);
    for (const auto& line : input_lines) in << line << '\n';
  }
  auto quoted = [](const std::string& s) { return std::string(1, '"').append(s).append(1, '"'); };
  const std::string command = quoted(python.string()) + " " + quoted(script) + " < " +
                              quoted(in_path.string()) + " > " + quoted(out_path.string());
  const int status = std::system(command.c_str());
  std::vector<std::string> answers;
  std::ifstream out(out_path, std::ios::binary);
  for (std::string line; std::getline(out, line);) answers.push_back(line);
  std::filesystem::remove(in_path);
  std::filesystem::remove(out_path);
  if (status != 0) ADD_FAILURE() << "the oracle failed: " << command;
  return answers;
}

std::string to_hex(std::string_view bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  // Taking each byte as unsigned keeps the table index within 0 to 15: 0xe9 gives 14 and 9, hence
  // "e9".
  for (unsigned char b : bytes) {
    hex += kDigits[b >> 4];
    hex += kDigits[b & 15];
  }
  return hex;
}

std::string from_hex(std::string_view hex) {
  // Setting bit 0x20 folds capitals to small letters, so 'A' and 'a' both give 10. The input must
  // be hex digits, as nothing is checked here.
  auto nibble = [](char c) { return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10; };
  std::string bytes;
  // Testing i + 1 drops an odd last digit and handles an empty string without wrapping below zero.
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
    bytes += static_cast<char>(nibble(hex[i]) * 16 + nibble(hex[i + 1]));
  }
  return bytes;
}

}  // namespace text_test
