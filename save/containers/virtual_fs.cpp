/*
 * Holds a save's folder, file and blob tables, resolves slash-separated paths to them, reads and
 * checks blob contents, and lists every file path. Lookups walk a path one component at a time
 * against child indexes that are built on the first lookup and built again after assign_tables
 * replaces the tables. A blob's bytes are its own data, or, when that is empty and the attached
 * database holds it, the database's copy; read_blob decompresses them where needed and checks
 * their length and BLAKE3 hash. blob_as_of picks a file's version by creation time among the
 * deleted schema files, and list_paths charges work for each path it builds.
 */
#include "save/containers/virtual_fs.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <bit>

#include "save/containers/brdb_blob_source.hpp"
#include "save/containers/load_limits.hpp"
#include "save/containers/saturating.hpp"
#include "save/containers/work_meter.hpp"

namespace kovel {

namespace {

// Moves `rest` past the next component and returns it, or nothing when no component is left. Lookups
// walk a path with this directly, so resolving allocates nothing.
std::optional<std::string_view> next_component(std::string_view& rest) {
  // Empty components and "." are skipped: "a//./b" gives "a" and then "b"; ".." is kept as an
  // ordinary name.
  while (!rest.empty()) {
    const std::size_t slash = rest.find('/');
    const std::string_view part = rest.substr(0, slash);
    rest.remove_prefix(slash == std::string_view::npos ? rest.size() : slash + 1);
    if (!part.empty() && part != ".") return part;
  }
  return std::nullopt;
}

}  // namespace

std::vector<std::string_view> split_path(std::string_view path) {
  std::vector<std::string_view> parts;
  while (auto part = next_component(path)) parts.push_back(*part);
  return parts;
}

void virtual_fs::assign_tables(std::vector<vfs_folder> new_folders, std::vector<vfs_file> new_files,
                               std::vector<vfs_blob> new_blobs) {
  folders = std::move(new_folders);
  files = std::move(new_files);
  blobs = std::move(new_blobs);
  database.reset();  // new blobs hold their own bytes
  // The next lookup builds the indexes again against the new tables.
  indexes_built_ = false;
}

void virtual_fs::set_deleted_schema_files(std::vector<deleted_schema_file> list) {
  deleted_schema_files = std::move(list);
}

void virtual_fs::build_child_indexes() const {
  // Built once, then reused by every later lookup until the tables are replaced.
  if (indexes_built_) return;
  folder_index_.build(folders);
  file_index_.build(files);
  indexes_built_ = true;
}

std::optional<std::int32_t> virtual_fs::find_folder_child(std::int32_t parent, std::string_view name) const {
  build_child_indexes();
  return folder_index_.find(folders, parent, name);
}

std::optional<std::int32_t> virtual_fs::find_file_child(std::int32_t parent, std::string_view name) const {
  build_child_indexes();
  return file_index_.find(files, parent, name);
}

std::optional<std::int32_t> virtual_fs::resolve_folder(std::string_view path) const {
  // Folder -1 is the top, so an empty path or "/" resolves to it.
  std::int32_t current = -1;
  while (auto part = next_component(path)) {
    auto child = find_folder_child(current, *part);
    if (!child) return std::nullopt;
    current = *child;
  }
  return current;
}

std::optional<std::int32_t> virtual_fs::resolve_file(std::string_view path) const {
  // The last component is the file's name and every one before it a folder: "a/b/c.txt" finds
  // folder a, then b inside it, then file c.txt in b; an empty path names no file.
  auto part = next_component(path);
  if (!part) return std::nullopt;
  std::int32_t folder = -1;
  for (auto next = next_component(path); next; next = next_component(path)) {
    auto child = find_folder_child(folder, *part);
    if (!child) return std::nullopt;
    folder = *child;
    part = next;
  }
  return find_file_child(folder, *part);
}

bool virtual_fs::stored_in_database(std::int32_t blob) const {
  // Non-empty data is the blob's own copy; empty data counts as stored in the database only when a
  // database is attached and holds that blob.
  return blobs[static_cast<std::size_t>(blob)].data.empty() && database && database->holds(blob);
}

save_result<byte_view> virtual_fs::stored_bytes(std::int32_t blob, byte_vector& scratch) const {
  if (!stored_in_database(blob)) return byte_view(blobs[static_cast<std::size_t>(blob)].data);
  KOVEL_CHECK(database->read(blob, scratch));
  return byte_view(scratch);
}

std::uint64_t virtual_fs::stored_size(std::int32_t blob) const {
  // -1 and any other position outside the table count as zero bytes.
  if (blob < 0 || static_cast<std::size_t>(blob) >= blobs.size()) return 0;
  if (!stored_in_database(blob)) return blobs[static_cast<std::size_t>(blob)].data.size();
  return database->stored_size(blob);
}

std::uint64_t virtual_fs::stored_total() const {
  std::uint64_t total = 0;
  for (std::size_t i = 0; i < blobs.size(); ++i) total += stored_size(static_cast<std::int32_t>(i));
  return total;
}

save_result<byte_vector> virtual_fs::read_blob(std::int32_t blob) const {
  // -1 means the file has no blob: its contents are empty.
  if (blob == -1) return byte_vector{};
  if (blob < 0 || static_cast<std::size_t>(blob) >= blobs.size())
    return fail(error_code::out_of_range, fmt::format("blob index {}", blob));
  const vfs_blob& b = blobs[static_cast<std::size_t>(blob)];
  // The declared size is refused before any stored byte is read.
  if (b.size > max_plain_blob_size)
    return fail(error_code::too_large_to_load, fmt::format("blob {}: {}", blob, oversized_detail(b.size)));
  byte_vector scratch;
  KOVEL_TRY(stored, stored_bytes(blob, scratch));
  byte_vector plain;
  if (b.compressed) {
    auto decoded = decompress_zstd(*stored, b.size);
    if (!decoded) return std::unexpected(std::move(decoded.error()));
    plain = std::move(*decoded);
  } else {
    // Checked before the copy: a stored blob of the wrong length is never copied. Bytes just read from the
    // database are taken over, not copied.
    if (stored->size() != b.size) return fail(error_code::size_mismatch, fmt::format("blob {}", blob));
    // The view points into scratch only when the bytes came from the database.
    if (stored->data() == scratch.data())
      plain = std::move(scratch);
    else
      plain.assign(stored->begin(), stored->end());
  }
  // For a compressed blob this checks the decoded length against the declared one.
  if (plain.size() != b.size) return fail(error_code::size_mismatch, fmt::format("blob {}", blob));
  if (blake3_digest(plain) != b.hash) return fail(error_code::hash_mismatch, fmt::format("blob {}", blob));
  return plain;
}

save_result<byte_vector> virtual_fs::read_file(std::string_view path) const {
  auto file = resolve_file(path);
  if (!file) return fail(error_code::path_not_found, std::string(path));
  return read_blob(files[static_cast<std::size_t>(*file)].blob);
}

std::optional<std::int32_t> virtual_fs::blob_as_of(std::string_view path, std::int64_t t) const {
  auto position = resolve_file(path);
  if (!position) return std::nullopt;
  const vfs_file& f = files[static_cast<std::size_t>(*position)];
  // Without deleted versions, or with t of 0, the live file's blob is the answer.
  if (deleted_schema_files.empty() || t == 0) return f.blob;
  std::int32_t best_blob = -1;
  std::int64_t best_time = -1;
  // For example, a live file created at 50 with deleted versions from 30 and 40: t = 45 passes
  // over the live file and picks the version from 40; t = 20 finds none and falls back to the live
  // blob.
  if (f.created_at <= t) {
    best_blob = f.blob;
    best_time = f.created_at;
  }
  // Strictly newer only: the live file wins a tie, and so does the first of equal deleted versions.
  for (const deleted_schema_file& d : deleted_schema_files) {
    if (d.parent == f.parent && d.name == f.name && d.created_at <= t && d.created_at > best_time) {
      best_blob = d.blob;
      best_time = d.created_at;
    }
  }
  return best_blob == -1 ? f.blob : best_blob;
}

std::string virtual_fs::folder_path(std::int32_t folder) const {
  std::vector<std::string_view> names;
  // A folder of -1 or outside the table yields an empty path.
  std::int64_t current = folder;
  // One name more than there are folders proves a loop; stop there.
  while (current >= 0 && static_cast<std::size_t>(current) < folders.size() &&
         names.size() <= folders.size()) {
    const vfs_folder& f = folders[static_cast<std::size_t>(current)];
    names.push_back(f.name);
    current = f.parent;
  }
  std::string path;
  // Names were gathered from the folder up to the top, so they are joined in reverse.
  for (auto name = names.rbegin(); name != names.rend(); ++name) {
    if (name != names.rbegin()) path += '/';
    path += *name;
  }
  return path;
}

std::string virtual_fs::file_path(const vfs_file& file) const {
  std::string path = folder_path(file.parent);
  // A file at the top, or one whose parent is not in the table, is named by its name alone.
  if (path.empty()) return file.name;
  path += '/';
  path += file.name;
  return path;
}

std::vector<std::string> virtual_fs::list_paths() const {
  // Many files share a folder: build each folder's path once.
  std::vector<std::optional<std::string>> folder_paths(folders.size());
  std::vector<std::string> paths;
  paths.reserve(files.size());
  // Each path is built, sorted among the others and then looked up by the load: work of its length, which
  // a deep tree makes long, and of the comparisons a sort makes.
  const std::uint64_t work_per_byte = work_per_path_byte * static_cast<std::uint64_t>(std::bit_width(files.size()));
  for (const vfs_file& file : files) {
    // Only a file whose parent is in the table shares a cached folder path.
    const bool cacheable = file.parent >= 0 && static_cast<std::size_t>(file.parent) < folders.size();
    if (!cacheable) {
      paths.push_back(file_path(file));
    } else {
      auto& prefix = folder_paths[static_cast<std::size_t>(file.parent)];
      if (!prefix) prefix = folder_path(file.parent);
      paths.push_back(prefix->empty() ? file.name : *prefix + '/' + file.name);
    }
    // One more than the path's length, so even an empty path costs work; when the charge is
    // refused the list returned is empty.
    if (!charge_work(saturating_product(paths.back().size() + 1, work_per_byte))) return {};
  }
  // Paths sort bytewise, as std::string compares them.
  std::sort(paths.begin(), paths.end());
  return paths;
}

}  // namespace kovel
