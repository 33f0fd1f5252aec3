#pragma once

#include <cstdint>
#include <string>

#include "save/containers/virtual_fs.hpp"
#include "tools/save_builder/save_files.hpp"

namespace kovel::support {

// The save as an opened world holds it: folders along each path, one blob per distinct content (zstd at
// `level` when that shrinks it, plain when `level` is 0), each file's creation time, and the earlier
// schema versions as deleted schema files.
virtual_fs place_save(const save_files& save, std::int32_t level = 3);

// Writes the save as a .brdb world of one revision that keeps every file's creation time and the deleted
// schema versions, so that opening it gives back what place_save gives. Throws on any failure.
void write_save_brdb(const save_files& save, const std::string& path, std::int32_t level = 3);

// Writes the save as a .brz prefab, which keeps neither times nor deleted versions. Throws on any failure.
void write_save_brz(const save_files& save, const std::string& path, std::int32_t level = 3);

}  // namespace kovel::support
