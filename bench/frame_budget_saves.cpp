// Writes saves that try what a frame costs in every view: solid blocks of long plates and tall pillars as
// players build them, grids carried by entities turned each its own way, rotations stored at lengths other
// than one, piles and nested boxes that cover the picture many times over where the camera zooms in, and the
// packed floor of 10 million plates to compare them with. bench/frame_budget_run.sh draws each.
//
//   frame_budget_saves FOLDER [NAME...]   (a NAME with or without its extension; --help lists them)
#include <vector>

#include "bench/named_saves.hpp"
#include "tools/save_builder/frame_budget_saves.hpp"
#include "tools/save_builder/repeated_saves.hpp"
#include "tools/save_builder/solid_builds.hpp"

namespace {

using namespace kovel::support;

using zinta_bench::save_file;

const std::vector<zinta_bench::named_save> saves = {
    // Builds a player makes.
    {"pillars_40k.brdb", save_file([] { return pillar_block(200, 1500); })},
    {"plates_1x64_640k.brdb", save_file([] { return plate_block(320, 640, 10, 100); })},
    {"plates_1x16_10M.brdb", save_file([] { return filled_chunk_block(80, 2); })},
    {"plates_1x64_chunk_313k.brdb", save_file([] { return filled_chunk_block(320, 1); })},
    {"turned_grids_200k_5_shapes.brdb", save_file([] { return turned_carried_grids(199'999, 50, 5); })},
    {"turned_grids_200k_1_shape.brdb", save_file([] { return turned_carried_grids(199'999, 50, 1); })},
    // Rotations of other lengths, piles and nested boxes.
    {"balls_224_20k.brdb", save_file([] {
       return balls_turned_as(20'000, {0, 0, 224, 0});
     })},
    {"balls_224_4k.brdb", save_file([] {
       return balls_turned_as(4'000, {0, 0, 224, 0});
     })},
    {"balls_unit_4k.brdb", save_file([] {
       return balls_turned_as(4'000, {0, 0, 1, 0});
     })},
    {"grids_245_100k.brdb", save_file([] {
       return grids_carried_as(50, 2000, {0, 0, 245, 0});
     })},
    {"grids_245_10M.brdb", save_file([] {
       return grids_carried_as(2500, 4000, {0, 0, 245, 0});
     })},
    {"stepped_piles_50k.brdb", save_file([] { return stepped_piles(25, 2000, 20); })},
    {"nested_boxes_10k.brdb", save_file([] { return nested_boxes(10'000, 6); })},
    {"largest_pile_4000_2.brdb", save_file([] { return largest_brick_pile(4000, 2); })},
    {"plates_1x16_chunk_1.25M.brdb", save_file([] { return filled_chunk_block(80, 1); })},
    // Solid builds of 1x1 plates, whose inside scene building leaves out: a cube and a slab four plates
    // thick.
    {"plate_cube_8M.brdb", save_file([] { return plate_cube(160, 160, 320); })},
    {"plate_slab_4M.brdb", save_file([] { return plate_cube(1024, 1024, 4); })},
    // Solid builds whose inside is shut in by staggered rows and layers, one in a grid turned 34 degrees;
    // a town whose bricks are nearly all seen; a chunk of scattered bricks listed again and again.
    {"staggered_plates_20.brdb", save_file([] { return staggered_block(20, 20, 20, false, false); })},
    {"staggered_wall_40x40x4.brdb", save_file([] { return staggered_block(40, 4, 40, true, true); })},
    {"staggered_plates_8M.brdb", save_file([] { return staggered_block(80, 80, 1280, false, false); })},
    {"turned_plate_block_10M.brdb", save_file([] {
       return carried_plate_cube(256, 256, 160, {0, 0, 0.29237170f, 0.95630476f});
     })},
    {"town_4900.brdb", save_file([] { return town(70); })},
    {"random_chunk_listed_10M.brdb", save_file([] { return random_chunk_listed(1000, 10'000); })},
    // Past the budget: what lies beside a pile keeps its pixels.
    {"pile_beside_marker_8000.brdb", save_file([] { return pile_beside_marker(8000, 300, 40, 1200); })},
    {"lattice_beside_pile_32k.brdb", save_file([] { return lattice_beside_pile(32, 600, 20'000, 30'000); })},
    {"turned_pile_beside_marker_8000.brdb",
     save_file([] { return turned_pile_beside_marker(8000, 300, 40, 1200, 34); })},
    {"pile_beside_large_marker_8000.brdb", save_file([] { return pile_beside_marker(8000, 300, 60, 900); })},
    // A marker half hidden behind a pile as the framed view sees it, one among four piles, and a bar
    // through a pile.
    {"pile_before_marker_8000.brdb", save_file([] {
       return piles_with_marker({{0, 0, 300}}, 8000, 300, {725, 115, -75}, {60, 60, 60});
     })},
    {"piles_around_marker_8000.brdb", save_file([] {
       return piles_with_marker({{900, 0, 300}, {-900, 0, 300}, {0, 900, 300}, {0, -900, 300}}, 2000, 300,
                                {0, 0, 60}, {60, 60, 60});
     })},
    {"marker_through_pile_8000.brdb", save_file([] {
       return piles_with_marker({{0, 0, 300}}, 8000, 300, {5, 5, 640}, {1200, 30, 30});
     })},
    {"wedge_stack_before_marker_10k.brdb",
     save_file([] { return wedge_stack_before_marker(10'000, 30'000, 3000); })},
    {"holed_stack_10k.brdb", save_file([] { return holed_stack(10'000, 2000, 240, 240); })},
    {"lattice_before_pile_32k.brdb",
     save_file([] { return lattice_before_pile(32, 600, 20'000, 30'000, 1000); })},
    // Past the budget: solid blocks of cubes each reaching over its neighbours; the deep ones reach so far
    // that no face lies in a neighbour's plane, so that no interior test leaves them out.
    {"overlapping_cubes_2M.brdb", save_file([] { return overlapping_cube_block(12, 16, 1, 1); })},
    {"overlapping_cubes_8M.brdb", save_file([] { return overlapping_cube_block(12, 16, 2, 1); })},
    {"overlapping_cubes_8M_turned.brdb", save_file([] { return overlapping_cube_block(12, 16, 2, 1, 34); })},
    {"deep_overlapping_cubes_2M.brdb", save_file([] { return overlapping_cube_block(41, 16, 1, 1); })},
    {"deep_overlapping_cubes_8M.brdb", save_file([] { return overlapping_cube_block(41, 16, 2, 1); })},
    {"deep_overlapping_cubes_8M_turned.brdb",
     save_file([] { return overlapping_cube_block(41, 16, 2, 1, 34); })},
    // For comparison: the packed floor of 10 million plates, 50 x 50 chunks of their own.
    {"floor_10M.brdb", save_file([] { return plate_floor(50, 64, true); })},
};

}  // namespace

int main(int argc, char** argv) {
  return zinta_bench::write_named_saves(argc, argv, "frame_budget_saves", saves);
}
