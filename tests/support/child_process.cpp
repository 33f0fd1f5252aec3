#include "tests/support/child_process.hpp"

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kovel::support {

namespace {

constexpr id_t nobody = 65534;

}  // namespace

int in_child(const std::function<int()>& action) {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(action());
  int status = 0;
  if (child < 0 || ::waitpid(child, &status, 0) != child) return 100;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 100;
}

int as_ordinary_user(const std::function<int()>& action) {
  return in_child([&] {
    if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(nobody) != 0 || ::setuid(nobody) != 0))
      return 101;
    return action();
  });
}

}  // namespace kovel::support
