/*
 * Builds the records of the global data document and the owner table, each by adding typed array
 * members to a `record` and returning it. global_data_record writes every name table as a str
 * array and the external asset references as pairs. owner_table_record writes one column per owner
 * field and then encodes all of them as one chosen encoding. memberless_rows_record declares a
 * typed "Rows" member and then replaces its value with bytes made by the emitter.
 */
#include "tools/save_builder/global_records.hpp"

#include <string>

#include "tools/save_builder/saved_types.hpp"

namespace kovel::support {
namespace {

// Copies the names in order, so an empty list still yields an empty array and the table is written
// anyway.
test_values texts(const std::vector<std::string>& names) { return {names.begin(), names.end()}; }

}  // namespace

record global_data_record(const global_tables& tables) {
  record r("BRSavedGlobalDataSoA");
  r.array("EntityTypeNames", "str", texts(tables.entity_type_names))
      .array("EntityDataClassNames", "str", texts(tables.entity_data_class_names))
      .array("BasicBrickAssetNames", "str", texts(tables.basic_brick_asset_names))
      .array("ProceduralBrickAssetNames", "str", texts(tables.procedural_brick_asset_names))
      .array("MaterialAssetNames", "str", texts(tables.material_asset_names))
      .array("ComponentTypeNames", "str", texts(tables.component_type_names))
      .array("ComponentDataStructNames", "str", texts(tables.component_data_struct_names))
      .array("ComponentWirePortNames", "str", texts(tables.component_wire_port_names));
  r.array("ExternalAssetReferences", saved_types::asset_id(),
          values_of(tables.external_asset_references, [](const auto& ref) {
            // Each reference becomes a two-element value, type first and name second, in the shape
            // saved_types::asset_id declares.
            return test_value::of({ref.first, ref.second});
          }));
  return r;
}

record memberless_rows_record(std::uint32_t rows) {
  const struct_ptr empty = make_struct("Empty", {});
  std::vector<field_def> members;
  // Six members M0 to M5, all of the memberless struct, so each row decodes to six values while
  // its members add no bytes.
  for (int i = 0; i < 6; ++i) members.push_back({"M" + std::to_string(i), empty});
  msgpack_emitter column;
  column.array_header(rows);
  byte_vector bytes = column.take();
  // The header carries the row count and one zero byte follows per row; for rows = 3 the bytes are
  // 0x93 then three zeros.
  bytes.resize(bytes.size() + rows, 0);
  record r("BRSavedGlobalDataSoA");
  r.array("Rows", make_struct("Row", std::move(members)), {});
  // The declaration supplies the member's type, and this replacement supplies bytes that the typed
  // values would not produce.
  r.value("Rows") = test_value::raw(std::move(bytes));
  return r;
}

record owner_table_record(const std::vector<owner_row>& owners, column_encoding encoding) {
  record r("BRSavedOwnerTableSoA");
  r.array("UserIds", saved_types::guid(), values_of(owners, [](const owner_row& o) {
            // A guid is written as its four 32-bit words in index order.
            return test_value::of({o.user_id[0], o.user_id[1], o.user_id[2], o.user_id[3]});
          }));
  r.array("UserNames", "str", values_of(owners, [](const owner_row& o) { return test_value(o.user_name); }));
  r.array("DisplayNames", "str",
          values_of(owners, [](const owner_row& o) { return test_value(o.display_name); }));
  r.array("EntityCounts", "i32",
          values_of(owners, [](const owner_row& o) { return test_value(o.entity_count); }));
  r.array("BrickCounts", "i32",
          values_of(owners, [](const owner_row& o) { return test_value(o.brick_count); }));
  r.array("ComponentCounts", "i32",
          values_of(owners, [](const owner_row& o) { return test_value(o.component_count); }));
  r.array("WireCounts", "i32",
          values_of(owners, [](const owner_row& o) { return test_value(o.wire_count); }));
  // The encoding is applied only after every column has been added, so all seven columns share it.
  return r.encode_all_as(encoding);
}

}  // namespace kovel::support
