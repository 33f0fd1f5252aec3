// Reading standard input without blocking the loop: pipes, files and descriptors that are gone.
#include "viewer/app/stdin_reader.hpp"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <string>
#include <thread>

#include "tests/support/blocked_call.hpp"
#include "tests/support/scratch_folder.hpp"

namespace zinta {
namespace {

using namespace kovel::support;

// More than any input here holds.
constexpr std::size_t plenty = 1 << 20;

// Owns both ends of one pipe. -1 marks a closed end, so close_end can run more than once and the
// destructor closes only what is still open. If pipe fails, both ends stay -1.
struct pipe_ends {
  pipe_ends() { EXPECT_EQ(::pipe(ends), 0); }
  ~pipe_ends() {
    close_reader();
    close_writer();
  }
  // Expects a single write to take the whole text; it is not retried for a short count.
  void write(const std::string& text) const {
    EXPECT_EQ(::write(ends[1], text.data(), text.size()), static_cast<ssize_t>(text.size()));
  }
  void close_reader() { close_end(0); }
  void close_writer() { close_end(1); }
  void close_end(int which) {
    if (ends[which] >= 0) ::close(ends[which]);
    ends[which] = -1;
  }
  int reader() const { return ends[0]; }

  int ends[2] = {-1, -1};
};

// read_available_input appends what is ready to `buffer` and returns whether the input is still
// open, with an error number. The timeout is in the form poll takes: 0 for no wait, -1 to wait
// without end.
TEST(read_available_input, takes_everything_a_pipe_holds_and_stays_open) {
  pipe_ends pipe;
  const std::string many(5000, 'x');
  pipe.write("status\n" + many);
  std::string buffer = "kept";
  EXPECT_TRUE(read_available_input(pipe.reader(), buffer, 0, plenty).open);
  EXPECT_EQ(buffer,
            "kept"
            "status\n" +
                many);
  // Nothing more arrived: still open, nothing added, with or without a wait.
  EXPECT_TRUE(read_available_input(pipe.reader(), buffer, 0, plenty).open);
  // With a 20 timeout the call waits, finds nothing and still reports the pipe open, since the
  // writer is alive.
  EXPECT_TRUE(read_available_input(pipe.reader(), buffer, 20, plenty).open);
  // 4 + 7 + 5000 = 5011: "kept", "status\n" and the x's, and nothing from the two empty calls.
  EXPECT_EQ(buffer.size(), 4 + 7 + many.size());
}

TEST(read_available_input, waits_for_bytes_that_come_later) {
  pipe_ends pipe;
  // This is the /proc entry of the calling thread, the one that will block in
  // read_available_input.
  const std::string reader_thread = "/proc/self/task/" + std::to_string(::gettid());
  // The bytes come once the reader waits for them.
  std::thread writer([&] {
    // The writer waits until that thread sits in poll or ppoll, so the bytes arrive only after the
    // read has started to wait.
    EXPECT_TRUE(wait_until_blocked_in(reader_thread, {SYS_poll, SYS_ppoll}));
    pipe.write("frame\n");
  });
  std::string buffer;
  EXPECT_TRUE(read_available_input(pipe.reader(), buffer, -1, plenty).open);
  writer.join();
  EXPECT_EQ(buffer, "frame\n");
}

// The first call returns the last bytes and already reports the end, since the closed writer is
// seen in that same call.
TEST(read_available_input, a_closed_writer_ends_the_input_after_its_last_bytes) {
  pipe_ends pipe;
  pipe.write("quit");
  pipe.close_writer();
  std::string buffer;
  EXPECT_FALSE(read_available_input(pipe.reader(), buffer, 0, plenty).open);
  EXPECT_EQ(buffer, "quit");
  EXPECT_FALSE(read_available_input(pipe.reader(), buffer, 50, plenty).open);
}

// A regular file is read to its end in one call, which therefore reports it closed.
TEST(read_available_input, a_regular_file_is_read_to_its_end_at_once) {
  scratch_folder folder;
  const std::string script = "frame 2\n" + std::string(3000, ' ') + "\nstatus";
  write_bytes(folder.file("script"), text_bytes(script));
  const int fd = ::open(folder.file("script").c_str(), O_RDONLY);
  ASSERT_GE(fd, 0);
  std::string buffer;
  EXPECT_FALSE(read_available_input(fd, buffer, 0, plenty).open);
  EXPECT_EQ(buffer, script);
  ::close(fd);
}

// Both kinds of input give at most the limit per call and keep the rest for the next.
TEST(read_available_input, takes_at_most_the_limit_and_leaves_the_rest) {
  // 2500 + 5 = 2505 bytes. Reads of 1500 and then 1005 take all of them, yet both report the input
  // open, because the end has not been met yet. Only the third call finds the end.
  const std::string script = std::string(2500, 'x') + "\nquit";
  pipe_ends pipe;
  pipe.write(script);
  pipe.close_writer();
  scratch_folder folder;
  write_bytes(folder.file("script"), text_bytes(script));
  const int file = ::open(folder.file("script").c_str(), O_RDONLY);
  ASSERT_GE(file, 0);
  for (const int fd : {pipe.reader(), file}) {
    std::string buffer = "kept";
    EXPECT_TRUE(read_available_input(fd, buffer, 0, 1500).open);
    EXPECT_EQ(buffer, "kept" + script.substr(0, 1500));
    EXPECT_TRUE(read_available_input(fd, buffer, 0, 1005).open);
    EXPECT_EQ(buffer.size(), 4u + 2505u);
    EXPECT_FALSE(read_available_input(fd, buffer, 0, 1500).open);
    EXPECT_EQ(buffer, "kept" + script);
  }
  ::close(file);
}

// /dev/null, a descriptor closed since and -1 all end the input with error 0: none counts as a
// read failure.
TEST(read_available_input, missing_and_empty_inputs_are_over) {
  const int null = ::open("/dev/null", O_RDONLY);
  ASSERT_GE(null, 0);
  std::string buffer;
  const auto expect_over = [&](int fd) {
    const input_status status = read_available_input(fd, buffer, 0, plenty);
    EXPECT_FALSE(status.open);
    EXPECT_EQ(status.error, 0) << "no error to report";
  };
  expect_over(null);
  ::close(null);
  // The descriptor is closed now: poll reports it invalid.
  expect_over(null);
  expect_over(-1);
  EXPECT_EQ(buffer, "");
}

// An error that a retry would meet again ends the input and is kept; one that passes leaves it open.
TEST(read_available_input, a_lasting_read_error_ends_the_input_with_its_errno) {
  // Reading a folder fails with EISDIR on every call, even with -1, where the call would otherwise
  // wait forever. The buffer keeps only its old text.
  const int folder = ::open("/", O_RDONLY | O_DIRECTORY);
  ASSERT_GE(folder, 0);
  std::string buffer = "kept";
  for (const int timeout : {0, 50, -1}) {
    const input_status status = read_available_input(folder, buffer, timeout, plenty);
    EXPECT_FALSE(status.open);
    EXPECT_EQ(status.error, EISDIR);
  }
  ::close(folder);
  EXPECT_EQ(buffer, "kept");

  // A file opened for writing only cannot be read.
  scratch_folder scratch;
  write_bytes(scratch.file("script"), text_bytes("quit\n"));
  // Opened write-only, so the read fails with EBADF, and that also ends the input.
  const int file = ::open(scratch.file("script").c_str(), O_WRONLY);
  ASSERT_GE(file, 0);
  const input_status status = read_available_input(file, buffer, 0, plenty);
  EXPECT_FALSE(status.open);
  EXPECT_EQ(status.error, EBADF);
  ::close(file);
}

// The descriptor starts blocking and stays that way: the reader waits with poll rather than
// switching the descriptor to non-blocking.
TEST(read_available_input, leaves_the_descriptor_flags_alone) {
  pipe_ends pipe;
  const int before = ::fcntl(pipe.reader(), F_GETFL);
  pipe.write("a");
  std::string buffer;
  read_available_input(pipe.reader(), buffer, 0, plenty);
  EXPECT_EQ(::fcntl(pipe.reader(), F_GETFL), before);
  EXPECT_EQ(before & O_NONBLOCK, 0);
}

// A non-blocking descriptor set up by the caller with nothing in it gives a would-block read,
// which keeps the input open and adds nothing.
TEST(read_available_input, a_non_blocking_descriptor_with_nothing_to_read_stays_open) {
  pipe_ends pipe;
  ASSERT_EQ(::fcntl(pipe.reader(), F_SETFL, ::fcntl(pipe.reader(), F_GETFL) | O_NONBLOCK), 0);
  std::string buffer;
  EXPECT_TRUE(read_available_input(pipe.reader(), buffer, 0, plenty).open);
  EXPECT_EQ(buffer, "");
}

}  // namespace
}  // namespace zinta
