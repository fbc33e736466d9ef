// The platform layer on Linux and other POSIX systems: arguments are already bytes, the
// streams take UTF-8 as it is, the running program is found through /proc/self/exe, libraries
// are opened with dlopen and files mapped with mmap.
#include <dlfcn.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <system_error>

#include "text/platform/command_line.h"
#include "text/platform/console.h"
#include "text/platform/mapped_file.h"
#include "text/platform/mapped_file_watch.h"
#include "text/platform/output_encoding.h"
#include "text/platform/path_syntax.h"
#include "text/platform/program_dir.h"
#include "text/platform/shared_library.h"

namespace text::platform {

std::vector<std::string> utf8_arguments(int argc, char** argv) {
  // Each string copies its argument's bytes as they are, with no check that they are valid UTF-8;
  // argv[0] stays at index 0.
  return std::vector<std::string>(argv, argv + argc);
}

std::filesystem::path program_dir_through(const std::filesystem::path& self_link) {
  std::error_code error;
  const std::filesystem::path exe = std::filesystem::read_symlink(self_link, error);
  // A relative target would be resolved against the working folder, so it is refused like a failed
  // read. On success /opt/tool/bin/run gives /opt/tool/bin.
  if (error || !exe.is_absolute()) {
    throw std::runtime_error("the program's folder could not be found: " + self_link.string() +
                             " cannot be read (" +
                             (error ? error.message() : "not an absolute path") +
                             "), and the program's files are looked for nowhere else");
  }
  return exe.parent_path();
}

std::filesystem::path program_dir() {
  return program_dir_through("/proc/self/exe");
}

// As Python's os.path.expanduser("~"): $HOME, else the password database.
std::optional<std::filesystem::path> home_dir() {
  // A HOME that is set but empty still counts as set and gives an empty path; only an unset one
  // leads to the password database.
  if (const char* home = std::getenv("HOME")) return std::filesystem::path(home);
  // getpwuid returns storage that a later call may overwrite, so pw_dir is copied into a path at
  // once.
  if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir) {
    return std::filesystem::path(entry->pw_dir);
  }
  return std::nullopt;
}

// No per-user application-data folder here.
std::optional<std::filesystem::path> app_data_dir() {
  return std::nullopt;
}

std::string_view path_separators() {
  return "/";
}

bool has_drive_letters() {
  return false;
}

std::vector<std::filesystem::path> folders_listed_in(const char* name) {
  const char* listed = std::getenv(name);
  if (!listed) return {};
  return split_folder_list(std::string_view(listed), ':');
}

void use_utf8_console() {}

std::string to_output_encoding(std::string_view utf8) {
  return std::string(utf8);
}

std::string_view line_separator() {
  return "\n";
}

std::optional<int> terminal_columns() {
  winsize size{};
  // The request fails when standard output is not a terminal, such as a pipe or a file, and the
  // caller then gets no width.
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0) return std::nullopt;
  return size.ws_col;
}

LibraryHandle open_library(const std::string& name) {
  // Bound lazily, as the libraries a program is linked with are.
  if (void* library = dlopen(name.c_str(), RTLD_LAZY)) return library;
  // dlerror clears the message it returns, so it is called once and the pointer kept: a second
  // call would give null.
  const char* reason = dlerror();
  throw std::runtime_error("cannot load the library " + name + ": " +
                           (reason ? reason : "unknown reason"));
}

void* library_symbol(LibraryHandle library, const char* symbol) {
  dlerror();
  if (void* address = dlsym(library, symbol)) return address;
  throw std::runtime_error(std::string("the library loaded lacks the function ") + symbol);
}

void set_environment_default(const char* name, const char* value) {
  // With overwrite at 0 a variable that exists is left alone, even when its value is empty.
  setenv(name, value, /*overwrite=*/0);
}

std::optional<MappedFile> MappedFile::open(const std::filesystem::path& path, Reading reading,
                                           std::error_code& error, std::uint64_t largest) {
  // `error` doubles as the outcome of the checks below, so a value left from an earlier call would
  // make a good file fail.
  error.clear();
  // Without O_NONBLOCK, opening a FIFO waits for a writer, for ever if none comes.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    error.assign(errno, std::generic_category());
    return std::nullopt;
  }
  struct stat status {};
  void* address = nullptr;
  // The checks use the descriptor, not the path, so they describe the very file that is mapped
  // even if the path is replaced meanwhile. Each failure only sets `error`, so that all of them
  // reach the one close below.
  if (fstat(fd, &status) != 0) {
    error.assign(errno, std::generic_category());
  } else if (S_ISDIR(status.st_mode)) {
    error = std::make_error_code(std::errc::is_a_directory);
  } else if (!S_ISREG(status.st_mode)) {
    error = not_a_regular_file();
  } else if (static_cast<std::uint64_t>(status.st_size) > largest) {
    // A file of exactly `largest` bytes is still accepted.
    error = std::make_error_code(std::errc::file_too_large);
  } else if (status.st_size > 0) {
    // mmap refuses a length of 0, so an empty file skips this branch and succeeds with a null
    // address and size 0.
    int flags = MAP_PRIVATE;
#ifdef MAP_POPULATE
    if (reading == Reading::whole) flags |= MAP_POPULATE;
#endif
    address = mmap(nullptr, static_cast<std::size_t>(status.st_size), PROT_READ, flags, fd, 0);
    // MAP_FAILED is not null, so it must become an error here, before the address is tested as a
    // pointer below.
    if (address == MAP_FAILED) error.assign(errno, std::generic_category());
  }
  close(fd);  // the mapping keeps the file
  if (error) return std::nullopt;
  const auto size = static_cast<std::size_t>(status.st_size);
  return MappedFile(address, size, address ? watch_mapping(address, size, path) : -1);
}

void MappedFile::unmap() {
  // The watch ends before the memory is released, since the system may give the same addresses to
  // another mapping straight after munmap.
  unwatch_mapping(watch_);
  watch_ = -1;
  if (address_) munmap(const_cast<void*>(address_), size_);
  // With the address null, a second call does not unmap again.
  address_ = nullptr;
  size_ = 0;
}

std::size_t find_bytes(std::string_view haystack, std::string_view needle) {
  // Lengths are passed explicitly, so NUL bytes in either view are ordinary data. The pointer
  // found becomes an offset: "ca" in "abcabc" gives 2.
  const void* at = memmem(haystack.data(), haystack.size(), needle.data(), needle.size());
  return at ? static_cast<std::size_t>(static_cast<const char*>(at) - haystack.data())
            : std::string_view::npos;
}

}  // namespace text::platform
