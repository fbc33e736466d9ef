// The platform layer on Linux and other POSIX systems: arguments are already bytes, the
// streams take UTF-8 as it is, and the running program is found through /proc/self/exe.
#include <pwd.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

#include "text/platform/command_line.h"
#include "text/platform/console.h"
#include "text/platform/program_dir.h"

namespace text::platform {

std::vector<std::string> utf8_arguments(int argc, char** argv) {
  return std::vector<std::string>(argv, argv + argc);
}

std::filesystem::path program_dir() {
  std::error_code error;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) return exe.parent_path();
  return std::filesystem::current_path();
}

// As Python's os.path.expanduser("~"): $HOME, else the password database.
std::optional<std::filesystem::path> home_dir() {
  if (const char* home = std::getenv("HOME")) return std::filesystem::path(home);
  if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir) {
    return std::filesystem::path(entry->pw_dir);
  }
  return std::nullopt;
}

// No per-user application-data folder here.
std::optional<std::filesystem::path> app_data_dir() {
  return std::nullopt;
}

void use_utf8_console() {}

std::string_view line_separator() {
  return "\n";
}

std::optional<int> terminal_columns() {
  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0) return std::nullopt;
  return size.ws_col;
}

}  // namespace text::platform
