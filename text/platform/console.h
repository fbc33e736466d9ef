// Console output: the encoding of the standard streams and the platform's line separator.
#pragma once

#include <optional>
#include <ostream>
#include <string_view>

namespace text::platform {

// Makes standard output and standard error take UTF-8 bytes as they are (a no-op on POSIX).
void use_utf8_console();

// The platform's text-mode line separator: "\n" here, "\r\n" on Windows.
std::string_view line_separator();

// Writes `s` with every "\n" replaced by line_separator().
void write_with_line_separators(std::ostream& out, std::string_view s);

// The width of the terminal that standard output goes to; empty when it goes elsewhere.
std::optional<int> terminal_columns();

}  // namespace text::platform
