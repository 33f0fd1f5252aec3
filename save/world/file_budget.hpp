#pragma once

#include <cstdint>
#include <string_view>

#include "save/containers/virtual_fs.hpp"
#include "save/schema/schema_decoder.hpp"

namespace kovel {

// What decoding a file of the save may build in memory: bounded by its blob's plain length, by the length
// its bytes are stored as and by what the whole save stores (virtual_fs::stored_total).
decode_budget blob_budget(const virtual_fs& fs, std::int32_t blob, std::uint64_t save_stored);
decode_budget file_budget(const virtual_fs& fs, std::string_view path, std::uint64_t save_stored);

}  // namespace kovel
