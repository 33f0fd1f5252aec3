/*
 * Defines the fixed creation script of a .brdb world and the wall clock that gives a world's time
 * when none is given. The script is a raw string literal, so the byte just past the view's end is
 * the literal's terminating zero, which lets it be passed where a zero-terminated string is
 * wanted.
 */
#include "save/containers/brdb_format.hpp"

#include <chrono>

namespace kovel {

// Exactly as every .brdb holds it; the text (1069 bytes) is part of the format.
const std::string_view brdb_schema_sql = R"sql(
CREATE TABLE IF NOT EXISTS blobs (
    blob_id INTEGER PRIMARY KEY,
    compression INTEGER,
    size_uncompressed INTEGER,
    size_compressed INTEGER,
    delta_base_id INTEGER REFERENCES blobs(blob_id),
    hash BLOB,
    content BLOB
);
CREATE INDEX IF NOT EXISTS blobs_size_hash ON blobs(size_uncompressed, hash);

CREATE TABLE IF NOT EXISTS revisions (
    revision_id INTEGER PRIMARY KEY,
    description TEXT,
    created_at INTEGER
);

CREATE TABLE IF NOT EXISTS folders (
    folder_id INTEGER PRIMARY KEY,
    parent_id INTEGER REFERENCES folders(folder_id),
    name TEXT,
    created_at INTEGER,
    deleted_at INTEGER
);
CREATE INDEX IF NOT EXISTS folders_parent_name_deleted
    ON folders(parent_id, name, deleted_at);

CREATE TABLE IF NOT EXISTS files (
    file_id INTEGER PRIMARY KEY,
    parent_id INTEGER REFERENCES folders(folder_id),
    name TEXT,
    content_id INTEGER REFERENCES blobs(blob_id),
    created_at INTEGER,
    deleted_at INTEGER
);
CREATE INDEX IF NOT EXISTS files_parent_name_deleted
    ON files(parent_id, name, deleted_at);
)sql";

std::int64_t brdb_current_time() {
  const auto since_epoch = std::chrono::system_clock::now().time_since_epoch();
  // duration_cast to seconds truncates toward zero, so a time 12.9 s past the epoch gives 12.
  return std::chrono::duration_cast<std::chrono::seconds>(since_epoch).count();
}

}  // namespace kovel
