/*
 * Builds a deterministic synthetic save of a requested shape. One splitmix64 stream seeded from
 * the shape makes every random choice, so a given shape always yields the same save.
 * generate_world installs fixed global tables and a single owner. For each grid it then adds a
 * brick chunk per chunk slot, plus optional component and wire chunks, and finally one entity
 * chunk carrying every grid after the first. All draws come from the same stream in a fixed order,
 * so moving or adding a draw changes every value after it.
 */
#include "tools/save_builder/world_generator.hpp"

#include <string>

namespace kovel::support {
namespace {

// splitmix64: the same numbers on every platform and standard library.
class random_stream {
 public:
  explicit random_stream(std::uint64_t seed) : state_(seed) {}
  std::uint64_t next() {
    std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
  }
  // Returns the next draw modulo `bound`, so below(4) yields 0 to 3. `bound` must be nonzero.
  std::uint32_t below(std::uint32_t bound) { return static_cast<std::uint32_t>(next() % bound); }

 private:
  std::uint64_t state_;
};

global_tables generated_tables() {
  global_tables t;
  t.entity_type_names = {"Entity_DynamicBrickGrid", "Entity_Wheel"};
  t.entity_data_class_names = {"None", "BRWheelEntityData"};
  t.basic_brick_asset_names = {"B_1x1_Round", "B_2x2_Corner", "B_1x1F_Octo", "B_Pine_Tree", "B_Small_Flower"};
  t.procedural_brick_asset_names = {"PB_DefaultBrick", "PB_DefaultTile", "PB_DefaultRamp", "PB_DefaultWedge",
                                    "PB_DefaultMicroBrick"};
  t.material_asset_names = {"BMC_Plastic", "BMC_Glow", "BMC_Metallic", "BMC_Glass"};
  t.component_type_names = {"Component_PointLight", "Component_Button"};
  t.component_data_struct_names = {"BrickComponentData_PointLight", "None"};
  t.component_wire_port_names = {"Input", "Output"};
  return t;
}

record light_data(random_stream& random) {
  record r("BrickComponentData_PointLight");
  r.member("bEnabled", "bool", random.below(2))
      .member("Brightness", "f32", static_cast<double>(random.below(1000)) / 10.0)
      .member("Color", saved_types::color(), color_value({255, 200, 150, 255}));
  return r;
}

// Each brick draws its position (each axis -1024 to 1023), orientation, owner, material, colour
// and visibility. About one brick in fifty is hidden, and about one in five is basic.
brick_chunk generated_bricks(int count, std::uint32_t procedural_start, random_stream& random) {
  brick_chunk chunk;
  chunk.procedural_start = procedural_start;
  chunk.colors_are_linear = false;
  for (int i = 0; i < count; ++i) {
    brick_fields f;
    f.relative_position = {static_cast<std::int32_t>(random.below(2048)) - 1024,
                           static_cast<std::int32_t>(random.below(2048)) - 1024,
                           static_cast<std::int32_t>(random.below(2048)) - 1024};
    f.orientation = static_cast<std::uint8_t>(random.below(24));
    f.owner = random.below(4);
    f.material = random.below(4);
    f.color = {static_cast<std::uint8_t>(random.below(256)), static_cast<std::uint8_t>(random.below(256)),
               static_cast<std::uint8_t>(random.below(256)), 255};
    f.visible = random.below(50) != 0;
    if (random.below(5) == 0) {
      // Basic asset indices are those below `procedural_start`.
      chunk.add_basic(random.below(procedural_start), f);
    } else {
      // Runs of one procedural asset, as builds repeat their bricks.
      const std::uint32_t asset = static_cast<std::uint32_t>(i / 16) % 5;
      // The side is 5, 10, 15 or 20 and the height is 2, 6 or 10. Bricks 0 to 15 use procedural
      // asset 0 and bricks 16 to 31 use asset 1; the asset wraps back to 0 at brick 80.
      const auto side = static_cast<std::uint16_t>(5 * (1 + random.below(4)));
      chunk.add_procedural(asset, {side, side, static_cast<std::uint16_t>(2 + 4 * random.below(3))}, f);
    }
  }
  return chunk;
}

// For example, i = 5 gives (-1, -1, 0) and i = 17 gives (-1, -2, 1).
chunk_xyz chunk_at(int i) {
  // Fill a 4 x 4 layer around the origin, then the next layer up.
  return {static_cast<std::int16_t>(i % 4 - 2), static_cast<std::int16_t>(i / 4 % 4 - 2),
          static_cast<std::int16_t>(i / 16)};
}

}  // namespace

test_save generate_world(const world_shape& shape) {
  random_stream random(shape.seed);
  test_save save;
  const global_tables tables = generated_tables();
  save.set_tables(tables);
  save.set_owners({{{1, 2, 3, 4}, "builder", "Builder"}}, shape.encoding);
  // Procedural asset indices count from the end of the basic names, so from 5 with these tables.
  const auto procedural_start = static_cast<std::uint32_t>(tables.basic_brick_asset_names.size());

  entity_chunk carriers;
  for (int g = 0; g < shape.grids; ++g) {
    std::string name = "1";
    // The main grid "1" has no carrier. Grid g is named g + 1 and its carrier sits at x = g *
    // 4096, so g = 2 gives grid "3" at x = 8192.
    if (g > 0) {
      const auto persistent_index = static_cast<std::uint32_t>(g + 1);
      name = std::to_string(persistent_index);
      carriers.add({.type_index = 0,
                    .persistent_index = persistent_index,
                    .location = {static_cast<float>(g) * 4096.0f, 0, 0}});
    }
    test_grid& grid = save.grid(name);
    for (int c = 0; c < shape.chunks_per_grid; ++c) {
      const chunk_xyz at = chunk_at(c);
      // Chunks are numbered across all grids. With 8 chunks per grid and larger_chunks = 10, every
      // chunk of grid 0 and chunks 0 and 1 of grid 1 get one extra brick.
      const int bricks =
          shape.bricks_per_chunk + (g * shape.chunks_per_grid + c < shape.larger_chunks ? 1 : 0);
      grid.add_bricks(at, generated_bricks(bricks, procedural_start, random), shape.encoding);
      if (shape.components_per_chunk > 0) {
        component_chunk components;
        for (int k = 0; k < shape.components_per_chunk; ++k) {
          // Each component is placed on a random brick index below this chunk's brick count.
          components.add(0, random.below(static_cast<std::uint32_t>(bricks)), light_data(random));
        }
        grid.add_components(at, components, shape.encoding);
      }
      if (shape.wires_per_chunk > 0 && shape.components_per_chunk > 0) {
        wire_chunk wires;
        wires.local_sources.emplace();
        wires.local_targets.emplace();
        for (int w = 0; w < shape.wires_per_chunk; ++w) {
          wires.local_sources->push_back({random.below(static_cast<std::uint32_t>(bricks)), 0, 1});
          wires.local_targets->push_back({random.below(static_cast<std::uint32_t>(bricks)), 0, 0});
        }
        grid.add_wires(at, wires, shape.encoding);
      }
    }
  }
  // The entity chunk is added only when at least one grid beyond "1" exists.
  if (carriers.entity_count() > 0) save.add_entity_chunk({0, 0, 0}, carriers, shape.encoding);
  return save;
}

}  // namespace kovel::support
