// Writes the saves that try the bound of a load from both sides, for measuring `zinta --dump-bricks` on them
// (time and peak memory with /usr/bin/time -v): regular worlds that compress very well and must load, and
// small saves whose repeated chunks, or whose few bytes of counts and padding, would build gigabytes and must
// be refused.
//
//   load_bound_saves FOLDER
#include <fmt/format.h>

#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

#include "bench/program_options.hpp"
#include "save/containers/brdb_writer.hpp"

#include "tools/save_builder/hostile_saves.hpp"
#include "tools/save_builder/repeated_saves.hpp"
#include "tools/save_builder/save_placement.hpp"
#include "tools/save_builder/world_generator.hpp"

namespace {

using namespace kovel::support;

void print_size(const std::string& name, const std::string& path) {
  fmt::print("{:<30} {:>10} bytes\n", name, std::filesystem::file_size(path));
  std::fflush(stdout);
}

void write(const std::filesystem::path& folder, const std::string& name, const test_save& save) {
  const std::string path = (folder / name).string();
  std::filesystem::remove(path);
  if (name.ends_with(".brz")) {
    write_save_brz(save.files(), path);
  } else {
    write_save_brdb(save.files(), path);
  }
  print_size(name, path);
}

// A .brdb world whose grid folders "1" to "<grids>" hold one chunk index blob, grid "1"'s.
void write_sharing_grid_index(const std::filesystem::path& folder, const std::string& name,
                              const test_save& save, int grids) {
  const std::string path = (folder / name).string();
  std::filesystem::remove(path);
  const auto written =
      kovel::write_brdb(path, with_grid_index_shared(save, grids),
                        {.level = 3, .description = "test save", .created_at = save.created_at});
  if (!written) throw std::runtime_error(kovel::error_message(written.error()));
  print_size(name, path);
}

}  // namespace

int main(int argc, char** argv) {
  constexpr const char* usage = "usage: load_bound_saves FOLDER\n";
  if (const std::optional<int> status = zinta_bench::answer_options(argc, argv, usage)) return *status;
  if (argc != 2) return zinta_bench::refuse_arguments(usage);
  try {
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    write(folder, "floor_shared.brdb", plate_floor(10, 64, false));
    const test_save frames = plate_floor(10, 64, true);
    write(folder, "floor_frames.brdb", frames);
    write(folder, "floor_frames.brz", frames);
    write(folder, "floor_40k_3x3.brdb", plate_floor(3, 200, true));
    write(folder, "floor_1.6M.brdb", plate_floor(20, 64, true));
    write(folder, "floor_10M.brdb", plate_floor(50, 64, true));
    // About the 10 M bricks that must load, in the encoding whose columns are kept until bricks are built.
    write(folder, "floor_9.9M_arrays.brdb", plate_floor(50, 63, true, column_encoding::msgpack));
    world_shape arrays{
        .chunks_per_grid = 1, .bricks_per_chunk = 100'000, .encoding = column_encoding::msgpack};
    write(folder, "arrays_100k.brdb", generate_world(arrays));
    arrays.chunks_per_grid = 10;
    write(folder, "arrays_1M.brdb", generate_world(arrays));
    // Scene building after the load: bricks each in a cell of their own, and grids no entity carries.
    write(folder, "scattered_10M.brdb", scattered_plates(2442));
    write(folder, "no_carrier_grids_20k_200k.brdb", grids_carried_by_none(20'000, 200'000));
    write(folder, "no_carrier_grids_1_200k.brdb", grids_carried_by_none(1, 200'000));
    write(folder, "no_carrier_grids_2k_1M.brdb", grids_carried_by_none(2'000, 1'000'000));
    write(folder, "no_carrier_grids_1_1M.brdb", grids_carried_by_none(1, 1'000'000));
    write(folder, "bricks_x5900.brdb", brick_chunk_listed(64, 5900));
    // Small worlds whose listings build tens of millions of bricks: refused by their stored bytes, which a
    // sparse or zero-padded copy of them must not raise.
    const test_save listed_1m = brick_chunk_listed(6, 1'000'000);
    write(folder, "bricks_x1M.brdb", listed_1m);
    write(folder, "bricks_x1M.brz", listed_1m);
    write(folder, "bricks_x4M.brdb", brick_chunk_listed(6, 4'000'000));
    write_sharing_grid_index(folder, "bricks_x1M_x300.brdb", listed_1m, 300);
    write(folder, "entities_x1000.brdb", entity_chunk_listed(10'000, 1000));
    write(folder, "entities_x300.brdb", entity_chunk_listed(10'000, 300));
    write(folder, "components_shared_2000.brdb", components_sharing_a_blob(2000, 20'000));
    const test_save extra_map = index_with_extra_map(2'000'000);
    write_sharing_grid_index(folder, "index_extra_map_x24.brdb", extra_map, 24);
    write_sharing_grid_index(folder, "index_extra_map_x50.brdb", extra_map, 50);
    write_sharing_grid_index(folder, "index_extra_map_x2000.brdb", extra_map, 2000);
    write(folder, "packed_entity_indices_20M.brdb", packed_entity_indices(20'000'000));
    write(folder, "component_count_40M.brdb", component_instance_count(40'000'000));
    write(folder, "schema_empty_names_100M.brdb", schema_of_empty_names(100'000'000));
    write(folder, "global_data_1G.brdb", padded_global_data(1'000'000'000));
    write_sharing_grid_index(folder, "padded_index_x20.brdb", padded_index(900'000'000), 20);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "load_bound_saves: %s\n", e.what());
    return 1;
  }
  return 0;
}
