// The mappings whose file is named when it shrinks under the run (mapped_file.h): kept by the
// POSIX mapping code, read by the signal handler.
#pragma once

#include <cstddef>
#include <filesystem>

namespace text::platform {

// Records the mapping of `size` bytes at `address` of the file at `path`; returns its place,
// or -1 when every place is taken (the mapping then goes unnamed).
int watch_mapping(const void* address, std::size_t size, const std::filesystem::path& path);

// Forgets the mapping at `place` (-1: none).
void unwatch_mapping(int place);

}  // namespace text::platform
