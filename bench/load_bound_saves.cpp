// Writes the saves that try the bound of a load from both sides, for measuring `zinta --dump-bricks` on them
// (time and peak memory with /usr/bin/time -v): regular worlds that compress very well and must load, and
// small saves whose repeated chunks, or whose few bytes of counts and padding, would build gigabytes and must
// be refused.
//
//   load_bound_saves FOLDER [NAME...]   (a NAME with or without its extension; --help lists them)
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/named_saves.hpp"
#include "save/containers/brdb_writer.hpp"

#include "tools/save_builder/hostile_saves.hpp"
#include "tools/save_builder/repeated_saves.hpp"
#include "tools/save_builder/save_placement.hpp"
#include "tools/save_builder/world_generator.hpp"

namespace {

using namespace kovel::support;

// A world of `chunks` chunks of 100,000 bricks in msgpack arrays.
world_shape arrays_of(int chunks) {
  return {.chunks_per_grid = chunks, .bricks_per_chunk = 100'000, .encoding = column_encoding::msgpack};
}

// A .brdb world whose grid folders "1" to "<grids>" hold one chunk index blob, grid "1"'s.
template <class Make>
std::function<void(const std::string&)> sharing_grid_index(Make make, int grids) {
  return [make, grids](const std::string& path) {
    const test_save save = make();
    const auto written =
        kovel::write_brdb(path, with_grid_index_shared(save, grids),
                          {.level = 3, .description = "test save", .created_at = save.created_at});
    if (!written) throw std::runtime_error(kovel::error_message(written.error()));
  };
}

using zinta_bench::save_file;

const std::vector<zinta_bench::named_save> saves = {
    {"floor_shared.brdb", save_file([] { return plate_floor(10, 64, false); })},
    {"floor_frames.brdb", save_file([] { return plate_floor(10, 64, true); })},
    {"floor_frames.brz", save_file([] { return plate_floor(10, 64, true); })},
    {"floor_40k_3x3.brdb", save_file([] { return plate_floor(3, 200, true); })},
    {"floor_1.6M.brdb", save_file([] { return plate_floor(20, 64, true); })},
    {"floor_10M.brdb", save_file([] { return plate_floor(50, 64, true); })},
    // About the 10 M bricks that must load, in the encoding whose columns are kept until bricks are built.
    {"floor_9.9M_arrays.brdb", save_file([] { return plate_floor(50, 63, true, column_encoding::msgpack); })},
    {"arrays_100k.brdb", save_file([] { return generate_world(arrays_of(1)); })},
    {"arrays_1M.brdb", save_file([] { return generate_world(arrays_of(10)); })},
    // Scene building after the load: bricks each in a cell of their own, and grids no entity carries.
    {"scattered_10M.brdb", save_file([] { return scattered_plates(2442); })},
    {"no_carrier_grids_20k_200k.brdb", save_file([] { return grids_carried_by_none(20'000, 200'000); })},
    {"no_carrier_grids_1_200k.brdb", save_file([] { return grids_carried_by_none(1, 200'000); })},
    {"no_carrier_grids_2k_1M.brdb", save_file([] { return grids_carried_by_none(2'000, 1'000'000); })},
    {"no_carrier_grids_1_1M.brdb", save_file([] { return grids_carried_by_none(1, 1'000'000); })},
    {"bricks_x5900.brdb", save_file([] { return brick_chunk_listed(64, 5900); })},
    // Small worlds whose listings build tens of millions of bricks: refused by their stored bytes, which a
    // sparse or zero-padded copy of them must not raise.
    {"bricks_x1M.brdb", save_file([] { return brick_chunk_listed(6, 1'000'000); })},
    {"bricks_x1M.brz", save_file([] { return brick_chunk_listed(6, 1'000'000); })},
    {"bricks_x4M.brdb", save_file([] { return brick_chunk_listed(6, 4'000'000); })},
    {"bricks_x1M_x300.brdb", sharing_grid_index([] { return brick_chunk_listed(6, 1'000'000); }, 300)},
    {"entities_x1000.brdb", save_file([] { return entity_chunk_listed(10'000, 1000); })},
    {"entities_x300.brdb", save_file([] { return entity_chunk_listed(10'000, 300); })},
    {"components_shared_2000.brdb", save_file([] { return components_sharing_a_blob(2000, 20'000); })},
    {"index_extra_map_x24.brdb", sharing_grid_index([] { return index_with_extra_map(2'000'000); }, 24)},
    {"index_extra_map_x50.brdb", sharing_grid_index([] { return index_with_extra_map(2'000'000); }, 50)},
    {"index_extra_map_x2000.brdb", sharing_grid_index([] { return index_with_extra_map(2'000'000); }, 2000)},
    {"packed_entity_indices_20M.brdb", save_file([] { return packed_entity_indices(20'000'000); })},
    {"component_count_40M.brdb", save_file([] { return component_instance_count(40'000'000); })},
    {"schema_empty_names_100M.brdb", save_file([] { return schema_of_empty_names(100'000'000); })},
    {"global_data_1G.brdb", save_file([] { return padded_global_data(1'000'000'000); })},
    {"padded_index_x20.brdb", sharing_grid_index([] { return padded_index(900'000'000); }, 20)},
};

}  // namespace

int main(int argc, char** argv) {
  return zinta_bench::write_named_saves(argc, argv, "load_bound_saves", saves);
}
