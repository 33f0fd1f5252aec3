#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "save/containers/byte_reader.hpp"
#include "save/containers/error.hpp"
#include "save/containers/virtual_fs.hpp"

namespace kovel {

// A .brz prefab archive: header, hashed column-wise index, then every blob's stored bytes. Only the
// structure and the index hash are checked here; file contents are verified when read. open_brz reads only a
// regular file (regular_file_reader): a pipe, a folder or a device is refused before it is read. It checks
// the header (magic, version) before it reads the rest of the file.
save_result<virtual_fs> open_brz(const std::string& path);
save_result<virtual_fs> parse_brz(byte_view bytes);

// Whether the path names a regular file whose first bytes are an archive's magic. It never waits: a pipe, a
// folder, a device or a file that cannot be read has no magic.
bool has_brz_magic(const std::string& path);

// One little-endian i32 that must not be negative; a negative one is `code`, "<name> is negative: <v>".
save_result<std::uint64_t> read_brz_count(byte_reader& reader, error_code code, std::string_view name);
// n little-endian i32 values.
save_result<std::vector<std::int32_t>> read_brz_ints(byte_reader& reader, std::uint64_t n);
// n u16 lengths, then the n names' bytes (strict UTF-8); a name longer than max_name_length is invalid_path,
// "<kind> <i>: name longer than ...".
save_result<std::vector<std::string>> read_brz_names(byte_reader& reader, std::uint64_t n,
                                                     std::string_view kind);

}  // namespace kovel
