// The private folder goes with its copies whatever ends the program: its owner, or a signal that ends the
// program while it exists (the signal then ends it as it would have).
#include "save/containers/private_folder.hpp"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/child_process.hpp"
#include "tests/support/scratch_folder.hpp"

namespace kovel {
namespace {

using namespace support;

// In a child process: a private folder under `parent` holding a copy of `source` and a file that someone
// else made in it (as SQLite makes a journal beside its database), then `signal` raised. 0 when the program
// goes on with the folder and its copy intact.
int copy_then_raise(const std::string& parent, const std::string& source, int signal) {
  ::setenv("TMPDIR", parent.c_str(), 1);
  auto folder = private_folder::make(0);
  if (!folder) return 1;
  auto copy = folder->copy_in(source, "world");
  if (!copy || read_bytes(*copy) != read_bytes(source)) return 2;
  write_bytes(*copy + "-journal", text_bytes("journal"));
  std::raise(signal);
  return read_bytes(*copy) == read_bytes(source) ? 0 : 3;
}

TEST(private_folder, a_signal_removes_it_then_ends_the_program_as_it_would_have) {
  scratch_folder parent, source;
  // Larger than one kernel copy.
  write_bytes(source.file("w"), random_bytes(std::size_t{9} << 20));
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    const child_ending ending =
        ending_of_child([&] { return copy_then_raise(parent.file(""), source.file("w"), signal); });
    EXPECT_EQ(ending.signal, signal) << strsignal(signal);
    EXPECT_EQ(parent.entries(), std::vector<std::string>{}) << strsignal(signal);
  }
  // An ignored signal (as under nohup) stays ignored: the folder stays until its owner removes it.
  const child_ending ignored = ending_of_child([&] {
    std::signal(SIGHUP, SIG_IGN);
    return copy_then_raise(parent.file(""), source.file("w"), SIGHUP);
  });
  EXPECT_EQ(ignored.status, 0);
  EXPECT_EQ(parent.entries(), std::vector<std::string>{});
}

}  // namespace
}  // namespace kovel
