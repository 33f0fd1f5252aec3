/*
 * Runs a program as a child process with its standard output and error piped back. Both are read
 * until they close or a time limit passes, then the child is reaped and its exit code is returned
 * with what it printed.
 */
#include "tests/support/program_runner.hpp"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <stdexcept>

namespace kovel::support {

program_result run_program(const std::string& program, const std::vector<std::string>& arguments,
                           const std::string& folder, std::chrono::seconds limit) {
  int out[2] = {-1, -1};
  int err[2] = {-1, -1};
  // Close-on-exec keeps the pipe ends out of the executed program. The copies dup2 puts on 1 and 2
  // lack the flag, so they stay open.
  if (::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
  // The argument vector is built before fork, so the child only hands execv memory the parent
  // already made.
  std::vector<std::string> words{program};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  const pid_t pid = ::fork();
  if (pid == 0) {
    // Only async-signal-safe calls between fork and exec.
    const int input = ::open("/dev/null", O_RDONLY);
    // Exit status 127 from the child means its setup or exec failed, not the program itself.
    if (input < 0 || ::dup2(input, 0) < 0 || ::dup2(out[1], 1) < 0 || ::dup2(err[1], 2) < 0) ::_exit(127);
    if (!folder.empty() && ::chdir(folder.c_str()) != 0) ::_exit(127);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  ::close(out[1]);
  ::close(err[1]);
  // The parent has just closed its write ends, which is what lets the reads below see end of file
  // once the child exits.
  if (pid < 0) {
    ::close(out[0]);
    ::close(err[0]);
    throw std::runtime_error("fork failed");
  }

  // Both streams are read as they come, so a program that prints much never waits on a full pipe.
  program_result result;
  std::array<pollfd, 2> streams{pollfd{out[0], POLLIN, 0}, pollfd{err[0], POLLIN, 0}};
  std::array<std::string*, 2> texts{&result.out, &result.err};
  const auto deadline = std::chrono::steady_clock::now() + limit;
  bool killed = false;
  // A stream that reached end of file gets fd -1, which poll skips; the loop ends when both have.
  while (streams[0].fd >= 0 || streams[1].fd >= 0) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    // The remaining time is cut to whole milliseconds, so less than one millisecond counts as
    // spent and the child is killed.
    if (left.count() <= 0) {
      ::kill(pid, SIGKILL);
      killed = true;
      break;
    }
    // A failed poll, as when a signal interrupts it, retries with the time left.
    if (::poll(streams.data(), streams.size(), static_cast<int>(left.count())) < 0) continue;
    for (std::size_t i = 0; i < streams.size(); ++i) {
      if (streams[i].fd < 0 || streams[i].revents == 0) continue;
      std::array<char, 4096> buffer;
      const ssize_t count = ::read(streams[i].fd, buffer.data(), buffer.size());
      if (count > 0) {
        texts[i]->append(buffer.data(), static_cast<std::size_t>(count));
      } else if (count < 0 && errno == EINTR) {
        continue;
      } else {
        ::close(streams[i].fd);
        streams[i].fd = -1;
      }
    }
  }
  for (const pollfd& stream : streams)
    if (stream.fd >= 0) ::close(stream.fd);
  int raw = 0;
  ::waitpid(pid, &raw, 0);
  // An exit code of 3 gives 3; a kill here or death by any signal gives -1.
  result.status = !killed && WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return result;
}

}  // namespace kovel::support
