#pragma once

#include <functional>

namespace kovel::support {

// Runs `action` in a child process and returns its exit status, or 100 when the child did not exit normally.
// The child may change its limits and identity without touching the test process; gtest assertions made in
// it reach no report, so it answers with its status. The child always ends when `action` does, never going
// on into the rest of the test program: an exception escaping `action` ends it with 102, and the test
// process records its what() text as a test failure.
int in_child(const std::function<int()>& action);

// How a child process ended: its exit status, or the signal that ended it (status -1).
struct child_ending {
  int status = -1;
  int signal = 0;
};

// in_child, for actions that may end the child with a signal: gives the signal as well. A child that could
// not be started or waited for has status 100 and no signal.
child_ending ending_of_child(const std::function<int()>& action);

// in_child as an ordinary user: file permissions do not bind the superuser, so when the tests run as root (as
// in CI) the child first becomes user and group nobody, without supplementary groups. 101 when it cannot.
int as_ordinary_user(const std::function<int()>& action);

}  // namespace kovel::support
