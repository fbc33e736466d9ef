// The platform layer on Windows: the wide command line converted to UTF-8, the console switched
// to UTF-8 with the streams in binary mode (line breaks are translated where a program asks,
// see write_with_line_separators), the program found through GetModuleFileNameW, and libraries
// opened with LoadLibraryA, files mapped with MapViewOfFile and output in the ANSI code page.
#define NOMINMAX
#include <windows.h>
// After windows.h, which they need:
#include <fcntl.h>
#include <io.h>
#include <shellapi.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <stdexcept>

#include "text/errors.h"
#include "text/platform/command_line.h"
#include "text/platform/console.h"
#include "text/platform/mapped_file.h"
#include "text/platform/output_encoding.h"
#include "text/platform/path_syntax.h"
#include "text/platform/program_dir.h"
#include "text/platform/shared_library.h"
#include "text/unicode/utf8.h"

namespace text::platform {
namespace {

// Converts in two passes: the first call, given no output buffer, only returns the byte count, and
// the second fills a string of that size. The length is passed explicitly, so no terminator is
// counted. A lone "é" is one wide unit and gives a size of 2.
std::string to_utf8(std::wstring_view wide) {
  // WideCharToMultiByte reports an input length of 0 as an error, so empty text is answered here.
  if (wide.empty()) return {};
  const int size = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()),
                                       nullptr, 0, nullptr, nullptr);
  std::string result(size, '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), result.data(), size,
                      nullptr, nullptr);
  return result;
}

// A variable that is set but empty counts as unset, so callers go on to their next choice.
std::optional<std::filesystem::path> environment_path(const wchar_t* name) {
  const wchar_t* value = _wgetenv(name);
  if (!value || !*value) return std::nullopt;
  return std::filesystem::path(value);
}

}  // namespace

// The narrow argv holds the arguments in the ANSI code page, which loses what it cannot
// represent, so the wide command line is split again instead.
std::vector<std::string> utf8_arguments(int argc, char** argv) {
  int count = 0;
  // CommandLineToArgvW returns the pointer array and its strings as one block, which a single
  // LocalFree releases. The arguments are therefore copied out before `wide` goes out of scope.
  const std::unique_ptr<LPWSTR, decltype(&LocalFree)> wide(
      CommandLineToArgvW(GetCommandLineW(), &count), &LocalFree);
  if (!wide) return std::vector<std::string>(argv, argv + argc);
  std::vector<std::string> arguments;
  for (int i = 0; i < count; ++i) arguments.push_back(to_utf8(wide.get()[i]));
  return arguments;
}

std::filesystem::path program_dir() {
  std::wstring buffer(MAX_PATH, L'\0');
  while (true) {
    const DWORD length =
        GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
    if (length == 0) {
      throw std::runtime_error(
          "the program's folder could not be found: GetModuleFileNameW failed, and the "
          "program's files are looked for nowhere else");
    }
    if (length < buffer.size()) {
      buffer.resize(length);
      break;
    }
    buffer.resize(buffer.size() * 2);
  }
  return std::filesystem::path(buffer).parent_path();
}

// As Python's os.path.expanduser("~"): %USERPROFILE%, else %HOMEDRIVE%%HOMEPATH%.
std::optional<std::filesystem::path> home_dir() {
  if (auto profile = environment_path(L"USERPROFILE")) return profile;
  const auto home_path = environment_path(L"HOMEPATH");
  if (!home_path) return std::nullopt;
  const auto drive = environment_path(L"HOMEDRIVE");
  // Joined as plain text: "C:" and "\Users\me" give "C:\Users\me". Without a drive, the path stays
  // relative to the current drive.
  return drive ? std::filesystem::path(drive->native() + home_path->native()) : *home_path;
}

std::optional<std::filesystem::path> app_data_dir() {
  return environment_path(L"APPDATA");
}

std::string_view path_separators() {
  return "/\\";
}

bool has_drive_letters() {
  return true;
}

// Read wide, so that a folder outside the ANSI code page keeps its name.
std::vector<std::filesystem::path> folders_listed_in(const char* name) {
  const std::wstring wide_name(name, name + std::strlen(name));
  const wchar_t* listed = _wgetenv(wide_name.c_str());
  if (!listed) return {};
  return split_folder_list(std::wstring_view(listed), L';');
}

void use_utf8_console() {
  SetConsoleOutputCP(CP_UTF8);
  // Flushed before the mode changes, so that text already buffered still goes out under the old
  // mode.
  std::fflush(stdout);
  std::fflush(stderr);
  // In text mode the runtime would expand "\n" again, turning the "\r\n" of
  // write_with_line_separators into "\r\r\n".
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
}

std::string_view line_separator() {
  return "\r\n";
}

// Character by character, so that the error names the first one the code page lacks.
std::string to_output_encoding(std::string_view utf8) {
  const std::u32string chars = text::decode_utf8(utf8);
  std::string out;
  for (std::size_t i = 0; i < chars.size(); ++i) {
    std::wstring one;
    const char32_t c = chars[i];
    if (c < 0x10000) {
      one += static_cast<wchar_t>(c);
    } else {
      one += static_cast<wchar_t>(0xD800 + ((c - 0x10000) >> 10));
      one += static_cast<wchar_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
    }
    char buffer[16];
    BOOL lost = FALSE;
    const int n =
        WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, one.data(), static_cast<int>(one.size()),
                            buffer, sizeof buffer, nullptr, &lost);
    if (n <= 0 || lost) {
      char code[16];
      std::snprintf(code, sizeof code, c < 0x10000 ? "\\u%04x" : "\\U%08x",
                    static_cast<unsigned>(c));
      throw text::ValueError("'mbcs' codec can't encode character '" + std::string(code) +
                             "' in position " + std::to_string(i) + ": invalid character");
    }
    out.append(buffer, static_cast<std::size_t>(n));
  }
  return out;
}

std::optional<int> terminal_columns() {
  CONSOLE_SCREEN_BUFFER_INFO info;
  // The call fails when standard output is a file or a pipe, which gives the empty result.
  if (!GetConsoleScreenBufferInfo(GetStdHandle(STD_OUTPUT_HANDLE), &info)) return std::nullopt;
  // Both edges are inclusive, hence the + 1: Left 0 and Right 119 make 120 columns.
  return info.srWindow.Right - info.srWindow.Left + 1;
}

LibraryHandle open_library(const std::string& name) {
  if (HMODULE library = LoadLibraryA(name.c_str())) return library;
  throw std::runtime_error("cannot load the library " + name + ": Windows error " +
                           std::to_string(GetLastError()));
}

void* library_symbol(LibraryHandle library, const char* symbol) {
  if (FARPROC address = GetProcAddress(static_cast<HMODULE>(library), symbol)) {
    return reinterpret_cast<void*>(address);
  }
  throw std::runtime_error(std::string("the library loaded lacks the function ") + symbol);
}

void set_environment_default(const char* name, const char* value) {
  std::size_t length = 0;
  // With no buffer, getenv_s only reports the size needed, terminator included: "abc" gives 4, and
  // 0 means the variable does not exist.
  getenv_s(&length, nullptr, 0, name);
  if (length == 0) _putenv_s(name, value);
}

std::optional<MappedFile> MappedFile::open(const std::filesystem::path& path, Reading,
                                           std::error_code& error, std::uint64_t largest) {
  error.clear();
  auto fail = [&error](DWORD code) -> std::optional<MappedFile> {
    error.assign(static_cast<int>(code), std::system_category());
    return std::nullopt;
  };
  const DWORD attributes = GetFileAttributesW(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return fail(GetLastError());
  if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
    error = std::make_error_code(std::errc::is_a_directory);
    return std::nullopt;
  }
  const HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return fail(GetLastError());
  // A pipe or a device is refused before it is read: reading one may wait for ever.
  if (GetFileType(file) != FILE_TYPE_DISK) {
    CloseHandle(file);
    error = not_a_regular_file();
    return std::nullopt;
  }
  LARGE_INTEGER size{};
  const void* address = nullptr;
  DWORD failure = 0;
  if (!GetFileSizeEx(file, &size)) failure = GetLastError();
  if (failure == 0 && static_cast<std::uint64_t>(size.QuadPart) > largest) {
    CloseHandle(file);
    error = std::make_error_code(std::errc::file_too_large);
    return std::nullopt;
  }
  if (failure == 0 && size.QuadPart > 0) {
    const HANDLE mapping = CreateFileMappingW(file, nullptr, PAGE_READONLY, 0, 0, nullptr);
    if (mapping == nullptr) {
      failure = GetLastError();
    } else {
      address = MapViewOfFile(mapping, FILE_MAP_READ, 0, 0, 0);
      if (address == nullptr) failure = GetLastError();
      CloseHandle(mapping);  // the view keeps the mapping
    }
  }
  CloseHandle(file);
  if (failure != 0) return fail(failure);
  return MappedFile(address, static_cast<std::size_t>(size.QuadPart), -1);
}

// A file with a mapped view cannot be cut short here: its writers are refused instead.
void end_run_when_a_mapped_file_shrinks(bool, std::string_view, int) {}

void MappedFile::unmap() {
  // The address is null for an empty file and after a move, when there is no view to release.
  if (address_) UnmapViewOfFile(address_);
  address_ = nullptr;
  size_ = 0;
}

std::size_t find_bytes(std::string_view haystack, std::string_view needle) {
  const auto at = std::search(haystack.begin(), haystack.end(),
                              std::boyer_moore_horspool_searcher(needle.begin(), needle.end()));
  // An empty needle is found at 0, even in an empty haystack, where begin and end coincide and
  // `at` alone would look like a miss.
  return at == haystack.end() && !needle.empty() ? std::string_view::npos
                                                 : static_cast<std::size_t>(at - haystack.begin());
}

}  // namespace text::platform
