// Starting the program under test with posix_spawn, its two streams read through pipes.
#include "run_program.h"

#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <set>
#include <stdexcept>

// Spawns a child whose stdout and stderr feed two pipes, drains both in one poll loop, then reaps
// the child and turns its wait status into a number. The argument and environment strings are
// built first, because posix_spawn takes null-terminated arrays of pointers into them. After the
// spawn the order matters: the parent closes its write ends, reads until both streams end, and
// only then waits for the child.
extern char** environ;

namespace relay_test {
namespace {

struct Pipe {
  Pipe() {
    if (pipe(fds) != 0) throw std::runtime_error("pipe");
  }
  ~Pipe() {
    for (int fd : fds) {
      if (fd >= 0) close(fd);
    }
  }
  // The -1 keeps the destructor from closing the same number again, which might by then belong to
  // another descriptor.
  void close_end(int i) {
    close(fds[i]);
    fds[i] = -1;
  }
  int fds[2];
};

std::vector<std::string> child_environment(const std::map<std::string, std::string>& added) {
  static const std::set<std::string> kDropped = {"http_proxy",  "HTTP_PROXY", "https_proxy",
                                                 "HTTPS_PROXY", "all_proxy",  "ALL_PROXY"};
  std::vector<std::string> env;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string item = *entry;
    const std::string name = item.substr(0, item.find('='));
    // A variable named in `added` is left out here, so it appears once in the result, with its new
    // value.
    if (!kDropped.contains(name) && !added.contains(name)) env.push_back(item);
  }
  for (const auto& [name, value] : added) env.push_back(name + "=" + value);
  return env;
}

// The pointers borrow the strings' buffers, so `strings` must outlive the result and stay
// unchanged. The final null ends the array for posix_spawn.
std::vector<char*> pointers(std::vector<std::string>& strings) {
  std::vector<char*> out;
  for (auto& s : strings) out.push_back(s.data());
  out.push_back(nullptr);
  return out;
}

}  // namespace

ProgramRun run_program(const std::string& program, const std::vector<std::string>& args,
                       const std::map<std::string, std::string>& environment) {
  Pipe out, err;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out.fds[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, err.fds[1], STDERR_FILENO);
  posix_spawn_file_actions_addclose(&actions, out.fds[0]);
  posix_spawn_file_actions_addclose(&actions, err.fds[0]);

  std::vector<std::string> argv_strings = {program};
  argv_strings.insert(argv_strings.end(), args.begin(), args.end());
  auto env_strings = child_environment(environment);
  auto argv = pointers(argv_strings);
  auto envp = pointers(env_strings);
  pid_t pid = 0;
  const int spawned =
      posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) throw std::runtime_error("cannot start " + program + ": " + strerror(spawned));
  // While the parent still holds a write end, read cannot report end of file and the loop below
  // would not finish.
  out.close_end(1);
  err.close_end(1);

  ProgramRun run;
  pollfd streams[2] = {{out.fds[0], POLLIN, 0}, {err.fds[0], POLLIN, 0}};
  std::string* targets[2] = {&run.out, &run.err};
  int open_streams = 2;
  // Both pipes are watched together: a child blocked on a full stderr pipe would never end stdout
  // if that were read to its end first.
  while (open_streams > 0) {
    if (poll(streams, 2, -1) < 0) break;
    for (int i = 0; i < 2; ++i) {
      if (streams[i].fd < 0 || streams[i].revents == 0) continue;
      char buffer[4096];
      const ssize_t n = read(streams[i].fd, buffer, sizeof buffer);
      if (n > 0) {
        targets[i]->append(buffer, static_cast<std::size_t>(n));
      } else {
        // poll ignores negative descriptors, so a finished stream drops out while the indexes stay
        // put. The Pipe still owns the descriptor and closes it.
        streams[i].fd = -1;
        --open_streams;
      }
    }
  }
  int wait_status = 0;
  waitpid(pid, &wait_status, 0);
  // An exit with code 3 gives 3; a child ended by a signal gives -1.
  run.status = WIFEXITED(wait_status) ? WEXITSTATUS(wait_status) : -1;
  return run;
}

}  // namespace relay_test
