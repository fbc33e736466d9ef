// Where the running program lives, so that its data files are found whatever the current
// directory is.
#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>

namespace text::platform {

// The folder that holds the running executable (resolved, absolute). Throws
// std::runtime_error when the system does not say where that is (on Linux, /proc is not
// mounted): the working folder is never taken in its place, as whoever controls it would
// supply the program's data files.
std::filesystem::path program_dir();

#ifndef _WIN32
// program_dir() as read through `self_link`, the system's link to the running executable
// (/proc/self/exe): another link stands in for it in tests.
std::filesystem::path program_dir_through(const std::filesystem::path& self_link);
#endif

// The user's home folder, and the per-user application-data folder where the platform has one.
std::optional<std::filesystem::path> home_dir();
std::optional<std::filesystem::path> app_data_dir();

}  // namespace text::platform
