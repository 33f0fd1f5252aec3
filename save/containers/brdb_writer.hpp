#pragma once

#include <cstdint>
#include <string>

#include "save/containers/error.hpp"
#include "save/containers/virtual_fs.hpp"

namespace kovel {

struct brdb_write_options {
  std::int32_t level = 0;       // zstd level for blobs; 0 or less stores them plain
  std::string description;      // revisions.description
  std::int64_t created_at = 0;  // the revision's time, Unix seconds; 0: now
};

// Writes the whole tree as a new .brdb world of one revision. The database is built in a new file next to
// the target and replaces it only after everything succeeded, so a failure leaves an existing file as it
// was. The tree is checked first: a parent or blob position outside its table is invalid_path "invalid path".
save_result<void> write_brdb(const std::string& path, const virtual_fs& fs,
                             const brdb_write_options& options);

}  // namespace kovel
