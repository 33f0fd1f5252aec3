// The child-process helper: the child answers with its status, and always ends when its action does.
#include "tests/support/child_process.hpp"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <csignal>
#include <functional>
#include <stdexcept>

namespace kovel::support {
namespace {

// The helper's status for `action`. A process other than this test's own that comes back out of the
// helper is a child that escaped it: it ends here, instead of running the rest of the tests a second time.
int status_of(const std::function<int(const std::function<int()>&)>& helper,
              const std::function<int()>& action) {
  const pid_t test_process = ::getpid();
  try {
    return helper(action);
  } catch (...) {
    if (::getpid() != test_process) ::_exit(55);
    throw;
  }
}

const std::function<int(const std::function<int()>&)> helpers[] = {in_child, as_ordinary_user};

TEST(in_child, answers_with_the_status_of_the_action) {
  for (const auto& helper : helpers) {
    EXPECT_EQ(status_of(helper, [] { return 0; }), 0);
    EXPECT_EQ(status_of(helper, [] { return 7; }), 7);
    const pid_t test_process = ::getpid();
    EXPECT_EQ(status_of(helper, [&] { return ::getpid() == test_process ? 1 : 0; }), 0) << "another process";
    EXPECT_EQ(status_of(helper, [] { return std::raise(SIGKILL); }), 100);
  }
}

// The child ends with a failure the test sees, its message included, and never goes on into the tests.
TEST(in_child, an_exception_escaping_the_action_fails_the_test_and_ends_the_child) {
  for (const auto& helper : helpers) {
    int status = -1;
    EXPECT_NONFATAL_FAILURE(
        status = status_of(helper, []() -> int { throw std::runtime_error("the body failed"); }),
        "an exception escaped the child process: the body failed");
    EXPECT_EQ(status, 102);
    EXPECT_NONFATAL_FAILURE(status = status_of(helper, []() -> int { throw 42; }),
                            "an exception escaped the child process: one that is no std::exception");
    EXPECT_EQ(status, 102);
  }
}

}  // namespace
}  // namespace kovel::support
