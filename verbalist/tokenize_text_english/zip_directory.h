// What a zip archive's end record says about its central directory, read before the zip
// library is given the archive: the library reads and keeps every entry of the directory, so
// an archive of a million tiny entries would cost hundreds of megabytes before any check.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace verbalist::zip {

// The number of entries that the end record of the archive `bytes` declares (the zip64 record's
// count where the archive has one), or nothing when no end record is found: the library then
// refuses the archive with its own reason.
std::optional<std::uint64_t> declared_entry_count(std::string_view bytes);

}  // namespace verbalist::zip
