#include "tests/support/child_process.hpp"

#include <fcntl.h>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <exception>
#include <string>

namespace kovel::support {

namespace {

constexpr id_t nobody = 65534;
constexpr int escaped_exception = 102;
// At most one pipe buffer's worth, written at once: the child never waits on the parent to read it.
constexpr std::size_t max_report_bytes = 4096;

// In the child: what escaped the action, written to the report pipe. Anything thrown here ends the child
// at once.
void report_escaped(int report) noexcept {
  std::string text = "an exception escaped the child process: ";
  try {
    throw;
  } catch (const std::exception& e) {
    text += e.what();
  } catch (...) {
    text += "one that is no std::exception";
  }
  const ssize_t ignored = ::write(report, text.data(), std::min(text.size(), max_report_bytes));
  static_cast<void>(ignored);
}

// In the child: runs the action and ends, whatever it does.
[[noreturn]] void run_and_exit(const std::function<int()>& action, int report) {
  int status = escaped_exception;
  try {
    status = action();
  } catch (...) {
    report_escaped(report);
  }
  ::_exit(status);
}

std::string read_report(int report) {
  std::array<char, max_report_bytes> text{};
  const ssize_t count = ::read(report, text.data(), text.size());
  return count > 0 ? std::string(text.data(), static_cast<std::size_t>(count)) : std::string();
}

}  // namespace

child_ending ending_of_child(const std::function<int()>& action) {
  constexpr child_ending not_run{100, 0};
  // Non-blocking: the child has ended before the report is read, and mostly has written nothing.
  int report[2] = {-1, -1};
  if (::pipe2(report, O_CLOEXEC | O_NONBLOCK) != 0) return not_run;
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(report[0]);
    run_and_exit(action, report[1]);
  }
  ::close(report[1]);
  int status = 0;
  const bool ended = child > 0 && ::waitpid(child, &status, 0) == child;
  const std::string escaped = ended ? read_report(report[0]) : std::string();
  ::close(report[0]);
  if (!escaped.empty()) ADD_FAILURE() << escaped;
  if (!ended) return not_run;
  if (WIFSIGNALED(status)) return {-1, WTERMSIG(status)};
  return {WIFEXITED(status) ? WEXITSTATUS(status) : 100, 0};
}

int in_child(const std::function<int()>& action) {
  const child_ending ending = ending_of_child(action);
  return ending.status < 0 ? 100 : ending.status;
}

int as_ordinary_user(const std::function<int()>& action) {
  return in_child([&] {
    if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(nobody) != 0 || ::setuid(nobody) != 0))
      return 101;
    return action();
  });
}

}  // namespace kovel::support
