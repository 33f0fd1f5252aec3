// Worlds SQLite cannot read where they are without writing: a save that did not finish, a write-ahead log
// in a read-only folder, a path longer than SQLite's own limit. Each is read as of its last complete save
// and the user's files are left exactly as they were.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>

#include "save/containers/brdb_reader.hpp"
#include "save/containers/brdb_recovery.hpp"
#include "save/containers/sqlite_handle.hpp"
#include "tests/support/child_process.hpp"
#include "tests/support/interrupted_save.hpp"
#include "tests/support/scratch_folder.hpp"
#include "tools/save_builder/sample_world.hpp"
#include "tools/save_builder/save_placement.hpp"

namespace kovel {
namespace {

using namespace support;

// Every file of a world with its bytes, or the error of opening it.
using world_contents = std::map<std::string, byte_vector>;

save_result<world_contents> contents_of(const std::string& path) {
  KOVEL_TRY(fs, open_brdb(path));
  world_contents contents;
  for (const std::string& file : fs->list_paths()) {
    KOVEL_TRY(bytes, fs->read_file(file));
    contents[file] = std::move(*bytes);
  }
  return contents;
}

// Every entry of a folder with its bytes: what the user would see changed.
std::map<std::string, byte_vector> folder_state(const scratch_folder& folder) {
  std::map<std::string, byte_vector> state;
  for (const std::string& name : folder.entries()) state[name] = read_bytes(folder.file(name));
  return state;
}

// TMPDIR for the scope of one test.
class temporary_folder_variable {
 public:
  explicit temporary_folder_variable(const std::string& value) {
    if (const char* old = std::getenv("TMPDIR")) old_ = old;
    ::setenv("TMPDIR", value.c_str(), 1);
  }
  ~temporary_folder_variable() {
    if (old_)
      ::setenv("TMPDIR", old_->c_str(), 1);
    else
      ::unsetenv("TMPDIR");
  }

 private:
  std::optional<std::string> old_;
};

// The sample world at `path`, and its contents as written.
world_contents sample_world_at(const std::string& path) {
  write_save_brdb(sample_world().files(), path);
  auto contents = contents_of(path);
  EXPECT_TRUE(contents) << error_message(contents.error());
  return contents.value_or(world_contents{});
}

TEST(brdb_recovery, a_half_written_world_opens_as_of_its_last_save_and_stays_as_it_was) {
  scratch_folder folder, temporary;
  const std::string path = folder.file("w.brdb");
  const world_contents saved = sample_world_at(path);
  const byte_vector complete = read_bytes(path);
  interrupt_a_save(path);
  ASSERT_TRUE(std::filesystem::exists(path + "-journal"));
  ASSERT_NE(read_bytes(path), complete);  // the unfinished save reached the world's file
  const auto before = folder_state(folder);

  const temporary_folder_variable tmpdir(temporary.file(""));
  auto fs = open_brdb(path);
  ASSERT_TRUE(fs) << error_message(fs.error());
  EXPECT_EQ(temporary.entries(), std::vector<std::string>{});  // the private copy is gone at once
  world_contents read;
  for (const std::string& file : fs->list_paths()) read[file] = fs->read_file(file).value_or(byte_vector{});
  EXPECT_EQ(read, saved);
  EXPECT_TRUE(list_revisions(path));
  EXPECT_EQ(folder_state(folder), before);
}

// Without a place for the copy, the error says what happened to the world.
TEST(brdb_recovery, a_half_written_world_without_room_for_a_copy_is_named_so) {
  scratch_folder folder;
  const std::string path = folder.file("w.brdb");
  sample_world_at(path);
  interrupt_a_save(path);
  const auto before = folder_state(folder);
  const std::string nowhere = folder.file("nowhere");
  const temporary_folder_variable tmpdir(nowhere);
  EXPECT_EQ(open_brdb(path).error(),
            make_error(error_code::sqlite_error,
                       path +
                           " was left half-written by a save that did not finish, and recovering a private "
                           "copy of it failed: io failure: cannot make a private folder in " +
                           nowhere + ": No such file or directory"));
  EXPECT_EQ(folder_state(folder), before);
}

// A copy that cannot be made whole leaves nothing behind and says why: one whose writing fails part way (at
// the file size limit) names the copy it wrote.
TEST(brdb_recovery, a_copy_that_cannot_be_made_leaves_nothing_behind) {
  scratch_folder folder, temporary;
  const std::string path = folder.file("w.brdb");
  sample_world_at(path);
  interrupt_a_save(path);
  const auto before = folder_state(folder);
  const temporary_folder_variable tmpdir(temporary.file(""));
  const std::string half_written =
      path +
      " was left half-written by a save that did not finish, and recovering a private copy of it "
      "failed: io failure: ";

  const int status = in_child([&] {
    const rlimit limit{1 << 16, 1 << 16};
    std::signal(SIGXFSZ, SIG_IGN);
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return 1;
    const std::string message = error_message(open_brdb(path).error());
    if (!message.starts_with("sqlite error: " + half_written + "writing " + temporary.file("") + "/kovel-") ||
        !message.ends_with("/world: File too large"))
      throw std::runtime_error(message);
    return 0;
  });
  EXPECT_EQ(status, 0);
  EXPECT_EQ(temporary.entries(), std::vector<std::string>{});
  EXPECT_EQ(folder_state(folder), before);
}

// A sparse file is copied as it is held: a hole in the world's journal larger than the room free where the
// copy goes takes none of it, and the copy is recovered as the dense world would be.
TEST(brdb_recovery, a_sparse_world_is_copied_without_its_holes) {
  scratch_folder folder, temporary;
  const std::string path = folder.file("w.brdb");
  sample_world_at(path);
  std::filesystem::copy_file(path, folder.file("saved.brdb"));
  interrupt_a_save(path);
  const auto before = folder_state(folder);
  const temporary_folder_variable tmpdir(temporary.file(""));

  struct statvfs room {};
  ASSERT_EQ(::statvfs(temporary.file("").c_str(), &room), 0);
  const std::uint64_t journal_size = std::uint64_t{room.f_bavail} * room.f_frsize + (std::uint64_t{1} << 30);
  ASSERT_EQ(::truncate((path + "-journal").c_str(), static_cast<off_t>(journal_size)), 0);
  std::uint64_t copy_bytes = 0;
  const auto sum_copies = [&] {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(temporary.file(""))) {
      struct stat status {};
      if (::stat(entry.path().c_str(), &status) == 0 && S_ISREG(status.st_mode))
        copy_bytes += static_cast<std::uint64_t>(status.st_blocks) * 512;
    }
  };
  const auto copy = recover_private_copy(path, path, {in_place_refusal::half_written, ""}, sum_copies);
  ASSERT_TRUE(copy) << error_message(copy.error());
  EXPECT_LT(copy_bytes, std::uint64_t{64} << 20);
  EXPECT_EQ(contents_of(copy->path), contents_of(folder.file("saved.brdb")));
  ::truncate((path + "-journal").c_str(), static_cast<off_t>(before.at("w.brdb-journal").size()));
  EXPECT_EQ(folder_state(folder), before);
}

// SQLite cannot open a log without its index, nor make a log for a world in write-ahead-log mode, in a
// folder it may not write to; the superuser may write to any folder, so the reader runs as an ordinary user.
TEST(brdb_recovery, a_logged_world_in_a_read_only_folder_opens) {
  scratch_folder source, folder;
  const world_contents saved = sample_world_at(source.file("w.brdb"));
  const std::string path = folder.file("w.brdb");
  write_world_into_log(source.file("w.brdb"), path);
  ASSERT_TRUE(std::filesystem::exists(path + "-wal"));
  // A world closed in write-ahead-log mode: its log is folded in and gone, its header still says so.
  const std::string closed = folder.file("closed.brdb");
  std::filesystem::copy_file(source.file("w.brdb"), closed);
  ASSERT_TRUE(sqlite_exec(*sqlite_open(closed, SQLITE_OPEN_READWRITE), "PRAGMA journal_mode = WAL"));
  ASSERT_EQ(::chmod(folder.file("").c_str(), 0555), 0);
  const auto before = folder_state(folder);
  const int status = as_ordinary_user([&] {
    for (const std::string& world : {path, closed}) {
      auto read = contents_of(world);
      if (!read) throw std::runtime_error(world + ": " + error_message(read.error()));
      if (*read != saved) return 1;
    }
    // Without a place for the copy, the error says why the world could not be read where it is.
    const temporary_folder_variable tmpdir("/nowhere");
    const save_error expected = make_error(
        error_code::sqlite_error,
        path +
            " is a write-ahead-log world whose log cannot be opened or made beside it (unable to open "
            "database file), and reading a private copy of it failed: io failure: cannot make a private "
            "folder in /nowhere: No such file or directory");
    if (open_brdb(path).error() != expected) throw std::runtime_error(error_message(open_brdb(path).error()));
    return 0;
  });
  EXPECT_EQ(status, 0);
  EXPECT_EQ(folder_state(folder), before);
  ::chmod(folder.file("").c_str(), 0755);
}

// A writer that folds the log into the world and starts the log over just as a private copy is made: the
// copy is made again, and shows what the writer saved.
TEST(brdb_recovery, a_log_started_over_during_a_copy_is_copied_again) {
  scratch_folder folder, temporary;
  const temporary_folder_variable tmpdir(temporary.file(""));
  const std::string path = folder.file("w.brdb");
  auto writer = sqlite_open(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
  ASSERT_TRUE(writer);
  ASSERT_TRUE(sqlite_exec(*writer,
                          "PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0; CREATE TABLE marker (x); "
                          "INSERT INTO marker VALUES (1)"));
  int copies = 0;
  const auto start_log_over = [&] {
    if (copies++ > 0) return;
    EXPECT_TRUE(sqlite_exec(*writer, "PRAGMA wal_checkpoint(TRUNCATE); UPDATE marker SET x = 2"));
  };
  const auto copy = recover_private_copy(path, path, {in_place_refusal::half_written, ""}, start_log_over);
  ASSERT_TRUE(copy) << error_message(copy.error());
  EXPECT_EQ(copies, 2);
  auto reader = sqlite_open(copy->path, SQLITE_OPEN_READONLY);
  ASSERT_TRUE(reader);
  auto marker = sqlite_prepare(*reader, "SELECT x FROM marker");
  ASSERT_TRUE(marker);
  ASSERT_EQ(sqlite_step(*marker), save_result<bool>(true));
  EXPECT_EQ(sqlite_column_int64(*marker, 0), 2);
}

// SQLite's own file layer takes at most 512 bytes of path: such a world opens by its full path and by a
// short path from inside its folder, and a world whose journal or log name is too long for SQLite's layer
// opens through a private copy.
TEST(brdb_recovery, a_world_deeper_than_sqlites_path_limit_opens) {
  scratch_folder folder, temporary;
  const world_contents saved = sample_world_at(folder.file("w.brdb"));
  const std::string deep = make_deep_folder(folder.file(""), 628 - std::string("/w.brdb").size());
  const std::string path = deep + "/w.brdb";
  ASSERT_EQ(path.size(), 628u);
  std::filesystem::copy_file(folder.file("w.brdb"), path);
  const temporary_folder_variable tmpdir(temporary.file(""));

  EXPECT_EQ(contents_of(path).value_or(world_contents{}), saved);
  const auto previous = std::filesystem::current_path();
  std::filesystem::current_path(deep);
  const auto relative = contents_of("w.brdb");
  std::filesystem::current_path(previous);
  EXPECT_EQ(relative.value_or(world_contents{}), saved);

  // Written where SQLite can write them, then moved in with their journal or log.
  const auto move_in = [&](const std::string& suffix) {
    std::filesystem::rename(folder.file("short.brdb"), path);
    std::filesystem::rename(folder.file("short.brdb") + suffix, path + suffix);
  };
  std::filesystem::copy_file(folder.file("w.brdb"), folder.file("short.brdb"));
  interrupt_a_save(folder.file("short.brdb"));
  move_in("-journal");
  EXPECT_EQ(contents_of(path).value_or(world_contents{}), saved);
  std::filesystem::remove(path + "-journal");
  write_world_into_log(folder.file("w.brdb"), folder.file("short.brdb"));
  move_in("-wal");
  EXPECT_EQ(contents_of(path).value_or(world_contents{}), saved);
  EXPECT_EQ(temporary.entries(), std::vector<std::string>{});
}

// A journal pipe beside the world a link leads to would keep SQLite waiting for a writer: it is refused, and
// a regression fails at the alarm instead of hanging.
TEST(brdb_recovery, a_pipe_beside_the_world_a_link_leads_to_is_refused) {
  scratch_folder folder;
  std::filesystem::create_directory(folder.file("real"));
  const std::string world = folder.file("real/w.brdb");
  sample_world_at(world);
  std::filesystem::create_symlink(world, folder.file("link.brdb"));
  const std::string real = std::filesystem::canonical(world).string();
  for (const std::string suffix : {"-journal", "-wal", "-shm"}) {
    ASSERT_EQ(::mkfifo((world + suffix).c_str(), 0600), 0);
    const int status = in_child([&] {
      ::alarm(10);
      const auto opened = open_brdb(folder.file("link.brdb"));
      return !opened && opened.error() ==
                            make_error(error_code::io_failure, real + suffix + " is not a regular file")
                 ? 0
                 : 1;
    });
    EXPECT_EQ(status, 0) << suffix;
    std::filesystem::remove(world + suffix);
  }
}

}  // namespace
}  // namespace kovel
