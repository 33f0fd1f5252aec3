// Saves that cannot be opened, end to end: each failure says what SQLite or the system said, none waits
// forever, and a failed allocation names the file. Runs that could hang keep a short time limit, so that a
// regression fails instead of hanging.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "save/containers/sqlite_handle.hpp"
#include "tests/support/blocked_call.hpp"
#include "tests/support/child_process.hpp"
#include "tests/support/interrupted_save.hpp"
#include "tests/support/scratch_folder.hpp"
#include "tests/viewer/app/zinta_runner.hpp"
#include "tools/save_builder/sample_world.hpp"
#include "tools/save_builder/save_placement.hpp"

namespace zinta {
namespace {

using namespace kovel::support;

constexpr std::chrono::seconds hang_guard(60);

// A sanitizer build reserves more address space than any small limit allows.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool sanitized = true;
#else
constexpr bool sanitized = false;
#endif

testing::zinta_result dump(const std::string& save,
                           std::optional<std::uint64_t> address_space_limit = std::nullopt) {
  testing::zinta_run run;
  run.arguments = {"--dump-bricks", "--save", save};
  run.time_limit = hang_guard;
  run.address_space_limit = address_space_limit;
  return testing::run_zinta(run);
}

// The one line of a failed opening.
std::string refusal(const std::string& path, const std::string& reason) {
  return "fatal: reading " + path + ": " + reason + "\n";
}

// A file of `size` bytes that begins with `head` and holds nothing after it: it takes no room on disk.
void write_sparse(const std::string& path, const std::string& head, off_t size) {
  write_bytes(path, text_bytes(head));
  ASSERT_EQ(::truncate(path.c_str(), size), 0);
}

constexpr off_t four_gibibytes = off_t{4} << 30;
// Far less than such a file: a program that read it whole would run out of memory.
constexpr std::uint64_t one_gibibyte = std::uint64_t{1} << 30;

// A text file is no database, and no table is missing from it; an empty path names no file; a read that the
// system fails (the first page of /proc/self/mem is mapped by no process) is an I/O failure with its reason.
TEST(zinta_open_failures, say_what_sqlite_or_the_system_said) {
  if (!std::filesystem::exists("/proc/self/mem")) GTEST_SKIP() << "no /proc/self/mem";
  scratch_folder folder;
  const std::string text = folder.file("text.brdb");
  write_bytes(text, text_bytes(std::string(4096, 'x')));
  const std::string mem = folder.file("mem.brz");
  std::filesystem::create_symlink("/proc/self/mem", mem);
  const std::vector<std::pair<std::string, std::string>> cases = {
      {text, "sqlite error: file is not a database"},
      {"", "io failure: the path is empty"},
      {mem, "io failure: reading " + mem + ": Input/output error"},
  };
  for (const auto& [path, reason] : cases) {
    const testing::zinta_result r = dump(path);
    EXPECT_EQ(r.status, 1) << path;
    EXPECT_EQ(r.out, "") << path;
    EXPECT_EQ(r.err, refusal(path, reason)) << path;
  }
}

// A save its reader may not read: the system's reason follows what could not be opened. The runs are made as
// an ordinary user, whom the permission bits bind (they do not bind the superuser).
TEST(zinta_open_failures, an_unreadable_save_names_the_reason) {
  scratch_folder folder;
  write_save_brdb(sample_world().files(), folder.file("locked.brdb"));
  write_save_brz(sample_world().files(), folder.file("locked.brz"));
  write_save_brz(sample_world().files(), folder.file("locked.BRZ"));
  const std::vector<std::pair<std::string, std::string>> cases = {
      {folder.file("locked.brdb"),
       "sqlite error: " + folder.file("locked.brdb") + ": unable to open database file: Permission denied"},
      {folder.file("locked.brz"),
       "io failure: cannot open " + folder.file("locked.brz") + ": Permission denied"},
      {folder.file("locked.BRZ"),
       "io failure: cannot open " + folder.file("locked.BRZ") + ": Permission denied"},
  };
  for (const auto& [path, reason] : cases) ASSERT_EQ(::chmod(path.c_str(), 0), 0);
  const int status = as_ordinary_user([&] {
    for (const auto& [path, reason] : cases) {
      const testing::zinta_result r = dump(path);
      if (r.status != 1 || r.err != refusal(path, reason))
        throw std::runtime_error(path + ": status " + std::to_string(r.status) + ", " + r.err);
    }
    return 0;
  });
  EXPECT_EQ(status, 0);
}

// A relative path SQLite would read as a URI or as its in-memory database opens the file of that name.
TEST(zinta_open_failures, a_world_named_like_a_special_sqlite_name_is_that_file) {
  scratch_folder folder;
  write_save_brdb(sample_world().files(), folder.file("w.brdb"));
  const testing::zinta_result expected = dump(folder.file("w.brdb"));
  ASSERT_EQ(expected.status, 0) << expected.err;
  for (const std::string name : {":memory:", "file:w.brdb"}) {
    std::filesystem::copy_file(folder.file("w.brdb"), folder.file(name));
    testing::zinta_run run;
    run.arguments = {"--dump-bricks", "--save", name};
    run.working_folder = folder.file("");
    const testing::zinta_result r = testing::run_zinta(run);
    EXPECT_EQ(r.status, 0) << name << ": " << r.err;
    EXPECT_EQ(r.out, expected.out) << name;
  }
}

// Another program holding the world locked (as the game does while it saves) is waited for a few seconds,
// then reported; a lock released during the wait lets the load go on.
TEST(zinta_open_failures, a_locked_world_is_waited_for_then_reported) {
  scratch_folder folder;
  const std::string path = folder.file("w.brdb");
  write_save_brdb(sample_world().files(), path);
  auto holder = kovel::sqlite_open(path, SQLITE_OPEN_READWRITE);
  ASSERT_TRUE(holder);
  ASSERT_TRUE(kovel::sqlite_exec(*holder, "BEGIN EXCLUSIVE"));

  const testing::zinta_result locked = dump(path);
  EXPECT_EQ(locked.status, 1);
  EXPECT_EQ(locked.err, refusal(path, "sqlite error: database is locked"));

  // The lock goes once the program waits for it (sleeping between its tries), well within its wait.
  testing::zinta_run run;
  run.arguments = {"--dump-bricks", "--save", path};
  run.time_limit = hang_guard;
  run.while_running = [&](pid_t pid) {
    EXPECT_TRUE(wait_until_blocked_in("/proc/" + std::to_string(pid), {SYS_nanosleep, SYS_clock_nanosleep}));
    EXPECT_TRUE(kovel::sqlite_exec(*holder, "ROLLBACK"));
  };
  const testing::zinta_result waited = testing::run_zinta(run);
  EXPECT_EQ(waited.status, 0) << waited.err;
  EXPECT_EQ(waited.err, "");
  EXPECT_FALSE(waited.out.empty());
}

// SQLite opens a journal, a write-ahead log or its index beside the world, and beside the world a link leads
// to; a pipe there would keep it waiting for a writer forever.
TEST(zinta_open_failures, a_file_beside_a_world_that_could_block_is_refused) {
  scratch_folder folder;
  std::filesystem::create_directory(folder.file("real"));
  const std::string world = folder.file("real/w.brdb");
  write_save_brdb(sample_world().files(), world);
  std::filesystem::create_symlink(world, folder.file("link.brdb"));
  // The path given, and the world's path as the refusal names it.
  const std::pair<std::string, std::string> saves[] = {
      {world, world}, {folder.file("link.brdb"), std::filesystem::canonical(world).string()}};
  for (const auto& [save, named] : saves) {
    for (const std::string suffix : {"-journal", "-wal", "-shm"}) {
      ASSERT_EQ(::mkfifo((world + suffix).c_str(), 0600), 0);
      const testing::zinta_result r = dump(save);
      EXPECT_EQ(r.status, 1) << save << suffix;
      EXPECT_EQ(r.out, "") << save << suffix;
      EXPECT_EQ(r.err, refusal(save, "io failure: " + named + suffix + " is not a regular file"))
          << save << suffix;
      std::filesystem::remove(world + suffix);
    }
  }
}

// A save the game did not finish (its writer killed) is read as of the last complete one, from a private
// copy that is gone when the run ends; the user's files stay as they were. Without a place for the copy,
// the error says what happened to the world.
TEST(zinta_open_failures, a_half_written_world_opens_as_of_its_last_save) {
  scratch_folder folder, temporary;
  const std::string path = folder.file("hot.brdb");
  write_save_brdb(sample_world().files(), path);
  const testing::zinta_result saved = dump(path);
  ASSERT_EQ(saved.status, 0) << saved.err;
  interrupt_a_save(path);
  ASSERT_TRUE(std::filesystem::exists(path + "-journal"));
  const std::vector<std::string> entries = folder.entries();
  const kovel::byte_vector world = read_bytes(path), journal = read_bytes(path + "-journal");

  testing::zinta_run run;
  run.arguments = {"--dump-bricks", "--save", path};
  run.time_limit = hang_guard;
  run.environment = {{"TMPDIR", temporary.file("")}};
  const testing::zinta_result r = testing::run_zinta(run);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out, saved.out);
  EXPECT_EQ(temporary.entries(), std::vector<std::string>{});

  run.environment = {{"TMPDIR", folder.file("nowhere")}};
  const testing::zinta_result refused = testing::run_zinta(run);
  EXPECT_EQ(refused.status, 1);
  EXPECT_EQ(refused.err,
            refusal(path, "sqlite error: " + path +
                              " was left half-written by a save that did not finish, and "
                              "recovering a private copy of it failed: io failure: cannot make a "
                              "private folder in " +
                              folder.file("nowhere") + ": No such file or directory"));
  EXPECT_EQ(folder.entries(), entries);
  EXPECT_EQ(read_bytes(path), world);
  EXPECT_EQ(read_bytes(path + "-journal"), journal);
}

// A world whose latest saves are only in its write-ahead log, in a folder its reader may not write to (as
// on a read-only mount): SQLite cannot make the log's index there, and a private copy is read. The run is
// made as an ordinary user, whom the folder's permissions bind.
TEST(zinta_open_failures, a_logged_world_in_a_read_only_folder_opens) {
  scratch_folder source, folder;
  write_save_brdb(sample_world().files(), source.file("w.brdb"));
  const testing::zinta_result saved = dump(source.file("w.brdb"));
  ASSERT_EQ(saved.status, 0) << saved.err;
  const std::string path = folder.file("w.brdb");
  write_world_into_log(source.file("w.brdb"), path);
  ASSERT_EQ(::chmod(folder.file("").c_str(), 0555), 0);
  const std::vector<std::string> entries = folder.entries();
  const int status = as_ordinary_user([&] {
    const testing::zinta_result r = dump(path);
    if (r.status != 0 || r.out != saved.out)
      throw std::runtime_error("status " + std::to_string(r.status) + ", " + r.err);
    return 0;
  });
  EXPECT_EQ(status, 0);
  EXPECT_EQ(folder.entries(), entries);
  ::chmod(folder.file("").c_str(), 0755);
}

// SQLite's own file layer takes at most 512 bytes of path: a world at 628 bytes opens by its full path, and
// by a short path from inside its folder.
TEST(zinta_open_failures, a_world_deeper_than_sqlites_path_limit_opens) {
  scratch_folder folder;
  write_save_brdb(sample_world().files(), folder.file("w.brdb"));
  const testing::zinta_result saved = dump(folder.file("w.brdb"));
  ASSERT_EQ(saved.status, 0) << saved.err;
  const std::string deep = make_deep_folder(folder.file(""), 628 - std::string("/w.brdb").size());
  const std::string path = deep + "/w.brdb";
  ASSERT_EQ(path.size(), 628u);
  std::filesystem::copy_file(folder.file("w.brdb"), path);

  const testing::zinta_result full = dump(path);
  EXPECT_EQ(full.status, 0) << full.err;
  EXPECT_EQ(full.out, saved.out);
  testing::zinta_run run;
  run.arguments = {"--dump-bricks", "--save", "w.brdb"};
  run.working_folder = deep;
  run.time_limit = hang_guard;
  const testing::zinta_result relative = testing::run_zinta(run);
  EXPECT_EQ(relative.status, 0) << relative.err;
  EXPECT_EQ(relative.out, saved.out);
}

// A large file named .brz is refused by its first bytes, before the rest of it is read (under an address
// space limit far below its size, where a sanitizer build allows one).
TEST(zinta_open_failures, a_large_file_that_is_no_archive_is_refused_by_its_header) {
  scratch_folder folder;
  const std::string path = folder.file("x.brz");
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"", "invalid brz magic: not a .brz archive"},
      {"BRZ\x07", "invalid brz version: 7"},
  };
  for (const auto& [head, reason] : cases) {
    write_sparse(path, head, four_gibibytes);
    const testing::zinta_result r = dump(path, sanitized ? std::nullopt : std::optional(one_gibibyte));
    EXPECT_EQ(r.status, 1) << reason;
    EXPECT_EQ(r.err, refusal(path, reason));
  }
}

// An archive whose plain index, within the load's allowance, is more than the program may map: the failed
// allocation is reported as a failed reading of the file, not as a bare std::bad_alloc.
TEST(zinta_open_failures, running_out_of_memory_while_reading_names_the_file) {
  if (sanitized) GTEST_SKIP() << "address space limits do not fit a sanitizer build";
  scratch_folder folder;
  const std::string path = folder.file("x.brz");
  // Magic, version, a plain index (method 0) of 1000 MiB, and the index's bytes (zeros) after its hash.
  const std::string index_size("\x00\x00\x80\x3e", 4);  // 1000 << 20, little-endian
  write_sparse(path, std::string("BRZ\0\0", 5) + index_size + index_size, four_gibibytes);
  const testing::zinta_result r = dump(path, one_gibibyte / 2);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, refusal(path, "out of memory"));
}

}  // namespace
}  // namespace zinta
