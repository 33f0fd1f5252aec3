// A half-written world is read from a private copy; these runs catch the program while it copies (stopped
// the moment its private folder appears) and act on it then: a signal removes the copy before it ends the
// program, and another program cannot roll the world back under the copy.
#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "save/containers/sqlite_handle.hpp"
#include "tests/support/interrupted_save.hpp"
#include "tests/support/scratch_folder.hpp"
#include "tests/viewer/app/zinta_runner.hpp"
#include "tools/save_builder/sample_world.hpp"
#include "tools/save_builder/save_placement.hpp"

namespace zinta {
namespace {

using namespace kovel::support;

constexpr std::chrono::seconds copy_run_limit(60);

// The sample world with a table the viewer never reads, of incompressible bytes: its copy takes long enough
// to be caught under way.
void write_large_world(const std::string& path) {
  write_save_brdb(sample_world().files(), path);
  auto db = kovel::sqlite_open(path, SQLITE_OPEN_READWRITE);
  ASSERT_TRUE(db);
  ASSERT_TRUE(kovel::sqlite_exec(*db, R"sql(
CREATE TABLE padding (bytes BLOB);
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 64)
INSERT INTO padding SELECT randomblob(1048576) FROM n;
)sql"));
}

// Reports what is made in a folder from the moment it is made.
class folder_watch {
 public:
  explicit folder_watch(const std::string& folder) : fd_(::inotify_init1(IN_CLOEXEC)) {
    if (fd_ < 0 || ::inotify_add_watch(fd_, folder.c_str(), IN_CREATE) < 0) ADD_FAILURE() << "no inotify";
  }
  ~folder_watch() { ::close(fd_); }
  folder_watch(const folder_watch&) = delete;
  folder_watch& operator=(const folder_watch&) = delete;

  bool something_made(std::chrono::milliseconds limit) {
    pollfd watched{fd_, POLLIN, 0};
    return ::poll(&watched, 1, static_cast<int>(limit.count())) == 1;
  }

 private:
  int fd_;
};

// Stops the program, and waits until it has stopped or ended (leaving it to be waited for).
void stop(pid_t pid) {
  ::kill(pid, SIGSTOP);
  siginfo_t info{};
  ::waitid(P_PID, static_cast<id_t>(pid), &info, WSTOPPED | WEXITED | WNOWAIT);
}

// Whether the program's private folder in `temporary` holds no copy of the world yet, or a shorter one.
bool copying(const scratch_folder& temporary, std::uintmax_t world_size) {
  const std::vector<std::string> entries = temporary.entries();
  if (entries.size() != 1) return false;
  std::error_code failed;
  const std::uintmax_t copied = std::filesystem::file_size(temporary.file(entries[0]) + "/world", failed);
  return failed || copied < world_size;
}

// Runs the program on a half-written world, its private copies made in `temporary`, and stops it while it
// copies the world at `path`; calls `while_stopped` with its process id, then lets it go on. A run whose copy
// ended before the program stopped (a busy machine) is made again, a few times. None when no run was caught.
std::optional<testing::zinta_result> run_caught_copying(const std::string& path,
                                                        const scratch_folder& temporary,
                                                        const std::function<void(pid_t)>& while_stopped) {
  const std::uintmax_t world_size = std::filesystem::file_size(path);
  for (int attempt = 0; attempt < 3; ++attempt) {
    folder_watch watch(temporary.file(""));
    bool caught = false;
    testing::zinta_run run;
    run.arguments = {"--dump-bricks", "--save", path};
    run.environment = {{"TMPDIR", temporary.file("")}};
    run.time_limit = copy_run_limit;
    run.while_running = [&](pid_t pid) {
      if (!watch.something_made(copy_run_limit)) return;
      stop(pid);
      caught = copying(temporary, world_size);
      if (caught) while_stopped(pid);
      ::kill(pid, SIGCONT);
    };
    const testing::zinta_result result = testing::run_zinta(run);
    if (caught) return result;
    EXPECT_EQ(temporary.entries(), std::vector<std::string>{});
  }
  return std::nullopt;
}

class zinta_private_copy : public ::testing::Test {
 protected:
  void SetUp() override {
    write_large_world(path);
    testing::zinta_run run;
    run.arguments = {"--dump-bricks", "--save", path};
    const testing::zinta_result r = testing::run_zinta(run);
    ASSERT_EQ(r.status, 0) << r.err;
    saved = r.out;
    interrupt_a_save(path);
    ASSERT_TRUE(std::filesystem::exists(path + "-journal"));
  }

  scratch_folder folder, temporary;
  const std::string path = folder.file("hot.brdb");
  std::string saved;  // the dump of the world as last saved
};

// Ctrl+C, a terminal's hangup or a polite kill during the copy: the copy is removed, and the program ends
// by that signal, as a shell expects. The world is left as it was.
TEST_F(zinta_private_copy, a_signal_removes_the_copy_and_ends_the_program) {
  const kovel::byte_vector world = read_bytes(path), journal = read_bytes(path + "-journal");
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    const auto r = run_caught_copying(path, temporary, [&](pid_t pid) { ::kill(pid, signal); });
    ASSERT_TRUE(r) << "the copy was never caught under way";
    EXPECT_EQ(r->signal, signal) << strsignal(signal) << ": " << r->err;
    EXPECT_EQ(r->out, "") << strsignal(signal);
    EXPECT_EQ(temporary.entries(), std::vector<std::string>{}) << strsignal(signal);
  }
  EXPECT_EQ(folder.entries(), (std::vector<std::string>{"hot.brdb", "hot.brdb-journal"}));
  EXPECT_EQ(read_bytes(path), world);
  EXPECT_EQ(read_bytes(path + "-journal"), journal);
}

// Another program that opens the world during the copy finds the unfinished save and would roll it back
// and delete its journal, under the copy: it is told the world is locked, as by any SQLite reader, and the
// copy is of the world as it was. Once the copy is made, it rolls the world back and finds it as last saved.
TEST_F(zinta_private_copy, another_program_cannot_roll_the_world_back_under_the_copy) {
  std::string refusal;
  const auto r = run_caught_copying(path, temporary, [&](pid_t) {
    auto other = kovel::sqlite_open(path, SQLITE_OPEN_READWRITE);
    ASSERT_TRUE(other);
    const auto read = kovel::sqlite_exec(*other, "SELECT count(*) FROM files");
    refusal = read ? "read" : kovel::error_message(read.error());
  });
  ASSERT_TRUE(r) << "the copy was never caught under way";
  EXPECT_EQ(refusal, "sqlite error: database is locked");
  EXPECT_EQ(r->status, 0) << r->err;
  EXPECT_EQ(r->err, "");
  EXPECT_EQ(r->out, saved);
  EXPECT_EQ(temporary.entries(), std::vector<std::string>{});

  auto other = kovel::sqlite_open(path, SQLITE_OPEN_READWRITE);
  ASSERT_TRUE(other);
  EXPECT_TRUE(kovel::sqlite_exec(*other, "SELECT count(*) FROM files"));
  EXPECT_FALSE(std::filesystem::exists(path + "-journal"));
  testing::zinta_run run;
  run.arguments = {"--dump-bricks", "--save", path};
  EXPECT_EQ(testing::run_zinta(run).out, saved);
}

}  // namespace
}  // namespace zinta
