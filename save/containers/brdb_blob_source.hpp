#pragma once

#include <cstdint>
#include <vector>

#include "save/containers/bytes.hpp"
#include "save/containers/error.hpp"
#include "save/containers/sqlite_handle.hpp"

namespace kovel {

// The blobs table of an opened world database, kept open so that a blob's stored bytes are read when the
// blob is, instead of all of them being copied out when the world opens. It knows the row of each of the
// save's first blobs (those the database holds). The connection must be opened in SQLite's serialized mode:
// a read holds the connection's own mutex from stepping its one statement to copying the bytes out, so any
// number of threads may read at once and every error carries the message of its own read.
// Where the database keeps one blob's stored bytes: the row of the blobs table with its blob_id, the first
// such row where several have one (the row files naming that id read).
struct brdb_blob_row {
  std::int64_t id = 0;            // blob_id
  std::uint64_t stored_size = 0;  // the content's length
};

class brdb_blob_source {
 public:
  brdb_blob_source(sqlite_db db, std::vector<brdb_blob_row> rows)
      : db_(std::move(db)), rows_(std::move(rows)) {}

  // Whether the stored bytes of the save's blob `blob` are in the database.
  bool holds(std::int32_t blob) const { return blob >= 0 && static_cast<std::size_t>(blob) < rows_.size(); }
  // Replaces `out` with the stored bytes of a blob it holds; failures are sqlite_error under the context
  // "blob <blob>".
  save_result<void> read(std::int32_t blob, byte_vector& out) const;
  // The length of a blob's stored bytes, known without reading them.
  std::uint64_t stored_size(std::int32_t blob) const {
    return rows_[static_cast<std::size_t>(blob)].stored_size;
  }

 private:
  sqlite_db db_;
  std::vector<brdb_blob_row> rows_;  // by blob
  mutable sqlite_stmt statement_;    // prepared by the first read; used only under the connection's mutex
};

}  // namespace kovel
