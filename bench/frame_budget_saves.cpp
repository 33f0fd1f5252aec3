// Writes saves that try what a frame costs in every view: solid blocks of long plates and tall pillars as
// players build them, grids carried by entities turned each its own way, rotations stored at lengths other
// than one, piles and nested boxes that cover the picture many times over where the camera zooms in, and the
// packed floor of 10 million plates to compare them with. bench/frame_budget_run.sh draws each.
//
//   frame_budget_saves FOLDER [NAME...]
#include <cstdio>
#include <exception>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "bench/program_options.hpp"
#include "bench/written_save.hpp"
#include "tools/save_builder/frame_budget_saves.hpp"
#include "tools/save_builder/repeated_saves.hpp"
#include "tools/save_builder/solid_builds.hpp"

namespace {

using namespace kovel::support;

// Each save is made only when it is written, so that one of them can be made alone.
const std::vector<std::pair<std::string, std::function<test_save()>>> saves = {
    // Builds a player makes.
    {"pillars_40k.brdb", [] { return pillar_block(200, 1500); }},
    {"plates_1x64_640k.brdb", [] { return plate_block(320, 640, 10, 100); }},
    {"plates_1x16_10M.brdb", [] { return filled_chunk_block(80, 2); }},
    {"plates_1x64_chunk_313k.brdb", [] { return filled_chunk_block(320, 1); }},
    {"turned_grids_200k_5_shapes.brdb", [] { return turned_carried_grids(199'999, 50, 5); }},
    {"turned_grids_200k_1_shape.brdb", [] { return turned_carried_grids(199'999, 50, 1); }},
    // Rotations of other lengths, piles and nested boxes.
    {"balls_224_20k.brdb",
     [] {
       return balls_turned_as(20'000, {0, 0, 224, 0});
     }},
    {"balls_224_4k.brdb",
     [] {
       return balls_turned_as(4'000, {0, 0, 224, 0});
     }},
    {"balls_unit_4k.brdb",
     [] {
       return balls_turned_as(4'000, {0, 0, 1, 0});
     }},
    {"grids_245_100k.brdb",
     [] {
       return grids_carried_as(50, 2000, {0, 0, 245, 0});
     }},
    {"grids_245_10M.brdb",
     [] {
       return grids_carried_as(2500, 4000, {0, 0, 245, 0});
     }},
    {"stepped_piles_50k.brdb", [] { return stepped_piles(25, 2000, 20); }},
    {"nested_boxes_10k.brdb", [] { return nested_boxes(10'000, 6); }},
    {"largest_pile_4000_2.brdb", [] { return largest_brick_pile(4000, 2); }},
    {"plates_1x16_chunk_1.25M.brdb", [] { return filled_chunk_block(80, 1); }},
    // Solid builds of 1x1 plates, whose inside scene building leaves out: a cube and a slab four plates thick.
    {"plate_cube_8M.brdb", [] { return plate_cube(160, 160, 320); }},
    {"plate_slab_4M.brdb", [] { return plate_cube(1024, 1024, 4); }},
    // Past the budget: what lies beside a pile keeps its pixels.
    {"pile_beside_marker_8000.brdb", [] { return pile_beside_marker(8000, 300, 40, 1200); }},
    {"lattice_beside_pile_32k.brdb", [] { return lattice_beside_pile(32, 600, 20'000, 30'000); }},
    {"turned_pile_beside_marker_8000.brdb",
     [] { return turned_pile_beside_marker(8000, 300, 40, 1200, 34); }},
    {"pile_beside_large_marker_8000.brdb", [] { return pile_beside_marker(8000, 300, 60, 900); }},
    // A marker half hidden behind a pile as the framed view sees it, one among four piles, and a bar
    // through a pile.
    {"pile_before_marker_8000.brdb",
     [] {
       return piles_with_marker({{0, 0, 300}}, 8000, 300, {725, 115, -75}, {60, 60, 60});
     }},
    {"piles_around_marker_8000.brdb",
     [] {
       return piles_with_marker({{900, 0, 300}, {-900, 0, 300}, {0, 900, 300}, {0, -900, 300}}, 2000, 300,
                                {0, 0, 60}, {60, 60, 60});
     }},
    {"marker_through_pile_8000.brdb",
     [] {
       return piles_with_marker({{0, 0, 300}}, 8000, 300, {5, 5, 640}, {1200, 30, 30});
     }},
    {"wedge_stack_before_marker_10k.brdb", [] { return wedge_stack_before_marker(10'000, 30'000, 3000); }},
    {"holed_stack_10k.brdb", [] { return holed_stack(10'000, 2000, 240, 240); }},
    {"lattice_before_pile_32k.brdb", [] { return lattice_before_pile(32, 600, 20'000, 30'000, 1000); }},
    // Past the budget: solid blocks of cubes each reaching over its neighbours, which no interior test
    // leaves out, and a solid block of staggered plates.
    {"overlapping_cubes_2M.brdb", [] { return overlapping_cube_block(12, 16, 1, 1); }},
    {"overlapping_cubes_8M.brdb", [] { return overlapping_cube_block(12, 16, 2, 1); }},
    {"overlapping_cubes_8M_turned.brdb", [] { return overlapping_cube_block(12, 16, 2, 1, 34); }},
    {"deep_overlapping_cubes_2M.brdb", [] { return overlapping_cube_block(41, 16, 1, 1); }},
    {"deep_overlapping_cubes_8M.brdb", [] { return overlapping_cube_block(41, 16, 2, 1); }},
    {"deep_overlapping_cubes_8M_turned.brdb", [] { return overlapping_cube_block(41, 16, 2, 1, 34); }},
    {"staggered_plates_8M.brdb", [] { return staggered_plate_block(80, 80, 1280); }},
    // For comparison: the packed floor of 10 million plates, 50 x 50 chunks of their own.
    {"floor_10M.brdb", [] { return plate_floor(50, 64, true); }},
};

using zinta_bench::write_brdb_reporting;

}  // namespace

int main(int argc, char** argv) {
  constexpr const char* usage = "usage: frame_budget_saves FOLDER [NAME...]\n";
  if (const std::optional<int> status = zinta_bench::answer_options(argc, argv, usage)) return *status;
  if (argc < 2) return zinta_bench::refuse_arguments(usage);
  try {
    const std::filesystem::path folder = argv[1];
    const std::set<std::string> chosen(argv + 2, argv + argc);
    std::filesystem::create_directories(folder);
    for (const auto& [name, make] : saves) {
      if (chosen.empty() || chosen.contains(name)) write_brdb_reporting(folder, name, make());
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "frame_budget_saves: %s\n", e.what());
    return 1;
  }
  return 0;
}
