#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "save/containers/blob_codec.hpp"
#include "save/containers/bytes.hpp"
#include "save/containers/child_index.hpp"
#include "save/containers/error.hpp"

namespace kovel {

// Tables refer to each other by position; -1 means the root (parent) or no contents (blob).
struct vfs_folder {
  std::int32_t parent = -1;
  std::string name;
};

struct vfs_file {
  std::int32_t parent = -1;
  std::int32_t blob = -1;
  std::string name;
  std::int64_t created_at = 0;  // Unix seconds; 0 outside .brdb worlds
};

struct vfs_blob {
  bool compressed = false;  // the stored bytes are one zstd frame, else the plain bytes
  std::uint64_t size = 0;   // plain length
  digest hash{};            // BLAKE3 of the plain bytes
  byte_vector data;         // as stored; empty while the stored bytes are left in the save's database
};

class brdb_blob_source;

// An earlier version of a .schema file, for reading data files with the schema of their own time.
struct deleted_schema_file {
  std::int32_t parent = -1;
  std::string name;
  std::int32_t blob = -1;
  std::int64_t created_at = 0;
  std::int64_t deleted_at = 0;
};

// Components of a '/'-separated path; empty and "." components are skipped, ".." is an ordinary name.
std::vector<std::string_view> split_path(std::string_view path);

// An opened save. The tables are public and read directly; the two lookup indexes are private caches that
// the first lookup builds and that the editing operations keep current (a caller that appends to the tables
// itself must call assign_tables instead). Once built, and while nobody edits, every read operation only
// reads the object, so any number of threads may read at once.
struct virtual_fs {
  std::vector<vfs_folder> folders;
  std::vector<vfs_file> files;
  std::vector<vfs_blob> blobs;
  std::vector<deleted_schema_file> deleted_schema_files;
  // An opened .brdb's database, which holds the stored bytes of the save's first blobs: a blob it holds
  // whose data is empty reads them from there. None for a save held whole in memory.
  std::shared_ptr<const brdb_blob_source> database;
  void assign_tables(std::vector<vfs_folder> new_folders, std::vector<vfs_file> new_files,
                     std::vector<vfs_blob> new_blobs);
  void set_deleted_schema_files(std::vector<deleted_schema_file> list);
  void build_child_indexes() const;
  bool lookup_indexes_built() const { return indexes_built_; }

  std::optional<std::int32_t> find_folder_child(std::int32_t parent, std::string_view name) const;
  std::optional<std::int32_t> find_file_child(std::int32_t parent, std::string_view name) const;
  std::optional<std::int32_t> resolve_folder(std::string_view path) const;
  std::optional<std::int32_t> resolve_file(std::string_view path) const;

  // The bytes of blob `blob` (in range) as stored: its data, or read from the database into `scratch`.
  // Any number of threads may read at once.
  save_result<byte_view> stored_bytes(std::int32_t blob, byte_vector& scratch) const;
  // The length of blob `blob`'s stored bytes (0 for -1 and out of range), without reading them.
  std::uint64_t stored_size(std::int32_t blob) const;
  // The stored lengths of all blobs: what the save holds, which bounds what reading it may build.
  std::uint64_t stored_total() const;
  // Decompresses and verifies size, then BLAKE3 hash. Blob -1 reads as empty.
  save_result<byte_vector> read_blob(std::int32_t blob) const;
  save_result<byte_vector> read_file(std::string_view path) const;
  // The blob of the version of `path` current at time t (0: the live one), using deleted .schema versions.
  std::optional<std::int32_t> blob_as_of(std::string_view path, std::int64_t t) const;

  std::string folder_path(std::int32_t folder) const;
  std::string file_path(const vfs_file& file) const;
  // Every file's path, sorted; its work is charged to the load's meter, and a listing the meter refuses
  // stops short (the load then reports the meter's refusal).
  std::vector<std::string> list_paths() const;

  // Editing: appends only, keeping the indexes current. Not for use while other threads read.
  std::int32_t make_folders(std::string_view path);
  save_result<void> create_file(std::string_view path);
  save_result<void> write_file(std::string_view path, byte_view contents, std::int32_t level);
  // One line per file, sorted by path: plain size, tab, path.
  std::string listing_text() const;

 private:
  mutable child_index folder_index_;
  mutable child_index file_index_;
  mutable bool indexes_built_ = false;

  // Whether blob `blob` (in range) is read from the database rather than held in memory.
  bool stored_in_database(std::int32_t blob) const;

  save_result<std::pair<std::int32_t, std::string_view>> prepare_new_file(std::string_view path);
  void append_file(std::int32_t parent, std::string_view name, std::int32_t blob);
};

}  // namespace kovel
