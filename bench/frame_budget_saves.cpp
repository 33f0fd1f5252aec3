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
    // Solid builds whose inside is shut in by staggered rows and layers, one in a grid turned 34 degrees;
    // a town whose bricks are nearly all seen; a chunk of scattered bricks listed again and again.
    {"staggered_plates_20.brdb", [] { return staggered_block(20, 20, 20, false, false); }},
    {"staggered_wall_40x40x4.brdb", [] { return staggered_block(40, 4, 40, true, true); }},
    {"staggered_plates_8M.brdb", [] { return staggered_block(80, 80, 1280, false, false); }},
    {"turned_plate_block_10M.brdb",
     [] { return carried_plate_cube(256, 256, 160, {0, 0, 0.29237170f, 0.95630476f}); }},
    {"town_4900.brdb", [] { return town(70); }},
    {"random_chunk_listed_10M.brdb", [] { return random_chunk_listed(1000, 10'000); }},
    // Past the budget: what lies beside a pile keeps its pixels.
    {"pile_beside_marker_8000.brdb", [] { return pile_beside_marker(8000, 300, 40, 1200); }},
    {"lattice_beside_pile_32k.brdb", [] { return lattice_beside_pile(32, 600, 20'000, 30'000); }},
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
