#include "save/containers/brdb_recovery.hpp"

#include <fmt/format.h>
#include <sqlite3.h>

#include <filesystem>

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

constexpr const char* companion_suffixes[] = {"-journal", "-wal"};

// The world and whichever of its journal and log exist, each once; the log twice over, since folding it
// into the copy may grow the copy's world by as much.
std::uint64_t bytes_to_copy(const std::string& opened) {
  std::error_code failed;
  std::uint64_t bytes = std::filesystem::file_size(opened, failed);
  for (const std::string suffix : companion_suffixes) {
    const std::uint64_t size = std::filesystem::file_size(opened + suffix, failed);
    if (!failed) bytes += suffix == "-wal" ? 2 * size : size;
  }
  return bytes;
}

// The copy is changed only by SQLite's own mending: the last save's unfinished changes rolled back, or the
// log's complete ones kept, and the log folded into the world so that it is one file.
save_result<private_world_copy> copy_and_recover(const std::string& opened) {
  constexpr std::string_view copy_name = "world";
  KOVEL_TRY(folder, private_folder::make(bytes_to_copy(opened)));
  KOVEL_TRY(world, folder->copy_in(opened, copy_name));
  for (const std::string suffix : companion_suffixes) {
    std::error_code failed;
    if (std::filesystem::exists(opened + suffix, failed))
      KOVEL_CHECK(folder->copy_in(opened + suffix, std::string(copy_name) + suffix));
  }
  {
    KOVEL_TRY(db, sqlite_open(*world, SQLITE_OPEN_READWRITE));
    // The copy is thrown away after the read: nothing of it needs to reach the disk.
    KOVEL_CHECK(
        sqlite_exec(*db, "PRAGMA synchronous = OFF; PRAGMA schema_version; PRAGMA journal_mode = DELETE"));
  }
  return private_world_copy{std::move(*folder), std::move(*world)};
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
                                                     const in_place_check& why) {
  auto copy = copy_and_recover(opened);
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
