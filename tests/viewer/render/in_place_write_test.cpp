#include "viewer/render/in_place_write.hpp"

#include "save/containers/regular_file.hpp"
#include "tests/support/child_process.hpp"
#include "tests/support/scratch_folder.hpp"
#include "tests/support/thrown_message.hpp"
#include "tests/viewer/support/png_reading.hpp"
#include "viewer/render/file_write_seam.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace zinta {
namespace {

using kovel::support::as_ordinary_user;
using kovel::support::random_bytes;
using kovel::support::scratch_folder;
using kovel::support::thrown_by;
using kovel::support::write_bytes;
using testing::file_bytes;

std::vector<std::uint8_t> bytes_of(const kovel::byte_vector& bytes) { return {bytes.begin(), bytes.end()}; }

// Leaves this process's seam empty again when the test ends.
struct seam_in_use {
  seam_in_use() = default;
  seam_in_use(const seam_in_use&) = delete;
  seam_in_use& operator=(const seam_in_use&) = delete;
  ~seam_in_use() { write_seam() = {}; }
};

// Whether the process waits for a lock on some file: the system lists a waiter after an arrow.
bool waits_for_a_lock(pid_t pid) {
  std::ifstream locks("/proc/locks");
  const std::string waiter = fmt::format(" {} ", pid);
  for (std::string line; std::getline(locks, line);)
    if (line.find("->") != std::string::npos && line.find(waiter) != std::string::npos) return true;
  return false;
}

// Two processes writing one file in place at once: the second, started while the first holds the file,
// waits until the first has closed it, finds the first's picture whole, and leaves its own whole.
TEST(overwrite_in_place, two_writers_take_turns) {
  scratch_folder folder;
  const std::string path = folder.file("shot.png");
  // Longer than either picture, and unlike them: a mix would show as its tail or as padding.
  write_bytes(path, random_bytes(std::size_t{3} << 20));
  const std::vector<std::uint8_t> first(std::size_t{2} << 20, 1), second(std::size_t{1} << 20, 2);
  int go[2], reached[2];
  ASSERT_EQ(::pipe(go), 0);
  ASSERT_EQ(::pipe(reached), 0);
  const pid_t other = ::fork();
  if (other == 0) {
    ::close(go[1]);
    ::close(reached[0]);
    char byte = 0;
    if (::read(go[0], &byte, 1) != 1) ::_exit(3);
    bool found_first = false;
    write_seam().at_step = [&](write_step step) {
      if (step != write_step::file_locked) return;
      found_first = file_bytes(path) == first;
      if (::write(reached[1], "r", 1) != 1) ::_exit(4);
    };
    try {
      overwrite_in_place(path, second);
    } catch (...) {
      ::_exit(2);
    }
    ::_exit(found_first ? 0 : 1);
  }
  ASSERT_GT(other, 0);
  ::close(go[0]);
  ::close(reached[1]);
  const seam_in_use seam;
  write_seam().at_step = [&](write_step step) {
    if (step != write_step::file_locked) return;
    ASSERT_EQ(::write(go[1], "g", 1), 1);
    // Holds the file until the other writer waits for it, or, were it let in, has taken it already; the
    // pause between looks decides nothing.
    pollfd took{reached[0], POLLIN, 0};
    while (!waits_for_a_lock(other) && ::poll(&took, 1, 5) == 0) {
    }
  };
  overwrite_in_place(path, first);
  int status = 0;
  ASSERT_EQ(::waitpid(other, &status, 0), other);
  ::close(go[1]);
  ::close(reached[0]);
  EXPECT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the second writer did not find the first's picture whole";
  EXPECT_TRUE(file_bytes(path) == second) << "the file is not the second picture, whole";
}

// A write that fails after the room was reserved (as a copy-on-write or network file system may): half the
// bytes written, then an I/O error. `failing_writes` of the seam's writes fail so.
std::function<int(int, std::span<const std::uint8_t>)> failing_writes(int count) {
  return [count, calls = 0](int file, std::span<const std::uint8_t> bytes) mutable {
    if (calls++ >= count) return kovel::write_all_bytes(file, bytes);
    (void)kovel::write_all_bytes(file, bytes.first(bytes.size() / 2));
    return EIO;
  };
}

// The old bytes are put back, whether the old file was shorter than the new one (and is cut back to its
// length) or longer.
TEST(overwrite_in_place, a_write_that_fails_part_way_puts_the_old_file_back) {
  scratch_folder folder;
  const std::string path = folder.file("shot.png");
  const std::vector<std::uint8_t> picture(8000, 7);
  const seam_in_use seam;
  for (const std::size_t old_size : {std::size_t{2928}, std::size_t{20000}}) {
    SCOPED_TRACE(old_size);
    const std::vector<std::uint8_t> old = bytes_of(random_bytes(old_size));
    write_bytes(path, old);
    write_seam().write_bytes = failing_writes(1);
    EXPECT_EQ(thrown_by([&] { overwrite_in_place(path, picture); }),
              "failed writing " + path + ": Input/output error");
    EXPECT_TRUE(file_bytes(path) == old) << "the old file is not back";
  }
  EXPECT_EQ(folder.entries(), std::vector<std::string>{"shot.png"});
}

// Where the old bytes cannot be put back (their write fails too, or the user may write the file but not
// read it, so that they were never kept), the message says so.
TEST(overwrite_in_place, an_old_file_that_cannot_be_put_back_is_reported) {
  scratch_folder folder;
  const std::string path = folder.file("shot.png");
  const std::vector<std::uint8_t> picture(8000, 7);
  write_bytes(path, random_bytes(3000));
  {
    const seam_in_use seam;
    write_seam().write_bytes = failing_writes(2);
    EXPECT_EQ(thrown_by([&] { overwrite_in_place(path, picture); }),
              "failed writing " + path +
                  ": Input/output error, and the old file could not be restored: Input/output error");
  }
  ASSERT_EQ(::chmod(path.c_str(), 0222), 0);
  const int status = as_ordinary_user([&] {
    write_seam().write_bytes = failing_writes(1);
    return thrown_by([&] { overwrite_in_place(path, picture); }) ==
                   "failed writing " + path +
                       ": Input/output error, and the old file could not be restored: Permission denied"
               ? 0
               : 1;
  });
  EXPECT_EQ(status, 0);
  // Written whole once the write goes through.
  const int written = as_ordinary_user([&] {
    overwrite_in_place(path, picture);
    return 0;
  });
  EXPECT_EQ(written, 0);
  EXPECT_TRUE(file_bytes(path) == picture);
}

}  // namespace
}  // namespace zinta
