// The private folder goes with its copies whatever ends the program: its owner, or a signal that ends the
// program while it exists (the signal then ends it as it would have).
#include "save/containers/private_folder.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/statvfs.h>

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

// A copy larger than the room free is refused before anything is made.
TEST(private_folder, a_copy_larger_than_the_room_free_is_refused) {
  scratch_folder parent;
  const char* tmpdir = std::getenv("TMPDIR");
  const std::string old_tmpdir = tmpdir ? tmpdir : "";
  ::setenv("TMPDIR", parent.file("").c_str(), 1);
  struct statvfs room {};
  ASSERT_EQ(::statvfs(parent.file("").c_str(), &room), 0);
  // Beyond the room free by more than others may free meanwhile.
  const std::uint64_t bytes = std::uint64_t{room.f_bavail} * room.f_frsize + (std::uint64_t{1} << 30);
  const auto folder = private_folder::make(bytes);
  if (tmpdir)
    ::setenv("TMPDIR", old_tmpdir.c_str(), 1);
  else
    ::unsetenv("TMPDIR");
  ASSERT_FALSE(folder);
  const std::string message = error_message(folder.error());
  EXPECT_TRUE(message.starts_with(fmt::format(
      "io failure: a private copy of {} bytes cannot fit in {}, which has ", bytes, parent.file(""))))
      << message;
  EXPECT_TRUE(message.ends_with(" bytes free; TMPDIR may name a folder with more room")) << message;
  EXPECT_EQ(parent.entries(), std::vector<std::string>{});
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
