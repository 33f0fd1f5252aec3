/*
 * Starts an Xvfb server as a child process and makes its display this process's DISPLAY. The
 * constructor forks. The child sends its standard streams to /dev/null and execs Xvfb, which is
 * told to write its display number to a pipe. The parent blocks reading that pipe until the number
 * arrives or the pipe closes empty. The destructor terminates and reaps the server and unsets
 * DISPLAY.
 */
#include "tests/viewer/support/virtual_display.hpp"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace zinta::testing {

namespace {

// Xvfb writes its display number and a newline to this pipe once it accepts connections.
std::string read_display_number(int fd) {
  std::string number;
  char c = 0;
  while (true) {
    const ssize_t n = read(fd, &c, 1);
    if (n < 0 && errno == EINTR) continue;
    // End of file means the child exited or exec failed without writing, so the digits read so far
    // are returned, or nothing if none came.
    if (n <= 0 || c == '\n') break;
    number += c;
  }
  return number;
}

}  // namespace

virtual_display::virtual_display(const std::string& screen) {
  int ready[2];
  if (pipe(ready) != 0) throw std::runtime_error("pipe failed");
  // Everything the child needs is prepared here: between fork and exec it may only make system calls.
  const std::string fd_text = std::to_string(ready[1]);
  const pid_t parent = getpid();
  server_ = fork();
  if (server_ < 0) {
    close(ready[0]);
    close(ready[1]);
    throw std::runtime_error("fork failed");
  }
  if (server_ == 0) {
    // The server is killed if this process dies. The getppid check catches a parent that had
    // already died before prctl ran.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != parent) _exit(127);
    close(ready[0]);
    const int null = open("/dev/null", O_RDWR);
    dup2(null, STDIN_FILENO);
    dup2(null, STDOUT_FILENO);
    dup2(null, STDERR_FILENO);
    execlp("Xvfb", "Xvfb", "-displayfd", fd_text.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp",
           "-noreset", static_cast<char*>(nullptr));
    _exit(127);
  }
  // The parent must close its write end, or the read below would never see end of file when Xvfb
  // fails to start.
  close(ready[1]);
  const std::string number = read_display_number(ready[0]);
  close(ready[0]);
  if (number.empty()) {
    kill(server_, SIGKILL);
    waitpid(server_, nullptr, 0);
    throw std::runtime_error("Xvfb did not start (is the xvfb package installed?)");
  }
  name_ = ":" + number;
  setenv("DISPLAY", name_.c_str(), 1);
}

virtual_display::~virtual_display() {
  kill(server_, SIGTERM);
  waitpid(server_, nullptr, 0);
  unsetenv("DISPLAY");
}

}  // namespace zinta::testing
