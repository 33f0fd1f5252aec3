#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/save_builder/schema_model.hpp"
#include "tools/save_builder/test_value.hpp"

namespace kovel::support {

template <typename T>
using xyz = std::array<T, 3>;
using rgba = std::array<std::uint8_t, 4>;

// A chunk's coordinates as the builder names files and index entries by them.
struct chunk_xyz {
  std::int16_t x = 0, y = 0, z = 0;
  friend auto operator<=>(const chunk_xyz&, const chunk_xyz&) = default;
};

// "x_y_z" with signed decimals, the file name of a chunk without its ".mps".
std::string chunk_file_stem(chunk_xyz chunk);

// Sets or clears bit i (least significant first) of a flag byte list, growing it as needed.
void set_flag(std::vector<std::uint8_t>& bytes, std::size_t i, bool on);

// The nested structs of the save's documents. Each function gives one shared definition.
namespace saved_types {
struct_ptr chunk_3d_index();          // BRSavedChunk3DIndex {X, Y, Z: i16}
struct_ptr brick_size_counter();      // BRSavedBrickSizeCounter {AssetIndex, NumSizes: u32}
struct_ptr brick_size();              // BRSavedBrickSize {X, Y, Z: u16}
struct_ptr relative_position();       // BRSavedRelativePosition {X, Y, Z: i16}
struct_ptr color();                   // BRSavedColor {R, G, B, A: u8}
struct_ptr bit_flags(bool packed);    // BRSavedBitFlags {Flags: [u8]} or {Flags: [u8, nil]}
struct_ptr guid();                    // BRSavedGuid {A, B, C, D: u32}
struct_ptr asset_id();                // BRSavedPrimaryAssetId {PrimaryAssetType, PrimaryAssetName: str}
struct_ptr entity_type_counter();     // BRSavedEntityTypeCounter {TypeIndex, NumEntities: u32}
struct_ptr vector3();                 // BRSavedVector3f {X, Y, Z: f32}
struct_ptr quaternion();              // BRSavedQuat4f {X, Y, Z, W: f32}
struct_ptr entity_colors();           // BRSavedEntityColors {Color0 .. Color7: BRSavedColor}
struct_ptr component_type_counter();  // BRSavedComponentTypeCounter {TypeIndex, NumInstances: u32}
struct_ptr wire_port();  // BRSavedWirePort {BrickIndexInChunk: u32, ComponentTypeIndex, PortIndex: u16}
struct_ptr
remote_wire_port();  // BRSavedRemoteWirePort {GridPersistentIndex: u32, ChunkIndex, then a wire port's}
}  // namespace saved_types

// Rows of the nested structs, in their member order.
std::array<number, 3> chunk_numbers(chunk_xyz chunk);
test_value color_value(rgba color);
test_value flags_value(const std::vector<std::uint8_t>& bytes);  // a BRSavedBitFlags

}  // namespace kovel::support
