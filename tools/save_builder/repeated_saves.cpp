/*
 * Builds test saves out of one chunk content used again and again. Either the same brick,
 * component, wire or entity chunk is placed at many chunk coordinates, or an index is resized so
 * that it lists one chunk many times. plate_square makes the brick chunk behind the plate floors.
 * wired_floor, brick_chunk_listed and the grid-sharing builders start from a save another function
 * made, then change its tables, index or grids. Most functions set the global tables first, naming
 * the asset or type that the chunks point to at index 0.
 */
#include "tools/save_builder/repeated_saves.hpp"

#include <algorithm>
#include <string>

namespace kovel::support {

namespace {

// `per_side` x `per_side` plates at a regular pitch, the first of colour (red, green, 7) when `own_colour`.
brick_chunk plate_square(int per_side, bool own_colour, std::uint8_t red, std::uint8_t green) {
  brick_chunk chunk;
  // Matches the single basic asset name the callers set up, B_1x1F at index 0.
  chunk.procedural_start = 1;
  for (int i = 0; i < per_side * per_side; ++i) {
    // Plates go in row-major order 10 units apart, starting from -1020. With per_side 3, plate 4
    // sits at (-1010, -1010, 2) and plate 8 at (-1000, -1000, 2).
    brick_fields fields{.relative_position = {-1020 + 10 * (i % per_side), -1020 + 10 * (i / per_side), 2}};
    // Only the first plate gets a colour, so two chunks can differ in this one field alone.
    if (own_colour && i == 0) fields.color = {red, green, 7, 255};
    chunk.add_basic(0, fields);
  }
  return chunk;
}

}  // namespace

test_save plate_floor(std::int16_t side, int per_side, bool own_colour, column_encoding encoding) {
  test_save save;
  save.set_tables({.basic_brick_asset_names = {"B_1x1F"}});
  for (std::int16_t cx = 0; cx < side; ++cx) {
    for (std::int16_t cy = 0; cy < side; ++cy) {
      const auto chunk =
          plate_square(per_side, own_colour, static_cast<std::uint8_t>(cx), static_cast<std::uint8_t>(cy));
      save.grid("1").add_bricks({cx, cy, 0}, chunk, encoding);
    }
  }
  return save;
}

record light_of_eight_fields(double brightness) {
  return record("BrickComponentData_PointLight")
      .member("bEnabled", "bool", true)
      .member("Brightness", "f32", brightness)
      .member("Radius", "f32", 300.0)
      .member("Color", saved_types::color(), color_value({255, 200, 150, 255}))
      .member("bCastShadows", "bool", false)
      .member("bUseBrickColor", "bool", false)
      .member("ConeAngle", "f32", 45.0)
      .member("Attenuation", "f32", 1.0);
}

test_save wired_floor(std::int16_t side, int per_side, int entities, bool own_colour,
                      column_encoding encoding) {
  // Reuses the plate floor. The set_tables call below gives the full table set and repeats B_1x1F,
  // so brick asset 0 still names the plate.
  test_save save = plate_floor(side, per_side, own_colour, encoding);
  save.set_tables({.entity_type_names = {"Entity_Wheel"},
                   .entity_data_class_names = {"BRWheelEntityData"},
                   .basic_brick_asset_names = {"B_1x1F"},
                   .component_type_names = {"Component_PointLight"},
                   .component_data_struct_names = {"BrickComponentData_PointLight"},
                   .component_wire_port_names = {"Input", "Output"}});
  const int plates = per_side * per_side;
  for (std::int16_t cx = 0; cx < side; ++cx) {
    for (std::int16_t cy = 0; cy < side; ++cy) {
      component_chunk lights;
      wire_chunk wires;
      wires.local_sources.emplace();
      wires.local_targets.emplace();
      // One light on every tenth plate, indexed by plate number. With per_side 4 (16 plates),
      // lights go on plates 0 and 10.
      for (int i = 0; i < plates; i += 10) {
        // Gives each chunk a distinct brightness, e.g. side 4 and chunk (2, 3) give 1011. All
        // other lights share 40.
        const double brightness = own_colour && i == 0 ? 1000.0 + cx * side + cy : 40.0;
        lights.add(0, static_cast<std::uint32_t>(i), light_of_eight_fields(brightness));
        wires.local_sources->push_back({static_cast<std::uint32_t>(i), 0, 1});
        // (i + 1) % plates wraps to plate 0 when i is the last plate, e.g. when there is a single
        // plate.
        wires.local_targets->push_back({static_cast<std::uint32_t>((i + 1) % plates), 0, 0});
      }
      save.grid("1").add_components({cx, cy, 0}, lights, encoding);
      save.grid("1").add_wires({cx, cy, 0}, wires, encoding);
    }
  }
  // Entities go in chunks of 10,000. For example, 25,000 entities give chunks of 10,000, 10,000
  // and 5,000 at chunk x = 0, 1 and 2, at y 0 and z 1.
  for (int first = 0; first < entities; first += 10'000) {
    entity_chunk chunk;
    for (int i = first; i < std::min(entities, first + 10'000); ++i) {
      chunk.add(
          {.persistent_index = static_cast<std::uint32_t>(i + 2),
           .location = {static_cast<float>(i % 1000) * 10, static_cast<float>(i / 1000) * 10, 50},
           .data = record("BRWheelEntityData").member("Radius", "f32", 5.0).member("bSteer", "bool", false)});
    }
    save.add_entity_chunk({static_cast<std::int16_t>(first / 10'000), 0, 1}, chunk, encoding);
  }
  return save;
}

test_save scattered_plates(int chunks) {
  test_save save;
  save.set_tables({.basic_brick_asset_names = {"B_1x1F"}});
  brick_chunk block;
  block.procedural_start = 1;
  // 16^3 = 4096 plates. i % 16, i / 16 % 16 and i / 256 each run 0 to 15, and the shift by 8 makes
  // coordinates run from -32768 to 28672 in steps of 4096.
  for (int i = 0; i < 16 * 16 * 16; ++i) {
    block.add_basic(
        0, {.relative_position = {4096 * (i % 16 - 8), 4096 * (i / 16 % 16 - 8), 4096 * (i / 256 - 8)}});
  }
  for (int c = 0; c < chunks; ++c) {
    // Chunk c sits at (32 * (c % 50), 32 * (c / 50)), so chunk 51 is at (32, 32). No encoding
    // argument is given here.
    save.grid("1").add_bricks(
        {static_cast<std::int16_t>(32 * (c % 50)), static_cast<std::int16_t>(32 * (c / 50)), 0}, block);
  }
  return save;
}

test_save uneven_plate_row(std::int16_t chunks, int large, int small, column_encoding encoding) {
  test_save save;
  save.set_tables({.basic_brick_asset_names = {"B_1x1F"}});
  for (std::int16_t cx = 0; cx < chunks; ++cx) {
    // Even chunks get `large` plates per side and odd chunks `small`. Every chunk colours its
    // first plate with red = cx.
    const auto chunk = plate_square(cx % 2 == 0 ? large : small, true, static_cast<std::uint8_t>(cx), 0);
    save.grid("1").add_bricks({cx, 0, 0}, chunk, encoding);
  }
  return save;
}

test_save largest_brick_pile(int count, int apart) {
  test_save save;
  save.set_tables(
      {.basic_brick_asset_names = {"B_1x1F"}, .procedural_brick_asset_names = {"PB_DefaultBrick"}});
  brick_chunk bricks;
  bricks.procedural_start = 1;
  for (int i = 0; i < count; ++i)
    bricks.add_procedural(0, {65535, 65535, 65535}, {.relative_position = {i * apart, 0, 0}});
  save.grid("1").add_bricks({0, 0, 0}, bricks);
  return save;
}

test_save brick_chunk_listed(int per_side, int listings) {
  test_save save = plate_floor(1, per_side, false);
  std::vector<grid_index_entry>& index = save.grid("1").index;
  // resize copies the one listing the floor made, so the index names the same chunk `listings`
  // times. A count of 0 empties it.
  index.resize(static_cast<std::size_t>(listings), index.front());
  return save;
}

test_save entity_chunk_listed(int entities, int listings) {
  test_save save;
  save.set_tables({.entity_type_names = {"Entity_Ball"}, .entity_data_class_names = {"None"}});
  entity_chunk chunk;
  for (int i = 0; i < entities; ++i) {
    chunk.add({.persistent_index = static_cast<std::uint32_t>(i), .location = {static_cast<float>(i), 0, 0}});
  }
  save.add_entity_chunk({0, 0, 0}, chunk);
  // The same repetition for the entity index, built from the single entry that add_entity_chunk
  // made.
  save.entity_index_entries.resize(static_cast<std::size_t>(listings), save.entity_index_entries.front());
  return save;
}

test_save components_sharing_a_blob(int files, int components) {
  test_save save;
  save.set_tables({.component_type_names = {"Component_Button"}, .component_data_struct_names = {"None"}});
  component_chunk chunk;
  for (int i = 0; i < components; ++i) chunk.add(0, static_cast<std::uint32_t>(i));
  // The same chunk goes to every file, laid 100 per row by f % 100 and f / 100.
  for (int f = 0; f < files; ++f) {
    save.grid("1").add_components({static_cast<std::int16_t>(f % 100), static_cast<std::int16_t>(f / 100), 0},
                                  chunk);
  }
  return save;
}

test_save grids_sharing_an_index(int grids, std::uint32_t junk_values, std::size_t padding) {
  test_save save = plate_floor(1, 4, false);
  test_grid first = save.grid("1");
  // The index record is rebuilt in packed form from grid 1's index, so the junk member can be
  // attached to it.
  record index = brick_chunk_index_record(first.index, column_encoding::packed);
  if (junk_values != 0) {
    msgpack_emitter junk;
    junk.array_header(junk_values);
    byte_vector bytes = junk.take();
    // A msgpack array header for junk_values elements, followed by that many zero bytes. For
    // example, 3 values give the header, then three 0 bytes.
    bytes.resize(bytes.size() + junk_values, 0);  // each value the fixint 0
    // Declares Junk as a u8 array so the schema carries it; its value is then replaced by the raw
    // bytes built above.
    index.array("Junk", "u8", {});
    index.value("Junk") = test_value::raw(std::move(bytes));
  }
  // The padding zero bytes go into the same data_file as the index record.
  first.index_file = data_file{index, {}, byte_vector(padding, 0)};
  // The floor's own grid is dropped. Each copy of first differs only in name, so all the index
  // files hold the same content.
  save.grids.clear();
  for (int g = 1; g <= grids; ++g) {
    first.name = std::to_string(g);
    save.grids.push_back(first);
  }
  return save;
}

test_save grids_carried_by_none(int grids, int entities) {
  test_save save = grids_sharing_an_index(grids, 0, 0);
  save.set_tables({.entity_type_names = {"Entity_Ball"},
                   .entity_data_class_names = {"None"},
                   .basic_brick_asset_names = {"B_1x1F"}});
  entity_chunk chunk;
  // The real chunk holds at most 10,000 entities. The index is resized to entities / per_chunk
  // listings, so 25,000 entities give 2 listings and 500 give 1.
  const int per_chunk = std::min(entities, 10'000);
  for (int i = 0; i < per_chunk; ++i) {
    chunk.add({.persistent_index = static_cast<std::uint32_t>(1'000'000 + i),
               .location = {static_cast<float>(i % 100) * 10, static_cast<float>(i / 100) * 10, 50}});
  }
  save.add_entity_chunk({0, 0, 0}, chunk);
  save.entity_index_entries.resize(static_cast<std::size_t>(entities / per_chunk),
                                   save.entity_index_entries.front());
  return save;
}

test_save grids_sharing_listings(int grids, int listings) {
  test_save save;
  test_grid grid{.name = "1"};
  // Every listing names chunk (5, 5, 5), and no chunk file is added for it.
  const std::vector<grid_index_entry> index(static_cast<std::size_t>(listings), {.chunk = {5, 5, 5}});
  grid.index_file = data_file{brick_chunk_index_record(index, column_encoding::packed)};
  // The same index record in every grid, with the grids renamed "1" up to grids.
  for (int g = 1; g <= grids; ++g) {
    grid.name = std::to_string(g);
    save.grids.push_back(grid);
  }
  return save;
}

}  // namespace kovel::support
