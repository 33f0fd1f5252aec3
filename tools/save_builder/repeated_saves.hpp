#pragma once

#include <cstdint>

#include "tools/save_builder/test_save.hpp"

namespace kovel::support {

// Saves made of one chunk repeated, which try the bound of a load from both sides: regular worlds that
// compress far better than their records, and small saves whose repeats would build gigabytes.

// A floor of 1x1 plates, `side` x `side` chunks of `per_side` x `per_side` plates at a regular pitch. Every
// chunk file is the same document (the writer stores one blob for all), unless `own_colour` gives one plate
// of each chunk a colour of its own, so that every chunk file is its own frame.
test_save plate_floor(std::int16_t side, int per_side, bool own_colour,
                      column_encoding encoding = column_encoding::packed);

// BrickComponentData_PointLight with eight fields, as a light of a real save has.
record light_of_eight_fields(double brightness);

// The plate floor with a light of eight fields on every tenth plate, a local wire from each light to the next
// plate, and `entities` wheels with a data struct each in entity chunks of 10,000. Every chunk's component
// and wire files are one document each, unless `own_colour` gives the first light of each chunk a colour of
// a brightness of its own as well.
test_save wired_floor(std::int16_t side, int per_side, int entities, bool own_colour,
                      column_encoding encoding = column_encoding::packed);

// `chunks` chunks of grid "1", one file for all, each a 16 x 16 x 16 block of 1x1 plates 4096 units apart
// (relative positions span 16 bits), the chunks 32 apart in rows of 50: every plate alone in its 4096-unit
// cell.
test_save scattered_plates(int chunks);

// A row of `chunks` chunks of 1x1 plates along x, alternately `large` x `large` and `small` x `small` plates,
// one plate of each chunk of its own colour so that every chunk file is its own frame: decodes of very
// different sizes, for workers to finish in any order.
test_save uneven_plate_row(std::int16_t chunks, int large, int small, column_encoding encoding);

// `count` procedural bricks of the largest size in one chunk of grid "1", each `apart` units along x from
// the one before: every one covers the picture where the scene is framed, and none repeats another unless
// `apart` is 0.
test_save largest_brick_pile(int count, int apart);

// One brick chunk of `per_side` x `per_side` plates that grid "1"'s chunk index lists `listings` times.
test_save brick_chunk_listed(int per_side, int listings);

// One entity chunk of `entities` entities that the entity chunk index lists `listings` times.
test_save entity_chunk_listed(int entities, int listings);

// `grids` grid folders as grids_sharing_an_index makes them, and `entities` balls in entity chunks of
// 10,000 listed again and again, whose persistent indices (from 1,000,000) name no grid: grid "1" is the
// world's, and every other grid is carried by no entity.
test_save grids_carried_by_none(int grids, int entities);

// `files` component chunk files of grid "1" at distinct chunks, all one blob of `components` components.
test_save components_sharing_a_blob(int files, int components);

// `grids` grid folders ("1", "2", ...) of one small brick chunk each, whose chunk index files are one blob:
// the index, then (unless `junk_values` is 0) a member no reader interprets holding that many u8 values, then
// `padding` zero bytes after the index that no reader looks at.
test_save grids_sharing_an_index(int grids, std::uint32_t junk_values, std::size_t padding);

// `grids` grid folders ("1", "2", ...) whose chunk index files are one blob listing chunk (5, 5, 5)
// `listings` times, with no chunk file: a few kilobytes for every grid to walk.
test_save grids_sharing_listings(int grids, int listings);

}  // namespace kovel::support
