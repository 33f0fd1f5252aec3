#include "save/containers/save_size.hpp"

#include <filesystem>
#include <system_error>

#include "save/containers/sqlite_extent.hpp"

namespace kovel {

std::uint64_t save_held_bytes(const std::string& path, bool with_log) {
  if (!with_log) return allocated_part(path, ~std::uint64_t{0});
  // SQLite opens the log beside the file a link leads to; the larger of that and the one beside the path
  // as given.
  sqlite_log_extent log = measure_sqlite_log(path + "-wal");
  std::error_code failed;
  const std::filesystem::path target = std::filesystem::canonical(path, failed);
  if (!failed) {
    const sqlite_log_extent beside_target = measure_sqlite_log(target.string() + "-wal");
    if (beside_target.bytes > log.bytes) log = beside_target;
  }
  return measure_sqlite_database(path, log.database_pages) + log.bytes;
}

}  // namespace kovel
