// A file that shrinks while it is mapped takes the pages past its new end away, and the next
// read of one raises SIGBUS. The handler names the file whose mapping holds the faulting
// address, then ends the run as the program asked; a SIGBUS anywhere else keeps its default
// action. It calls only async-signal-safe functions on data written before it is installed.
#include <signal.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cstring>
#include <string>

#include "text/platform/mapped_file.h"
#include "text/platform/mapped_file_watch.h"

namespace text::platform {
namespace {

struct Watch {
  std::atomic<bool> taken{false};
  std::atomic<bool> live{false};
  const char* begin = nullptr;
  std::size_t size = 0;  // rounded up to whole pages, as the mapping is
  std::string path;
};

// A run maps a handful of files at once.
std::array<Watch, 32> watches;

struct Ending {
  int descriptor = STDERR_FILENO;
  std::string prefix;
  int status = 1;
};
Ending ending;

void write_all(int descriptor, const char* text, std::size_t size) {
  while (size > 0) {
    const ssize_t written = write(descriptor, text, size);
    if (written <= 0) return;
    text += written;
    size -= static_cast<std::size_t>(written);
  }
}

void on_bus_error(int, siginfo_t* info, void*) {
  const char* at = static_cast<const char*>(info->si_addr);
  for (const Watch& watch : watches) {
    if (!watch.live.load(std::memory_order_acquire)) continue;
    if (at < watch.begin || at >= watch.begin + watch.size) continue;
    constexpr char kMiddle[] = "the file ";
    constexpr char kEnd[] = " changed while it was being read\n";
    write_all(ending.descriptor, ending.prefix.data(), ending.prefix.size());
    write_all(ending.descriptor, kMiddle, sizeof kMiddle - 1);
    write_all(ending.descriptor, watch.path.data(), watch.path.size());
    write_all(ending.descriptor, kEnd, sizeof kEnd - 1);
    _exit(ending.status);
  }
  // No file of ours: the fault comes back once the handler returns, and kills as it would have.
  signal(SIGBUS, SIG_DFL);
}

}  // namespace

int watch_mapping(const void* address, std::size_t size, const std::filesystem::path& path) {
  const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  for (std::size_t place = 0; place < watches.size(); ++place) {
    Watch& watch = watches[place];
    if (watch.taken.exchange(true, std::memory_order_acquire)) continue;
    watch.begin = static_cast<const char*>(address);
    watch.size = (size + page - 1) / page * page;
    std::error_code ignored;
    const std::filesystem::path absolute = std::filesystem::absolute(path, ignored);
    watch.path = (absolute.empty() ? path : absolute).string();
    watch.live.store(true, std::memory_order_release);
    return static_cast<int>(place);
  }
  return -1;
}

void unwatch_mapping(int place) {
  if (place < 0) return;
  Watch& watch = watches[static_cast<std::size_t>(place)];
  watch.live.store(false, std::memory_order_release);
  watch.taken.store(false, std::memory_order_release);
}

void end_run_when_a_mapped_file_shrinks(bool to_standard_output, std::string_view prefix,
                                        int exit_status) {
  ending.descriptor = to_standard_output ? STDOUT_FILENO : STDERR_FILENO;
  ending.prefix = std::string(prefix);
  ending.status = exit_status;
  struct sigaction action {};
  action.sa_sigaction = on_bus_error;
  action.sa_flags = SA_SIGINFO;
  sigemptyset(&action.sa_mask);
  sigaction(SIGBUS, &action, nullptr);
}

}  // namespace text::platform
