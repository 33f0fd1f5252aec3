/*
 * Decodes the global data document of a save into world_tables. The document is decoded as the
 * BRSavedGlobalDataSoA struct, then the eight name lists are filled by pairing each name in
 * known_table_members with the list at the same position. The external asset references are read
 * after that, and the struct and all nine known names are handed to take_extra_fields to fill
 * other_fields. Every name is held to max_name_length, and each list is checked before any of its
 * texts is copied. The file system overload loads the schema and the document, then hands both to
 * the decoding overload.
 */
#include "save/world/world_tables.hpp"

#include <array>

#include <fmt/format.h>

#include "save/containers/load_limits.hpp"
#include "save/schema/schema_decoder.hpp"
#include "save/schema/value_access.hpp"
#include "save/world/schema_file.hpp"

namespace kovel {

namespace {

// Used both as the member name and as the table label in length errors.
constexpr std::string_view external_references = "ExternalAssetReferences";

// In the order of the record's fields; the name lists first.
constexpr std::array<std::string_view, 9> known_table_members = {
    "EntityTypeNames",           "EntityDataClassNames",   "BasicBrickAssetNames",
    "ProceduralBrickAssetNames", "MaterialAssetNames",     "ComponentTypeNames",
    "ComponentDataStructNames",  "ComponentWirePortNames", external_references,
};

// Must stay in the order of the first eight entries of known_table_members, because
// read_global_data pairs the two by index; the ninth entry has no list here.
std::array<std::vector<std::string>*, 8> name_lists(world_tables& tables) {
  return {&tables.entity_type_names,           &tables.entity_data_class_names,
          &tables.basic_brick_asset_names,     &tables.procedural_brick_asset_names,
          &tables.material_asset_names,        &tables.component_type_names,
          &tables.component_data_struct_names, &tables.component_wire_port_names};
}

// Names are held to the length of a folder's or file's name (load_limits.hpp): a brick's asset name is
// repeated on every line of the brick dump, and any name may be copied for each record that refers to it.
save_result<void> check_name_length(std::string_view table, std::size_t index, std::string_view name) {
  // A name of exactly max_name_length bytes is accepted.
  if (name.size() <= max_name_length) return {};
  return fail(error_code::out_of_range, fmt::format("{} {}: name of {} bytes is longer than {} bytes", table,
                                                    index, name.size(), max_name_length));
}

// The same for every text of the list, before any is copied out; other values are left to the list's reader.
save_result<void> check_name_lengths(const name_table& names, const schema_value& value,
                                     std::string_view table) {
  KOVEL_TRY(member, get_field(names, value, table));
  const auto* elements = (*member)->get_if<std::vector<schema_value>>();
  // A member that is not an array passes here, and its reader decides what to do with it.
  if (!elements) return {};
  for (std::size_t i = 0; i < elements->size(); ++i) {
    // Elements that are not strings are skipped here.
    if (const auto* text = (*elements)[i].get_if<std::string>())
      KOVEL_CHECK(check_name_length(table, i, *text));
  }
  return {};
}

save_result<asset_reference> read_asset_reference(const name_table& names, const schema_value& element,
                                                  std::size_t index) {
  const auto type = get_field(names, element, "PrimaryAssetType");
  const auto name = get_field(names, element, "PrimaryAssetName");
  // Both fields are fetched first, so a missing type or a missing name gives the same error, and
  // get_field's own error is dropped.
  if (!type || !name) return fail(error_code::unknown_world_asset, "malformed asset reference");
  const auto* type_text = (*type)->get_if<std::string>();
  const auto* name_text = (*name)->get_if<std::string>();
  if (!type_text || !name_text)
    return fail(error_code::unknown_world_asset, "asset reference is not a string");
  // The index in the error is the reference's position in the array.
  KOVEL_CHECK(check_name_length(external_references, index, *type_text));
  KOVEL_CHECK(check_name_length(external_references, index, *name_text));
  return asset_reference{*type_text, *name_text};
}

save_result<void> read_asset_references(const name_table& names, const schema_value& value,
                                        std::vector<asset_reference>& target) {
  // When the member is absent, target is left unchanged.
  if (!has_field(names, value, external_references)) return {};
  KOVEL_TRY(member, get_field(names, value, external_references));
  // Anything but an array is tolerated and read as no references.
  const auto* elements = (*member)->get_if<std::vector<schema_value>>();
  if (!elements) return {};
  for (std::size_t i = 0; i < elements->size(); ++i) {
    KOVEL_TRY(reference, read_asset_reference(names, (*elements)[i], i));
    // References are appended rather than replacing target; a failure partway leaves the earlier
    // ones in it.
    target.push_back(std::move(*reference));
  }
  return {};
}

}  // namespace

save_result<void> read_name_list(const schema_registry& registry, const schema_value& value,
                                 std::string_view name, std::vector<std::string>& target) {
  if (!has_field(registry.names(), value, name)) return {};
  KOVEL_CHECK(check_name_lengths(registry.names(), value, name));
  // This runs only after every text has passed the length check, so an over-long name is refused
  // without any list being built.
  KOVEL_TRY(texts, get_string_array_field(registry.names(), value, name));
  target = std::move(*texts);
  return {};
}

save_result<world_tables> read_global_data(const virtual_fs& fs) {
  // If the schema fails to load, the error is returned before the document is read.
  KOVEL_TRY(registry, load_schema_file(fs, "World/0/GlobalData.schema"));
  KOVEL_TRY(bytes, fs.read_file("World/0/GlobalData.mps"));
  return read_global_data(*registry, *bytes);
}

save_result<world_tables> read_global_data(const schema_registry& registry, byte_view bytes) {
  auto value = decode_value(registry, "BRSavedGlobalDataSoA", bytes);
  // A decoding error gets the document's file name as context.
  if (!value) return std::unexpected(error_with_context(value.error(), "GlobalData.mps"));

  world_tables tables;
  const auto lists = name_lists(tables);
  // lists has eight entries, so ExternalAssetReferences, the ninth known name, is not read in this
  // loop.
  for (std::size_t i = 0; i < lists.size(); ++i) {
    KOVEL_CHECK(read_name_list(registry, *value, known_table_members[i], *lists[i]));
  }
  KOVEL_CHECK(read_asset_references(registry.names(), *value, tables.external_asset_references));
  // All nine known names are passed, including ExternalAssetReferences, which was read separately
  // above.
  take_extra_fields(registry, *value, known_table_members, tables.other_fields);
  return tables;
}

}  // namespace kovel
