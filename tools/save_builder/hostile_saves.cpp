/*
 * Builds saves whose small files declare large counts, writing the declared bulk as raw
 * MessagePack bytes or trailing zero padding rather than as typed values. Each builder starts from
 * a default test_save and changes one file or adds one. share_first_grid_index works on a save
 * already placed in a virtual_fs and gives later grids grid "1"'s index blob;
 * with_grid_index_shared places a save and then applies it.
 */
#include "tools/save_builder/hostile_saves.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "tools/save_builder/save_placement.hpp"

namespace kovel::support {
namespace {

byte_vector zeros(std::uint64_t count) { return byte_vector(static_cast<std::size_t>(count), 0); }

// A grid's index path is this prefix, the grid's name and "/ChunkIndex.mps".
constexpr std::string_view grid_folders_parent = "World/0/Bricks/Grids/";

}  // namespace

test_save index_with_extra_map(std::uint32_t pairs) {
  const auto empty = make_struct("Empty", {});
  record index = brick_chunk_index_record({}, column_encoding::packed);
  index.map("Extra", "Empty", empty, {});
  // The declared map's value is replaced by the bare count written as an integer, and the zeros
  // after the record bring the file up to `pairs` bytes.
  index.value("Extra") = test_value::raw(msgpack_emitter().uint(pairs).take());
  test_save save;
  save.grid("1").index_file = data_file{index, {}, zeros(pairs)};
  return save;
}

test_save packed_entity_indices(std::uint32_t entities) {
  record chunk("BRSavedEntityChunkSoA");
  chunk.column("TypeCounters", saved_types::entity_type_counter(), test_value::numbers({0, entities}, 2),
               column_encoding::packed);
  // One bin of `entities` zero bytes; marking it flat_array makes the member a packed u8 array
  // rather than a list of MessagePack values.
  chunk.member("PersistentIndices", "u8", test_value::raw(msgpack_emitter().bin(zeros(entities)).take()));
  chunk.field("PersistentIndices").form = member_form::flat_array;
  test_save save;
  save.set_tables({.entity_type_names = {"Entity_Ball"}, .entity_data_class_names = {"None"}});
  // The entity index lists one chunk at the origin holding `entities` entities, agreeing with the
  // type counter.
  save.entity_index_entries.push_back({{0, 0, 0}, entities});
  save.next_persistent_index = 1;
  save.entity_chunks.emplace_back(chunk_xyz{0, 0, 0}, data_file{chunk});
  return save;
}

test_save component_instance_count(std::uint32_t instances) {
  component_chunk chunk;
  chunk.type_counters.push_back({0, instances});
  test_save save;
  save.set_tables({.component_type_names = {"Component_Button"}, .component_data_struct_names = {"None"}});
  // One trailing zero byte per declared instance.
  save.grid("1").add_components({0, 0, 0}, chunk).trailing = zeros(instances);
  return save;
}

test_save schema_of_empty_names(std::uint32_t names) {
  test_save save;
  schema_document schema;
  schema.add(save.global_data.body.definition());
  // The empty variant makes the encoded schema contain "Names" followed by a one-byte empty array
  // header.
  schema.add(variant_def{"Names", {}});
  const byte_vector plain = schema.encode();
  // The variant's empty member list, replaced by `names` empty strings.
  const byte_vector variant = msgpack_emitter().str("Names").array_header(0).take();
  const auto at = std::search(plain.begin(), plain.end(), variant.begin(), variant.end());
  // This throws if the schema encoder wrote the variant in any other byte form.
  if (at == plain.end()) throw std::logic_error("the variant table was not written");
  const auto members = at + static_cast<std::ptrdiff_t>(variant.size());
  // Copies everything up to the member list but drops its last byte, the one-byte empty array
  // header (0x90).
  byte_vector bytes(plain.begin(), members - 1);
  // The header is forced to 32 bits whatever the count; names = 3 gives 0xdd 00 00 00 03.
  const byte_vector header = msgpack_emitter().array_header(names, length_form::len32).take();
  bytes.insert(bytes.end(), header.begin(), header.end());
  // An empty string is the single byte 0xa0, repeated once per name.
  bytes.insert(bytes.end(), names, msgpack_emitter().str("").take().front());
  bytes.insert(bytes.end(), members, plain.end());
  save.extra_files.push_back({"World/0/GlobalData.schema", std::move(bytes), save.created_at});
  return save;
}

test_save padded_global_data(std::uint64_t bytes) {
  test_save save;
  save.global_data.trailing = zeros(bytes);
  return save;
}

test_save padded_index(std::uint64_t padding) {
  test_save save;
  save.grid("1").index_file =
      data_file{brick_chunk_index_record({grid_index_entry{}}, column_encoding::packed), {}, zeros(padding)};
  return save;
}

virtual_fs with_grid_index_shared(const test_save& save, int grids) {
  virtual_fs fs = place_save(save.files());
  share_first_grid_index(fs, grids);
  return fs;
}

void share_first_grid_index(virtual_fs& fs, int grids) {
  const auto first = fs.resolve_file(std::string(grid_folders_parent) + "1/ChunkIndex.mps");
  if (!first) throw std::logic_error("grid 1 has no chunk index");
  // A copy rather than a reference, since create_file appends to fs.files.
  const vfs_file index = fs.files[static_cast<std::size_t>(*first)];
  for (int g = 2; g <= grids; ++g) {
    // For g = 2 this gives "World/0/Bricks/Grids/2/" followed by grid 1's index file name; if
    // grids is 1 or less, the loop adds nothing.
    const std::string path = fmt::format("{}{}/{}", grid_folders_parent, g, index.name);
    // Parent folders must exist before create_file can add the file.
    fs.make_folders(path.substr(0, path.rfind('/')));
    if (!fs.create_file(path)) throw std::logic_error("cannot add " + path);
    // The new file takes grid 1's blob and its creation time.
    fs.files.back().blob = index.blob;
    fs.files.back().created_at = index.created_at;
  }
}

}  // namespace kovel::support
