#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/save_builder/brick_records.hpp"
#include "tools/save_builder/component_records.hpp"
#include "tools/save_builder/entity_records.hpp"
#include "tools/save_builder/global_records.hpp"
#include "tools/save_builder/record.hpp"
#include "tools/save_builder/save_files.hpp"
#include "tools/save_builder/schema_document.hpp"

namespace kovel::support {

// One data file: its struct, the data structs that follow it (entity and component chunks) and any raw
// bytes a test wants after them.
struct data_file {
  record body;
  std::vector<record> following = {};
  byte_vector trailing = {};
  std::int64_t created_at = 0;  // 0: the save's time

  byte_vector encode() const;
};

// One grid folder: its chunk index entries (in index order, repeats allowed) and its chunk files.
struct test_grid {
  std::string name;
  std::vector<grid_index_entry> index = {};
  std::optional<data_file> index_file = {};  // written in place of the index built from `index`
  std::map<chunk_xyz, data_file> bricks = {}, components = {}, wires = {};

  // Each stores the chunk's file and lists the chunk in the index (once) with its counts.
  data_file& add_bricks(chunk_xyz chunk, const brick_chunk& columns,
                        column_encoding encoding = column_encoding::packed);
  data_file& add_components(chunk_xyz chunk, const component_chunk& columns,
                            column_encoding encoding = column_encoding::packed);
  // Sorts bricks into the chunks their positions fall in and adds one brick chunk file per chunk.
  void add_bricks_at(const std::vector<placed_brick>& placed, std::uint32_t procedural_start,
                     column_encoding encoding = column_encoding::packed);
  data_file& add_wires(chunk_xyz chunk, const wire_chunk& columns,
                       column_encoding encoding = column_encoding::packed);

 private:
  grid_index_entry& entry(chunk_xyz chunk);
};

// A synthetic save. Fill it with the typed builders (or with records directly for odd shapes), then take
// its files: every data file with its .schema documents derived from the records written under them.
//
//   test_save save;
//   save.set_tables({.basic_brick_asset_names = {"B_1x1_Round"}, .procedural_brick_asset_names =
//   {"PB_DefaultBrick"}}); brick_chunk bricks; bricks.procedural_start = 1; bricks.add_procedural(0, {5, 5,
//   6}, {.relative_position = {0, 0, 6}}); save.grid("1").add_bricks({0, 0, 0}, bricks,
//   column_encoding::msgpack).body.remove("OwnerIndices"); save_files files = save.files();
//
// Schema versions: by default each schema has one version created at `created_at`. Listing times in
// `schema_versions` for a schema path makes one version per time; a data file is written under the newest
// version created at or before its own time (the live one when none is), the last version is the live
// file, and every earlier one is a deleted version, deleted at the next version's time.
struct test_save {
  std::int64_t created_at = 1'700'000'000;
  std::optional<std::string> bundle_json = R"({"type":"World","iD":"00000000-0000-0000-0000-000000000000"})";
  std::optional<std::string> world_json = R"({"environment":"Plate"})";
  std::optional<std::string> prefab_json;

  data_file global_data{global_data_record({})};
  std::optional<data_file> owners;
  std::optional<data_file> entity_index;  // written in place of the index built from the entries
  std::vector<entity_index_entry> entity_index_entries;  // filled by add_entity_chunk
  std::uint32_t next_persistent_index = 0;               // raised by add_entity_chunk
  std::vector<std::pair<chunk_xyz, data_file>> entity_chunks;
  std::vector<test_grid> grids;

  std::map<std::string, std::vector<std::int64_t>> schema_versions;
  // Declarations added to every version of a schema (variants, enums, structs no file uses); a schema
  // named here is written even when no data file uses it.
  std::map<std::string, schema_document> schema_additions;
  std::vector<save_file> extra_files;      // added, or written in place of a generated file of that path
  std::vector<std::string> omitted_paths;  // generated files left out

  void set_tables(const global_tables& tables);
  void set_owners(const std::vector<owner_row>& rows, column_encoding encoding = column_encoding::packed);
  data_file& add_entity_chunk(chunk_xyz chunk, const entity_chunk& columns,
                              column_encoding encoding = column_encoding::packed);
  test_grid& grid(std::string_view name);  // found or added

  save_files files() const;
};

// The text of a Meta/Prefab.json whose main grid sits at the given offset.
std::string prefab_json_with_offset(std::int32_t x, std::int32_t y, std::int32_t z);

}  // namespace kovel::support
