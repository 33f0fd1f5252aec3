#pragma once

#include <cstdint>
#include <string_view>

#include "save/containers/virtual_fs.hpp"
#include "save/schema/schema_decoder.hpp"

namespace kovel {

// What decoding a file of the save may build in memory: bounded by its blob's plain length and by the
// length its bytes are stored as.
decode_budget blob_budget(const virtual_fs& fs, std::int32_t blob);
decode_budget file_budget(const virtual_fs& fs, std::string_view path);

}  // namespace kovel
