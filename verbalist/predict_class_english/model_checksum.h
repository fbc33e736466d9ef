// The checksum that the trainer writes beside a model and the predictor checks before the
// boosting library reads the file: the library trusts its input, and a model with a few bytes
// changed may crash it or send it into an endless loop.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "text/platform/mapped_file.h"

namespace verbalist {

// The model file at `model`, mapped and read whole, once its checksum file says it is intact.
// Throws std::runtime_error naming the file when it cannot be mapped (missing, unreadable, not
// a regular file, over 64 MiB: refused before it is read) or fails check_model_checksum.
text::platform::MappedFile map_checked_model(const std::filesystem::path& model);

// The checksum file of the model at `model`: the same name with ".sum" added
// (models/xgb_modelV3.sum).
std::filesystem::path checksum_path(const std::filesystem::path& model);

// The content of the checksum file of a model whose bytes are `model_bytes`: the 64-bit XXH3
// hash in 16 lower-case hexadecimal digits and a line break.
std::string checksum_line(std::string_view model_bytes);

// Throws std::runtime_error naming the model file when its checksum file is missing or
// unreadable, or does not hold the checksum of `model_bytes`: the digits in either case, alone
// or followed by two blanks and a file name, or in the checksum tool's line
// "XXH3 (FILE) = digits"; one line break may end it.
void check_model_checksum(const std::filesystem::path& model, std::string_view model_bytes);

}  // namespace verbalist
