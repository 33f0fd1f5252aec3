#include "save/containers/brdb_recovery.hpp"

#include <fmt/format.h>
#include <sqlite3.h>

#include <filesystem>
#include <optional>

#include "save/containers/brdb_schema_check.hpp"
#include "save/containers/lock_wait.hpp"
#include "save/containers/regular_file.hpp"
#include "save/containers/sqlite_extent.hpp"
#include "save/containers/sqlite_read_lock.hpp"

namespace kovel {

namespace {

in_place_refusal refusal_of(int extended_code) {
  switch (extended_code) {
    case SQLITE_READONLY_ROLLBACK:
    case SQLITE_READONLY_RECOVERY: return in_place_refusal::half_written;
    case SQLITE_READONLY_CANTINIT:
    case SQLITE_READONLY_CANTLOCK:
    case SQLITE_READONLY_DIRECTORY: return in_place_refusal::log_out_of_reach;
    default:
      // The world itself is open: what cannot be opened now is its log or the log's index.
      return (extended_code & 0xFF) == SQLITE_CANTOPEN ? in_place_refusal::log_out_of_reach
                                                       : in_place_refusal::none;
  }
}

constexpr std::string_view copy_name = "world";
constexpr const char* companion_suffixes[] = {"-journal", "-wal"};
// A write-ahead log's header changes (new salts) whenever a writer starts the log over, which it may do once
// every frame is in the world's file: a copy of the world made during that would miss the frames the log
// no longer holds.
constexpr std::size_t log_header_size = 32;
constexpr int copy_attempts = 3;

// The first bytes of the log at `path`; none when there is no log.
save_result<byte_vector> log_header(const std::string& path) {
  std::error_code failed;
  if (!std::filesystem::exists(path, failed)) return byte_vector{};
  KOVEL_TRY(reader, regular_file_reader::open(path));
  byte_vector header;
  KOVEL_CHECK(reader->read(header, log_header_size));
  return header;
}

// The world and whichever of its journal and log exist, each once; the log twice over, since folding it
// into the copy may grow the copy's world by as much. What each holds on disk: the copy leaves a sparse
// file's holes out.
std::uint64_t bytes_to_copy(const std::string& opened) {
  constexpr std::uint64_t whole = ~std::uint64_t{0};
  std::uint64_t bytes = allocated_part(opened, whole);
  for (const std::string suffix : companion_suffixes) {
    const std::uint64_t held = allocated_part(opened + suffix, whole);
    bytes += suffix == "-wal" ? 2 * held : held;
  }
  return bytes;
}

// One copy of the world and its journal or log, made under the reader lock. None when the log was started
// over meanwhile.
save_result<std::optional<private_world_copy>> copy_once(const std::string& opened,
                                                         const copy_interruption& after_copy) {
  KOVEL_TRY(log_before, log_header(opened + "-wal"));
  KOVEL_TRY(folder, private_folder::make(bytes_to_copy(opened)));
  KOVEL_TRY(world, folder->copy_in(opened, copy_name));
  for (const std::string suffix : companion_suffixes) {
    std::error_code failed;
    if (std::filesystem::exists(opened + suffix, failed))
      KOVEL_CHECK(folder->copy_in(opened + suffix, std::string(copy_name) + suffix));
  }
  if (after_copy) after_copy();
  KOVEL_TRY(log_copied, log_header(*world + "-wal"));
  // The world's own log is read again: one started over after its header was copied leaves the old header
  // in the copy, ahead of frames of the new log that SQLite then passes over.
  KOVEL_TRY(log_after, log_header(opened + "-wal"));
  if (*log_copied != *log_before || *log_after != *log_before) return std::nullopt;
  return private_world_copy{std::move(*folder), std::move(*world)};
}

// Under SQLite's reader lock no other program rolls the world back, writes it outside its log or deletes the
// log; a writer may still add to the log and fold it into the world, which a copy of both survives, or start
// the log over, which it does not.
save_result<private_world_copy> copy_untorn(const std::string& opened, const copy_interruption& after_copy) {
  KOVEL_TRY(lock, sqlite_read_lock::take(opened, held_lock_wait));
  for (int attempt = 0; attempt < copy_attempts; ++attempt) {
    KOVEL_TRY(copy, copy_once(opened, after_copy));
    if (*copy) return std::move(**copy);
  }
  return fail(error_code::io_failure,
              fmt::format("another program started the world's write-ahead log over during each of {} copies",
                          copy_attempts));
}

// The copy is changed only by SQLite's own mending: the last save's unfinished changes rolled back, or the
// log's complete ones kept, and the log folded into the world so that it is one file. SQLite loads the
// schema only once that is done and the schema's records are checked (brdb_schema_check.hpp): reading the
// schema version and folding the log in need none of it.
save_result<private_world_copy> copy_and_recover(const std::string& opened,
                                                 const copy_interruption& after_copy) {
  KOVEL_TRY(copy, copy_untorn(opened, after_copy));
  {
    KOVEL_TRY(db, sqlite_open(copy->path, SQLITE_OPEN_READWRITE));
    KOVEL_CHECK(sqlite_exec(*db, "PRAGMA schema_version"));
    const int folded =
        sqlite3_wal_checkpoint_v2(db->get(), "main", SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    if (folded != SQLITE_OK) return fail(error_code::sqlite_error, sqlite3_errmsg(db->get()));
    KOVEL_CHECK(check_schema_records(copy->path, copy->path + "-wal"));
    // The copy is thrown away after the read: nothing of it needs to reach the disk.
    KOVEL_CHECK(sqlite_exec(*db, "PRAGMA synchronous = OFF; PRAGMA journal_mode = DELETE"));
  }
  return copy;
}

}  // namespace

in_place_check check_in_place(const sqlite_db& db) {
  auto stmt = sqlite_prepare(db, "PRAGMA schema_version");
  if (stmt && sqlite_step(*stmt)) return {};
  const in_place_refusal refusal = refusal_of(sqlite3_extended_errcode(db.get()));
  if (refusal == in_place_refusal::none) return {};
  return {refusal, sqlite3_errmsg(db.get())};
}

save_result<private_world_copy> recover_private_copy(const std::string& opened, const std::string& shown,
                                                     const in_place_check& why,
                                                     const copy_interruption& after_copy) {
  auto copy = copy_and_recover(opened, after_copy);
  if (copy) return copy;
  const std::string cause = error_message(copy.error());
  if (why.refusal == in_place_refusal::half_written)
    return fail(error_code::sqlite_error,
                fmt::format("{} was left half-written by a save that did not finish, and recovering a "
                            "private copy of it failed: {}",
                            shown, cause));
  return fail(error_code::sqlite_error,
              fmt::format("{} is a write-ahead-log world whose log cannot be opened or made beside it ({}), "
                          "and reading a private copy of it failed: {}",
                          shown, why.message, cause));
}

}  // namespace kovel
