#include "save/containers/save_size.hpp"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace kovel {

namespace {

std::uint64_t size_or_zero(const std::filesystem::path& path) {
  std::error_code failed;
  const std::uintmax_t size = std::filesystem::file_size(path, failed);
  return failed ? 0 : size;
}

}  // namespace

std::uint64_t save_size_on_disk(const std::string& path, bool with_log) {
  const std::uint64_t file = size_or_zero(path);
  if (!with_log) return file;
  // SQLite opens the log beside the file a link leads to; the larger of that and the one beside the path
  // as given.
  std::uint64_t log = size_or_zero(path + "-wal");
  std::error_code failed;
  const std::filesystem::path target = std::filesystem::canonical(path, failed);
  if (!failed) log = std::max(log, size_or_zero(target.string() + "-wal"));
  return file + log;
}

}  // namespace kovel
