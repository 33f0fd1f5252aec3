#pragma once

#include <functional>

namespace kovel::support {

// Runs `action` in a child process and returns its exit status, or 100 when the child did not exit normally.
// The child may change its limits and identity without touching the test process; gtest assertions made in
// it reach no report, so it answers with its status.
int in_child(const std::function<int()>& action);

// in_child as an ordinary user: file permissions do not bind the superuser, so when the tests run as root (as
// in CI) the child first becomes user and group nobody, without supplementary groups. 101 when it cannot.
int as_ordinary_user(const std::function<int()>& action);

}  // namespace kovel::support
