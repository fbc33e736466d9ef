// Where the running program lives, so that its data files are found whatever the current
// directory is.
#pragma once

#include <filesystem>
#include <optional>

namespace text::platform {

// The folder that holds the running executable (resolved, absolute).
std::filesystem::path program_dir();

// The user's home folder, and the per-user application-data folder where the platform has one.
std::optional<std::filesystem::path> home_dir();
std::optional<std::filesystem::path> app_data_dir();

}  // namespace text::platform
