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
#include <string>

#include "tools/save_builder/hostile_saves.hpp"
#include "tools/save_builder/repeated_saves.hpp"
#include "tools/save_builder/save_placement.hpp"
#include "tools/save_builder/world_generator.hpp"

namespace {

using namespace kovel::support;

void write(const std::filesystem::path& folder, const std::string& name, const test_save& save) {
  const std::string path = (folder / name).string();
  std::filesystem::remove(path);
  if (name.ends_with(".brz")) {
    write_save_brz(save.files(), path);
  } else {
    write_save_brdb(save.files(), path);
  }
  fmt::print("{:<28} {:>10} bytes\n", name, std::filesystem::file_size(path));
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: load_bound_saves FOLDER\n");
    return 2;
  }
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
    world_shape arrays{
        .chunks_per_grid = 1, .bricks_per_chunk = 100'000, .encoding = column_encoding::msgpack};
    write(folder, "arrays_100k.brdb", generate_world(arrays));
    arrays.chunks_per_grid = 10;
    write(folder, "arrays_1M.brdb", generate_world(arrays));
    write(folder, "bricks_x5900.brdb", brick_chunk_listed(64, 5900));
    write(folder, "entities_x1000.brdb", entity_chunk_listed(10'000, 1000));
    write(folder, "entities_x300.brdb", entity_chunk_listed(10'000, 300));
    write(folder, "components_shared_2000.brdb", components_sharing_a_blob(2000, 20'000));
    write(folder, "index_extra_map_x24.brdb", index_with_extra_map(24, 2'000'000));
    write(folder, "index_extra_map_x50.brdb", index_with_extra_map(50, 2'000'000));
    write(folder, "index_extra_map_x2000.brdb", index_with_extra_map(2000, 2'000'000));
    write(folder, "packed_entity_indices_20M.brdb", packed_entity_indices(20'000'000));
    write(folder, "component_count_40M.brdb", component_instance_count(40'000'000));
    write(folder, "schema_empty_names_100M.brdb", schema_of_empty_names(100'000'000));
    write(folder, "global_data_1G.brdb", padded_global_data(1'000'000'000));
    write(folder, "padded_index_x20.brdb", padded_index_shared(20, 900'000'000));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "load_bound_saves: %s\n", e.what());
    return 1;
  }
  return 0;
}
