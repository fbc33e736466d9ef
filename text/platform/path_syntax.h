// How the platform writes paths: which characters separate folders, whether a path may start
// with a drive letter, and how a list of folders in an environment variable is cut.
#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

namespace text::platform {

// The characters that end a folder in a path: "/" here, "/" and "\\" on Windows.
std::string_view path_separators();

// Whether a path may start with a drive ("C:"), as on Windows.
bool has_drive_letters();

// The folders listed in the environment variable `name` the way PATH lists them (":" between
// them here, ";" on Windows); an empty entry names no folder. Empty when it is not set.
std::vector<std::filesystem::path> folders_listed_in(const char* name);

// `listed` cut at every `separator`, without its empty entries: the parsing of
// folders_listed_in, on text of either width.
template <typename Char>
std::vector<std::filesystem::path> split_folder_list(std::basic_string_view<Char> listed,
                                                     Char separator) {
  std::vector<std::filesystem::path> folders;
  while (!listed.empty()) {
    const std::size_t cut = listed.find(separator);
    const auto folder = listed.substr(0, cut);
    if (!folder.empty()) folders.emplace_back(folder);
    if (cut == std::basic_string_view<Char>::npos) break;
    listed.remove_prefix(cut + 1);
  }
  return folders;
}

}  // namespace text::platform
