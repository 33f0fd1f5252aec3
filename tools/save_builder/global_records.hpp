#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "tools/save_builder/record.hpp"

namespace kovel::support {

// The name tables of the global data document; every list is written, empty or not.
struct global_tables {
  std::vector<std::string> entity_type_names = {};
  std::vector<std::string> entity_data_class_names = {};
  std::vector<std::string> basic_brick_asset_names = {};
  std::vector<std::string> procedural_brick_asset_names = {};
  std::vector<std::string> material_asset_names = {};
  std::vector<std::string> component_type_names = {};
  std::vector<std::string> component_data_struct_names = {};
  std::vector<std::string> component_wire_port_names = {};
  std::vector<std::pair<std::string, std::string>> external_asset_references = {};  // type, name
};

// BRSavedGlobalDataSoA.
record global_data_record(const global_tables& tables);

// BRSavedGlobalDataSoA holding only "Rows": an array of `rows` structs of six members of a struct without
// members, written as one byte a row (an array's count is held to the bytes after it) that decode to six
// values each. zstd stores it in a few bytes per million rows.
record memberless_rows_record(std::uint32_t rows);

// One row of the owner table.
struct owner_row {
  std::array<std::uint32_t, 4> user_id{};
  std::string user_name = {};
  std::string display_name = {};
  std::int32_t entity_count = 0;
  std::int32_t brick_count = 0;
  std::int32_t component_count = 0;
  std::int32_t wire_count = 0;
};

// BRSavedOwnerTableSoA: UserIds, UserNames, DisplayNames and the four count columns.
record owner_table_record(const std::vector<owner_row>& owners, column_encoding encoding);

}  // namespace kovel::support
