/*
 * Builds the nested struct definitions that the save's documents use, plus small helpers that name
 * chunk files and fill those structs' rows. Each definition is built once on its first call and
 * kept in a function-local static, so every caller gets the same shared_ptr and
 * schema_document::add matches repeats by identity. Most structs give one type to a list of member
 * names. The composite ones reuse other functions' definitions, so their nested structs travel
 * with them.
 */
#include "tools/save_builder/saved_types.hpp"

#include <string>

namespace kovel::support {

// std::to_string keeps a negative coordinate's minus sign: chunk {-1, 0, 2} gives "-1_0_2".
std::string chunk_file_stem(chunk_xyz chunk) {
  return std::to_string(chunk.x) + "_" + std::to_string(chunk.y) + "_" + std::to_string(chunk.z);
}

void set_flag(std::vector<std::uint8_t>& bytes, std::size_t i, bool on) {
  // Byte i / 8 holds bit i, and missing bytes are added as zeros; i = 9 on an empty list gives two
  // bytes. Clearing a flag can grow the list too.
  if (bytes.size() <= i / 8) bytes.resize(i / 8 + 1, 0);
  // i % 8 picks the bit within its byte, least significant first; i = 9 gives the mask 0x02.
  const auto bit = static_cast<std::uint8_t>(1u << (i % 8));
  // Setting ORs the mask in and clearing ANDs its complement, so the byte's other bits stay as
  // they were.
  bytes[i / 8] = static_cast<std::uint8_t>(on ? bytes[i / 8] | bit : bytes[i / 8] & ~bit);
}

namespace saved_types {
namespace {

// Every member gets the same type and the plain value form, in the listed order.
struct_ptr all_of(std::string name, std::vector<std::string> members, const type_ref& type) {
  std::vector<field_def> fields;
  for (std::string& member : members) fields.push_back({std::move(member), type});
  return make_struct(std::move(name), std::move(fields));
}

}  // namespace

struct_ptr chunk_3d_index() {
  // The static local is initialised once, thread-safely, and the same pointer comes back on every
  // later call.
  static const struct_ptr type = all_of("BRSavedChunk3DIndex", {"X", "Y", "Z"}, "i16");
  return type;
}

struct_ptr brick_size_counter() {
  static const struct_ptr type = all_of("BRSavedBrickSizeCounter", {"AssetIndex", "NumSizes"}, "u32");
  return type;
}

struct_ptr brick_size() {
  static const struct_ptr type = all_of("BRSavedBrickSize", {"X", "Y", "Z"}, "u16");
  return type;
}

struct_ptr relative_position() {
  static const struct_ptr type = all_of("BRSavedRelativePosition", {"X", "Y", "Z"}, "i16");
  return type;
}

struct_ptr color() {
  static const struct_ptr type = all_of("BRSavedColor", {"R", "G", "B", "A"}, "u8");
  return type;
}

// These are two distinct definitions under one name that differ only in the form of Flags.
// same_definition compares forms, so adding both to one schema_document throws.
struct_ptr bit_flags(bool packed) {
  static const struct_ptr as_array = make_struct("BRSavedBitFlags", {{"Flags", "u8", member_form::array}});
  static const struct_ptr as_flat =
      make_struct("BRSavedBitFlags", {{"Flags", "u8", member_form::flat_array}});
  return packed ? as_flat : as_array;
}

struct_ptr guid() {
  static const struct_ptr type = all_of("BRSavedGuid", {"A", "B", "C", "D"}, "u32");
  return type;
}

struct_ptr asset_id() {
  static const struct_ptr type =
      all_of("BRSavedPrimaryAssetId", {"PrimaryAssetType", "PrimaryAssetName"}, "str");
  return type;
}

struct_ptr entity_type_counter() {
  static const struct_ptr type = all_of("BRSavedEntityTypeCounter", {"TypeIndex", "NumEntities"}, "u32");
  return type;
}

struct_ptr vector3() {
  static const struct_ptr type = all_of("BRSavedVector3f", {"X", "Y", "Z"}, "f32");
  return type;
}

struct_ptr quaternion() {
  static const struct_ptr type = all_of("BRSavedQuat4f", {"X", "Y", "Z", "W"}, "f32");
  return type;
}

// All eight members hold the shared color() definition, so adding this struct to a document adds
// BRSavedColor first.
struct_ptr entity_colors() {
  static const struct_ptr type =
      all_of("BRSavedEntityColors",
             {"Color0", "Color1", "Color2", "Color3", "Color4", "Color5", "Color6", "Color7"}, color());
  return type;
}

struct_ptr component_type_counter() {
  static const struct_ptr type = all_of("BRSavedComponentTypeCounter", {"TypeIndex", "NumInstances"}, "u32");
  return type;
}

struct_ptr wire_port() {
  static const struct_ptr type = make_struct(
      "BRSavedWirePort", {{"BrickIndexInChunk", "u32"}, {"ComponentTypeIndex", "u16"}, {"PortIndex", "u16"}});
  return type;
}

struct_ptr remote_wire_port() {
  // ChunkIndex nests chunk_3d_index() among members of other types, so this struct uses
  // make_struct and not all_of.
  static const struct_ptr type = make_struct("BRSavedRemoteWirePort", {{"GridPersistentIndex", "u32"},
                                                                       {"ChunkIndex", chunk_3d_index()},
                                                                       {"BrickIndexInChunk", "u32"},
                                                                       {"ComponentTypeIndex", "u16"},
                                                                       {"PortIndex", "u16"}});
  return type;
}

}  // namespace saved_types

std::array<number, 3> chunk_numbers(chunk_xyz chunk) { return {chunk.x, chunk.y, chunk.z}; }

test_value color_value(rgba color) { return test_value::of({color[0], color[1], color[2], color[3]}); }

// The whole byte list becomes the single Flags column.
test_value flags_value(const std::vector<std::uint8_t>& bytes) {
  return test_value::of({number_column(bytes)});
}

}  // namespace kovel::support
