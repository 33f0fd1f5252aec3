// A guarded file goes when a signal ends the program: a signal that arrives while the file is being made
// waits until it is made, so that it takes the new file and never another's of the same name.
#include "save/containers/removal_on_signal.hpp"

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "save/containers/file_descriptor.hpp"
#include "tests/support/child_process.hpp"
#include "tests/support/scratch_folder.hpp"

namespace kovel {
namespace {

using namespace support;

// In a child process: guards `name` in `folder`, raises `signal` while the file is being made, then makes
// it as a temporary file is made (not over an existing one) and marks it made. 0 when the program goes on.
int make_file_under_a_signal(const std::string& folder, const std::string& name, int signal) {
  const file_descriptor opened(::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
  auto guard = removal_on_signal::hold_file(opened.get(), name);
  if (!guard) return 1;
  std::raise(signal);
  const int file = ::openat(opened.get(), name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (file >= 0) {
    ::close(file);
    guard->made();
  }
  return 0;
}

// The signals that end a program and that a user or a terminal sends.
constexpr int terminating_signals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM};

// SIGQUIT would leave a core file.
void without_core_files() {
  const rlimit none{0, 0};
  ::setrlimit(RLIMIT_CORE, &none);
}

TEST(removal_on_signal, a_signal_while_a_file_is_made_removes_it_once_made_then_ends_the_program) {
  scratch_folder folder;
  write_bytes(folder.file("taken.tmp"), text_bytes("another's file"));
  for (const int signal : terminating_signals) {
    SCOPED_TRACE(strsignal(signal));
    const child_ending made = ending_of_child([&] {
      without_core_files();
      return make_file_under_a_signal(folder.file(""), "new.tmp", signal);
    });
    EXPECT_EQ(made.signal, signal);
    // The name was taken: the file is not the caller's, and the signal ends the program when the guard goes.
    const child_ending not_made = ending_of_child([&] {
      without_core_files();
      return make_file_under_a_signal(folder.file(""), "taken.tmp", signal);
    });
    EXPECT_EQ(not_made.signal, signal);
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"taken.tmp"});
  }
  EXPECT_EQ(read_bytes(folder.file("taken.tmp")), text_bytes("another's file"));

  // An ignored signal stays ignored: the file is left to its owner.
  const child_ending ignored = ending_of_child([&] {
    std::signal(SIGHUP, SIG_IGN);
    return make_file_under_a_signal(folder.file(""), "kept.tmp", SIGHUP);
  });
  EXPECT_EQ(ignored.status, 0);
  EXPECT_EQ(folder.entries(), (std::vector<std::string>{"kept.tmp", "taken.tmp"}));
}

// A guard that only puts signals off: the signal raised while it is held waits until it ends, the program
// going on meanwhile, and then removes what the other guards hold and ends the program.
TEST(removal_on_signal, a_signal_is_put_off_while_a_guard_holds_it) {
  scratch_folder folder;
  for (const int signal : terminating_signals) {
    SCOPED_TRACE(strsignal(signal));
    const child_ending ending = ending_of_child([&] {
      without_core_files();
      const file_descriptor opened(::open(folder.file("").c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
      auto file_guard = removal_on_signal::hold_file(opened.get(), "held.tmp");
      if (!file_guard) return 1;
      write_bytes(folder.file("held.tmp"), text_bytes("removed by the signal"));
      file_guard->made();
      {
        auto put_off = removal_on_signal::put_off_signals();
        if (!put_off) return 1;
        std::raise(signal);
        write_bytes(folder.file("after.txt"), text_bytes("written while the signal waited"));
      }
      return 0;
    });
    EXPECT_EQ(ending.signal, signal);
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"after.txt"});
    std::filesystem::remove(folder.file("after.txt"));
  }
}

}  // namespace
}  // namespace kovel
