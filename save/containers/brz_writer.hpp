#pragma once

#include <cstdint>
#include <string>

#include "save/containers/bytes.hpp"
#include "save/containers/error.hpp"
#include "save/containers/virtual_fs.hpp"

namespace kovel {

struct brz_write_options {
  std::int32_t blob_level = 0;   // zstd level for blobs; 0 or less stores them plain
  std::int32_t index_level = 0;  // zstd level for the index; 0 or less stores it plain
};

// The whole archive in memory. Every blob is re-read (decompressed and verified) and encoded again. Input
// the format cannot hold is refused: counts or sizes of 2^31 or more (out_of_range), names longer than 65,535
// bytes (out_of_range) or not valid UTF-8 (invalid_utf8).
save_result<byte_vector> build_brz(const virtual_fs& fs, const brz_write_options& options);

// build_brz, then the bytes replace the file at path only once all of them are written; on any failure
// an existing file is left as it was.
save_result<void> write_brz(const std::string& path, const virtual_fs& fs, const brz_write_options& options);

}  // namespace kovel
