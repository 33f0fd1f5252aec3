#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "tools/save_builder/test_save.hpp"

namespace kovel::support {

// Saves that try what a frame costs rather than what a load costs: solid blocks of long plates and tall
// pillars as players build them, rotations stored at any length, and piles of bricks that cover the picture
// many times over where the camera looks. Sizes are half extents in world units (a stud is 10 units wide, a
// plate 4 units tall).

// `per_side` x `per_side` pillars of 1x1 studs, `half_height` units high each, side by side on one floor.
test_save pillar_block(int per_side, std::uint16_t half_height);

// A solid block of plates `half_length` units long along y: `across` plates along x, `rows` along y and
// `layers` on top of each other, from the origin up.
test_save plate_block(std::uint16_t half_length, int across, int rows, int layers);

// One 2048-unit chunk filled with plates `half_length` units long along y, as many as it holds on each
// axis, listed at `side` x `side` x `side` chunks: one file for all of them.
test_save filled_chunk_block(std::uint16_t half_length, std::int16_t side);

// `grids` grids ("1", "2", ...) of one shared chunk of `bricks` bricks of `shapes` shapes (box, wedge, ramp,
// ...) in turn, carried by entities in rows 400 units apart, each turned about z by its own angle.
test_save turned_carried_grids(int grids, int bricks, int shapes);

// `grids` grids of one shared pile of `bricks` 1x1 bricks a unit apart (10 x 10 a layer) at the carrier,
// the carriers 300 units apart in rows, all with the rotation the save stores as `rotation` (not
// necessarily of unit length, which scales the pile's spacing as much as its bricks).
test_save grids_carried_as(int grids, int bricks, std::array<float, 4> rotation);

// `count` balls 30 units apart in rows of 100, in entity chunks of 10,000, all stored with `rotation`.
test_save balls_turned_as(int count, std::array<float, 4> rotation);

// `grids` grids of one pile of `bricks` 1x1 bricks a unit apart along x, their carriers unturned and each
// `step` units further along (1, 1, -1), the line along which the camera first frames a scene.
test_save stepped_piles(int grids, int bricks, float step);

// `count` boxes around the origin, the i-th `step` x (i + 1) units from the centre to each face.
test_save nested_boxes(int count, std::uint16_t step);

// `count` cubes of `half` units piled a unit apart on one spot (10 x 10 a layer), and a marker cube of
// `marker_half` units beside the pile, `apart` units from it along x.
test_save pile_beside_marker(int count, std::uint16_t half, std::uint16_t marker_half, int apart);

// `per_side`^3 cubes of `half` units, each in a 4096-unit cell of its own (and so a batch of its own), and
// `piled` cubes of `pile_half` units piled a unit apart at the lattice's middle.
test_save lattice_beside_pile(int per_side, std::uint16_t half, int piled, std::uint16_t pile_half);

// `pile_beside_marker(count, half, marker_half, apart)` with the pile in grid "2", carried by an entity at
// the origin turned `degrees` about z; the marker stays in the main grid.
test_save turned_pile_beside_marker(int count, std::uint16_t half, std::uint16_t marker_half, int apart,
                                    float degrees);

// A solid block of cubes of `half` units `spacing` units apart, each reaching over its neighbours: one
// chunk of them, `spacing` x `spacing` cubes to the chunk's width, listed at `side` x `side` x `layers`
// chunks (one file for all). Turned by `degrees` about z, the block is grid "2" on a carrier turned so.
test_save overlapping_cube_block(std::uint16_t half, int spacing, std::int16_t side, std::int16_t layers,
                                 float degrees = 0);

// Four cubes of `half` units around a hole `hole` units wide, as the framed view sees them, stacked
// `layers` deep a unit apart toward the framed view's eye, and a marker cube of `marker_half` units
// behind the hole: every layer covers the same part of the picture, and only the marker shows through.
test_save holed_stack(int layers, std::uint16_t half, int hole, std::uint16_t marker_half);

// `lattice_beside_pile` with the pile behind the lattice as the framed view sees it, `behind` units
// further along the view than the lattice's far corner.
test_save lattice_before_pile(int per_side, std::uint16_t half, int piled, std::uint16_t pile_half,
                              int behind);

// Piles of `per_pile` cubes of `half` units a unit apart (10 x 10 a layer), one on each of `piles`, and a
// marker box of `marker_size` half sizes at `marker_at`: beside, behind, among or through the piles.
test_save piles_with_marker(const std::vector<xyz<std::int32_t>>& piles, int per_pile, std::uint16_t half,
                            xyz<std::int32_t> marker_at, xyz<std::uint16_t> marker_size);

// `layers` wedges of `half` units stepped a unit apart toward the framed view's eye, so that each covers
// the same part of the picture, and a marker cube of `marker_half` units behind them where the wedges'
// slope leaves their box empty: only the marker shows there.
test_save wedge_stack_before_marker(int layers, std::uint16_t half, std::uint16_t marker_half);

}  // namespace kovel::support
