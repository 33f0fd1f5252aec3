#include "save/containers/in_place_write.hpp"

#include "save/containers/file_write_seam.hpp"
#include "save/containers/regular_file.hpp"
#include "tests/support/child_process.hpp"
#include "tests/support/scratch_folder.hpp"
#include "tests/support/thrown_message.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <functional>
#include <new>
#include <string>
#include <utility>
#include <vector>

namespace kovel {
namespace {

using support::as_ordinary_user;
using support::failure_of;
using support::file_bytes;
using support::random_bytes;
using support::scratch_folder;
using support::write_bytes;

std::vector<std::uint8_t> bytes_of(const byte_vector& bytes) { return {bytes.begin(), bytes.end()}; }


// Puts `size` random bytes at `path`, the old file to write over, and gives them.
std::vector<std::uint8_t> old_file(const std::string& path, std::size_t size) {
  std::vector<std::uint8_t> old = bytes_of(random_bytes(size));
  write_bytes(path, old);
  return old;
}

// Leaves this process's seam empty again when the test ends.
struct seam_in_use {
  seam_in_use() = default;
  seam_in_use(const seam_in_use&) = delete;
  seam_in_use& operator=(const seam_in_use&) = delete;
  ~seam_in_use() { write_seam() = {}; }
};

// Another program's hold on a file: a lock (flock) on a description of the file of its own, let go when it
// ends.
class lock_holder {
 public:
  explicit lock_holder(const std::string& path) : file_(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {
    EXPECT_EQ(::flock(file_, LOCK_EX), 0);
  }
  lock_holder(const lock_holder&) = delete;
  lock_holder& operator=(const lock_holder&) = delete;
  ~lock_holder() { let_go(); }

  void let_go() {
    if (file_ >= 0) ::close(std::exchange(file_, -1));
  }

 private:
  int file_;
};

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
    bool found_first = false, told = false;
    // The first writer lets go once told that this one waits: however long that takes, this one waits.
    write_seam().lock_wait = std::chrono::hours(1);
    write_seam().at_step = [&](write_step step) {
      if (step == write_step::lock_held_elsewhere && !std::exchange(told, true)) {
        if (::write(reached[1], "w", 1) != 1) ::_exit(4);
      } else if (step == write_step::file_locked) {
        found_first = file_bytes(path) == first;
        if (::write(reached[1], "r", 1) != 1) ::_exit(4);
      }
    };
    if (!overwrite_in_place(path, second)) ::_exit(2);
    ::_exit(found_first ? 0 : 1);
  }
  ASSERT_GT(other, 0);
  ::close(go[0]);
  ::close(reached[1]);
  const seam_in_use seam;
  write_seam().at_step = [&](write_step step) {
    if (step != write_step::file_locked) return;
    ASSERT_EQ(::write(go[1], "g", 1), 1);
    // Holds the file until the other writer has found it locked, or, were it let in, has taken it already.
    char byte = 0;
    ASSERT_EQ(::read(reached[0], &byte, 1), 1);
    EXPECT_EQ(byte, 'w') << "the second writer was let in while the first held the file";
  };
  EXPECT_EQ(failure_of(overwrite_in_place(path, first)), "no failure");
  int status = 0;
  ASSERT_EQ(::waitpid(other, &status, 0), other);
  ::close(go[1]);
  ::close(reached[0]);
  EXPECT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the second writer did not find the first's picture whole";
  EXPECT_TRUE(file_bytes(path) == second) << "the file is not the second picture, whole";
}

// A file another program keeps locked is waited for, then refused with the lock named and kept as it was;
// one let go during the wait is written. The wait is shortened to no retry where the holder keeps the lock,
// and stretched where it lets go at the first retry, so that nothing rests on how long either takes.
TEST(overwrite_in_place, a_file_locked_by_another_program_is_waited_for_then_refused) {
  scratch_folder folder;
  const std::string path = folder.file("shot.png");
  const std::vector<std::uint8_t> old = old_file(path, 3000), picture(8000, 7);
  const seam_in_use seam;
  {
    lock_holder holder(path);
    write_seam().lock_wait = std::chrono::milliseconds(0);
    EXPECT_EQ(failure_of(overwrite_in_place(path, picture)),
              "failed writing " + path +
                  ": cannot lock it to write it in place: another program held it locked (flock) for 0 s");
    EXPECT_TRUE(file_bytes(path) == old) << "the old file is not kept";
  }
  lock_holder holder(path);
  write_seam().lock_wait = std::chrono::hours(1);
  int retries = 0;
  write_seam().at_step = [&](write_step step) {
    if (step != write_step::lock_held_elsewhere) return;
    ++retries;
    holder.let_go();
  };
  EXPECT_EQ(failure_of(overwrite_in_place(path, picture)), "no failure");
  EXPECT_EQ(retries, 1);
  EXPECT_TRUE(file_bytes(path) == picture);
  EXPECT_EQ(folder.entries(), std::vector<std::string>{"shot.png"});
}

// A write that fails after the room was reserved (as a copy-on-write or network file system may): half the
// bytes written, then an I/O error. `failing_writes` of the seam's writes fail so.
std::function<int(int, std::span<const std::uint8_t>)> failing_writes(int count) {
  return [count, calls = 0](int file, std::span<const std::uint8_t> bytes) mutable {
    if (calls++ >= count) return write_all_bytes(file, bytes);
    (void)write_all_bytes(file, bytes.first(bytes.size() / 2));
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
    const std::vector<std::uint8_t> old = old_file(path, old_size);
    write_seam().write_bytes = failing_writes(1);
    EXPECT_EQ(failure_of(overwrite_in_place(path, picture)),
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
    EXPECT_EQ(failure_of(overwrite_in_place(path, picture)),
              "failed writing " + path +
                  ": Input/output error, and the old file could not be restored: Input/output error");
  }
  ASSERT_EQ(::chmod(path.c_str(), 0222), 0);
  const int status = as_ordinary_user([&] {
    write_seam().write_bytes = failing_writes(1);
    return failure_of(overwrite_in_place(path, picture)) ==
                   "failed writing " + path +
                       ": Input/output error, and the old file could not be restored: Permission denied"
               ? 0
               : 1;
  });
  EXPECT_EQ(status, 0);
  // Written whole once the write goes through.
  const int written = as_ordinary_user([&] { return overwrite_in_place(path, picture) ? 0 : 1; });
  EXPECT_EQ(written, 0);
  EXPECT_TRUE(file_bytes(path) == picture);
}

// A sync or close that fails with an I/O error at the calls numbered in `failing` (from 0), as a network or
// FUSE file system reports bytes it could not write back, and otherwise does as the system does; a failed
// close closes the descriptor all the same.
std::function<int(int)> failing_at(std::vector<int> failing, bool closes) {
  return [failing = std::move(failing), closes, calls = 0](int file) mutable {
    const int done = (closes ? ::close(file) : ::fsync(file)) == 0 ? 0 : errno;
    return std::ranges::find(failing, calls++) != failing.end() ? EIO : done;
  };
}

// The file system reports the new bytes lost only once they are written: when they are synced, or when a
// descriptor of the file is closed. The old file is put back, the file still open and locked, whether it
// was shorter or longer than the new one; where its own bytes are reported lost as well, or its end beyond
// the new bytes was already cut when the cut is reported lost, the message says it could not be restored.
// Either way the file is let go: a later write of it by this process takes it at once.
TEST(overwrite_in_place, new_bytes_reported_lost_on_sync_or_close_put_the_old_file_back) {
  scratch_folder folder;
  const std::string path = folder.file("shot.png");
  const std::vector<std::uint8_t> picture(8000, 7);
  const std::string lost = "failed writing " + path + ": Input/output error";
  const std::string unrestored = lost + ", and the old file could not be restored: ";
  struct failure {
    std::string name;
    std::size_t old_size;
    bool on_close;
    std::vector<int> failing;  // the calls that fail: for a longer old file, 0 the new bytes, 1 the cut
    std::string message;
    bool restored;  // else the file holds the new picture
  };
  const std::vector<failure> failures = {
      {"sync of a longer file", 20000, false, {0}, lost, true},
      {"sync of a shorter file", 3000, false, {0}, lost, true},
      {"close of a longer file", 20000, true, {0}, lost, true},
      {"close of a shorter file", 3000, true, {0}, lost, true},
      {"sync, and again for the old bytes", 20000, false, {0, 1}, unrestored + "Input/output error", false},
      {"close, and again for the old bytes", 3000, true, {0, 1}, unrestored + "Input/output error", false},
      {"sync of the cut", 20000, false, {1}, unrestored + "its end was already cut off", false},
      {"close of the cut", 20000, true, {1}, unrestored + "its end was already cut off", false},
  };
  const seam_in_use seam;
  for (const auto& [name, old_size, on_close, failing, message, restored] : failures) {
    SCOPED_TRACE(name);
    const std::vector<std::uint8_t> old = old_file(path, old_size);
    write_seam() = {};
    (on_close ? write_seam().close_file : write_seam().sync_file) = failing_at(failing, on_close);
    EXPECT_EQ(failure_of(overwrite_in_place(path, picture)), message);
    if (restored) {
      EXPECT_TRUE(file_bytes(path) == old) << "the old file is not back";
    } else if (message.ends_with("cut off")) {
      EXPECT_TRUE(file_bytes(path) == picture) << "the new picture is not left whole";
    }
    write_seam() = {};
    write_seam().lock_wait = std::chrono::milliseconds(0);
    EXPECT_EQ(failure_of(overwrite_in_place(path, picture)), "no failure");
    EXPECT_TRUE(file_bytes(path) == picture);
  }
  EXPECT_EQ(folder.entries(), std::vector<std::string>{"shot.png"});
}

blkcnt_t blocks_of(const std::string& path) {
  struct stat status {};
  ::stat(path.c_str(), &status);
  return status.st_blocks;
}

// A throw once the old bytes are kept (memory running out, say) lets the file go, unlocked and unchanged,
// and gives back the room reserved past its end: the next write of it by this process is not kept waiting
// for its own lock, and the disk holds no more of it than before.
TEST(overwrite_in_place, a_throw_part_way_lets_the_file_go) {
  scratch_folder folder;
  const std::string path = folder.file("shot.png");
  const std::vector<std::uint8_t> old = old_file(path, 3000), picture(1 << 20, 7);
  const blkcnt_t old_blocks = blocks_of(path);
  const seam_in_use seam;
  write_seam().lock_wait = std::chrono::milliseconds(0);
  blkcnt_t reserved_blocks = 0;
  write_seam().at_step = [&](write_step step) {
    if (step != write_step::room_reserved) return;
    reserved_blocks = blocks_of(path);
    throw std::bad_alloc();
  };
  EXPECT_THROW(overwrite_in_place(path, picture), std::bad_alloc);
  EXPECT_TRUE(file_bytes(path) == old);
  if (reserved_blocks > old_blocks) {
    EXPECT_EQ(blocks_of(path), old_blocks) << "the reserved room was kept";
  }
  write_seam().at_step = {};
  EXPECT_EQ(failure_of(overwrite_in_place(path, picture)), "no failure");
  EXPECT_TRUE(file_bytes(path) == picture);
}

}  // namespace
}  // namespace kovel
