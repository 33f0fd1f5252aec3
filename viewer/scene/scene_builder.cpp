#include "viewer/scene/scene_builder.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "save/world/entity_lookup.hpp"
#include "save/world/srgb.hpp"
#include "save/world/worker_pool.hpp"
#include "viewer/scene/batch_collector.hpp"
#include "viewer/scene/brick_assets.hpp"
#include "viewer/scene/instance_repeats.hpp"
#include "viewer/scene/interior_bricks.hpp"
#include "viewer/scene/open_save.hpp"
#include "viewer/scene/orientation.hpp"
#include "viewer/scene/prefab_offset.hpp"
#include "viewer/scene/walked_instances.hpp"

namespace zinta {
namespace {

using position3 = std::array<std::int32_t, 3>;

// Where a grid's bricks go: grid position + pivot, rotated, then moved to the location.
struct grid_placement {
  position3 pivot{};
  quaternion rotation;
  vec3 location{};
  std::uint32_t group = 0;  // placed_grids::turned_group for a grid turned at all
};

constexpr std::uint32_t no_placement = std::numeric_limits<std::uint32_t>::max();

// Grids carried by entities. Carriers are recorded by the entity they resolved to, so that an entity is
// never drawn both as a grid's carrier and on its own, however the grid's name spells its number.
struct placed_grids {
  std::vector<grid_placement> placements;        // in the order their grids are met
  std::vector<std::uint32_t> placement_of_grid;  // per grid of the world: into placements, or no_placement
  std::vector<std::uint32_t> carriers;           // persistent indices, ascending
  // The group of the instances turned each by its own rotation: the turned grids' and the standalone
  // entities'. The unturned grids are numbered from 1 below it, in the order they are met.
  std::uint32_t turned_group = 1;
};

quaternion rotation_of(const kovel::entity& e) {
  return normalised_rotation({e.rotation[0], e.rotation[1], e.rotation[2], e.rotation[3]});
}

// Every step is a sort or a binary search: a save's grids and entities never meet pair by pair.
placed_grids place_grids(const kovel::world& world) {
  const kovel::entity_lookup entities(world);
  placed_grids placed;
  const std::size_t grid_count = world.grids.size();
  placed.placement_of_grid.assign(grid_count, no_placement);
  std::vector<const kovel::entity*> carrier_of(grid_count, nullptr);
  std::vector<std::uint32_t> carried;
  std::uint32_t unturned = 0;
  for (std::size_t g = 0; g < grid_count; ++g) {
    const kovel::brick_grid& grid = world.grids[g];
    if (grid.is_main_grid()) continue;
    carrier_of[g] = entities.find(grid.name);
    if (carrier_of[g] != nullptr) carried.push_back(static_cast<std::uint32_t>(g));
  }
  // A name repeated: its first grid's placement stands for all of them.
  std::stable_sort(carried.begin(), carried.end(), [&](std::uint32_t a, std::uint32_t b) {
    return world.grids[a].name < world.grids[b].name;
  });
  std::vector<std::uint32_t> first_of_name(grid_count, no_placement);
  for (std::size_t i = 0; i < carried.size(); ++i) {
    const bool repeated = i > 0 && world.grids[carried[i]].name == world.grids[carried[i - 1]].name;
    first_of_name[carried[i]] = repeated ? first_of_name[carried[i - 1]] : carried[i];
  }
  for (std::size_t g = 0; g < grid_count; ++g) {
    if (carrier_of[g] == nullptr) continue;
    if (first_of_name[g] != g) {
      placed.placement_of_grid[g] = placed.placement_of_grid[first_of_name[g]];
      continue;
    }
    const kovel::entity& carrier = *carrier_of[g];
    const quaternion rotation = rotation_of(carrier);
    placed.placement_of_grid[g] = static_cast<std::uint32_t>(placed.placements.size());
    placed.placements.push_back(
        {{1024, 1024, 1024}, rotation, carrier.location, rotation == quaternion{} ? ++unturned : 0});
    placed.carriers.push_back(carrier.persistent_index);
  }
  // An unturned grid is a group of its own, whose batches the renderer joins with others of its rotation. A
  // turned grid's instances each carry its rotation, as the standalone entities' do, so that grids turned
  // each their own way share batches rather than cost draws each.
  placed.turned_group = unturned + 1;
  for (grid_placement& placement : placed.placements)
    if (placement.rotation != quaternion{}) placement.group = placed.turned_group;
  std::sort(placed.carriers.begin(), placed.carriers.end());
  return placed;
}

// Positions wrap in 32 bits, as two's complement sums do, rather than overflow.
std::int32_t wrapping_add(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

// Rounds half away from zero, as lroundf does; NaN goes to 0 and values beyond 32 bits saturate.
[[gnu::always_inline]] inline std::int32_t round_to_int32(float value) {
  if (std::isnan(value)) return 0;
  if (value >= 2147483648.0f) return std::numeric_limits<std::int32_t>::max();
  if (value < -2147483648.0f) return std::numeric_limits<std::int32_t>::min();
  // Below 2^23 in magnitude the fraction is exact; above it every float is whole and the fraction 0.
  const auto whole = static_cast<std::int32_t>(value);
  const float fraction = value - static_cast<float>(whole);
  return whole + (fraction >= 0.5f) - (fraction <= -0.5f);
}

[[gnu::always_inline]] inline position3 round_position(const vec3& v) {
  return {round_to_int32(v[0]), round_to_int32(v[1]), round_to_int32(v[2])};
}

// rotate_by_quaternion with the matrix built once: the same products and sums in the same order.
class rotation_matrix {
 public:
  explicit rotation_matrix(const quaternion& q) {
    for (std::size_t a = 0; a < 3; ++a) {
      vec3 axis{};
      axis[a] = 1.0f;
      const vec3 column = rotate_by_quaternion(q, axis);
      for (std::size_t r = 0; r < 3; ++r) m_[r][a] = column[r];
    }
  }
  vec3 apply(const vec3& v) const {
    vec3 out{};
    for (std::size_t r = 0; r < 3; ++r)
      out[r] = ((0.0f + m_[r][0] * v[0]) + m_[r][1] * v[1]) + m_[r][2] * v[2];
    return out;
  }

 private:
  matrix3 m_{};
};

// Where a placed grid's brick at `p` in the grid goes: turned, then moved to the location.
[[gnu::always_inline]] inline position3 place(const rotation_matrix& rotation, const vec3& location,
                                              const position3& p) {
  const vec3 r =
      rotation.apply({static_cast<float>(p[0]), static_cast<float>(p[1]), static_cast<float>(p[2])});
  return round_position({r[0] + location[0], r[1] + location[1], r[2] + location[2]});
}

// Moves each turned grid's instances from their places in the grid to the world.
void turn_grids(walked_instances& walked) {
  for (std::size_t g = 0; g < walked.groups.size(); ++g) {
    const walked_instances::group_span& span = walked.groups[g];
    if (span.group != walked.turned_group) continue;
    const rotation_matrix rotation(span.rotation);
    for (std::uint32_t i = span.first; i < walked.end_of(g); ++i)
      walked.items[i].position = place(rotation, span.location, walked.items[i].position);
  }
}

// Shape and size of each brick asset without a size of its own, looked up once per asset of the world.
class asset_cache {
 public:
  struct entry {
    shape_kind kind;
    std::array<std::uint16_t, 3> half_extents;
  };

  explicit asset_cache(const kovel::world_tables& tables)
      : tables_(tables),
        entries_(tables.basic_brick_asset_names.size() + tables.procedural_brick_asset_names.size() + 1) {}

  const entry& find(std::uint32_t asset) {
    // Every number past the names (no_brick_asset among them) has the empty name: one last entry serves all.
    std::optional<entry>& slot = entries_[std::min<std::size_t>(asset, entries_.size() - 1)];
    if (!slot) slot = make_entry(tables_.brick_asset_name(asset));
    return *slot;
  }

 private:
  static entry make_entry(std::string_view name) {
    const brick_asset_info info = lookup_brick_asset(name);
    entry e{info.kind, {}};
    for (std::size_t a = 0; a < 3; ++a)
      e.half_extents[a] = static_cast<std::uint16_t>(std::clamp(info.half_extents[a], 0.0f, 65535.0f));
    return e;
  }

  const kovel::world_tables& tables_;
  std::vector<std::optional<entry>> entries_;
};

// sRGB encodings of the 256 linear byte values.
const std::array<std::uint8_t, 256>& srgb_table() {
  static const std::array<std::uint8_t, 256> table = [] {
    std::array<std::uint8_t, 256> t{};
    for (unsigned v = 0; v < 256; ++v) {
      const auto byte = static_cast<std::uint8_t>(v);
      t[v] = static_cast<std::uint8_t>(kovel::encode_srgb({byte, byte, byte, 0}) & 0xFF);
    }
    return t;
  }();
  return table;
}

struct entity_shape {
  shape_kind kind;
  std::array<std::uint16_t, 3> half_extents;
};

entity_shape shape_of_entity(std::string_view type_name) {
  if (type_name.starts_with("Entity_Wheel_")) return {shape_kind::wheel, {12, 5, 12}};
  if (type_name.starts_with("Entity_Ball")) return {shape_kind::ball, {10, 10, 10}};
  return {shape_kind::box, {5, 5, 6}};
}

// Makes a world's instances, in drawing order.
class instance_walk {
 public:
  explicit instance_walk(const kovel::world& world)
      : world_(world),
        placed_(place_grids(world)),
        main_grid_{prefab_offset(world), quaternion{}, vec3{}, 0},
        assets_(world.tables) {}

  // Every instance; `done_with_grid(g)` and `done_with_entities(c)` are called once grid g and entity
  // chunk c are made into instances, and may let go of them.
  template <typename GridDone, typename EntitiesDone>
  walked_instances run(GridDone&& done_with_grid, EntitiesDone&& done_with_entities) {
    walked_instances out;
    std::uint64_t drawn_bricks = 0;
    for (std::size_t g = 0; g < world_.grids.size(); ++g) {
      if (placement_of(g) != nullptr) {
        for (const kovel::brick& b : world_.grids[g].bricks) drawn_bricks += b.visible != 0;
      }
    }
    const std::uint64_t entities = standalone_entity_count();
    // Every instance is counted first: the arrays are made once at their size, with nothing spare.
    if (drawn_bricks + entities > std::numeric_limits<std::uint32_t>::max()) throw std::bad_alloc();
    out.items.reserve(drawn_bricks + entities);
    out.kinds.reserve(drawn_bricks + entities);
    out.entity_rotations.reserve(entities);
    out.turned_group = placed_.turned_group;
    for (std::size_t g = 0; g < world_.grids.size(); ++g) {
      if (const grid_placement* placement = placement_of(g)) {
        out.groups.push_back({static_cast<std::uint32_t>(out.items.size()), placement->group,
                              placement->rotation, placement->location});
        out.hidden += add_bricks(world_.grids[g], *placement, !world_.grids[g].is_main_grid(), out);
      }
      done_with_grid(g);
    }
    out.first_entity = static_cast<std::uint32_t>(out.items.size());
    for (std::size_t c = 0; c < world_.entity_chunks.size(); ++c) {
      for (const kovel::entity& e : world_.entity_chunks[c].entities) {
        if (is_carrier(e)) continue;
        const entity_shape shape = shape_of_entity(e.type_name.text());
        out.items.push_back(
            instance{round_position(e.location), shape.half_extents, identity_orientation, 0, e.colors[0]});
        out.kinds.push_back(shape.kind);
        out.entity_rotations.push_back(rotation_of(e));
      }
      done_with_entities(c);
    }
    return out;
  }

 private:
  // Where grid g is drawn; null for a grid that is not.
  const grid_placement* placement_of(std::size_t g) const {
    if (world_.grids[g].is_main_grid()) return &main_grid_;
    const std::uint32_t placement = placed_.placement_of_grid[g];
    return placement == no_placement ? nullptr : &placed_.placements[placement];
  }

  bool is_carrier(const kovel::entity& e) const {
    return std::binary_search(placed_.carriers.begin(), placed_.carriers.end(), e.persistent_index);
  }

  std::uint64_t standalone_entity_count() const {
    std::uint64_t count = 0;
    for (const kovel::entity_chunk& chunk : world_.entity_chunks)
      for (const kovel::entity& e : chunk.entities) count += !is_carrier(e);
    return count;
  }

  std::uint64_t add_bricks(const kovel::brick_grid& grid, const grid_placement& placement, bool placed,
                           walked_instances& out) {
    const auto& srgb = srgb_table();
    const rotation_matrix rotation(placement.rotation);
    const bool turned = placement.group == placed_.turned_group;
    std::uint64_t hidden = 0;
    for (const kovel::brick& b : grid.bricks) {
      if (b.visible == 0) {
        ++hidden;
        continue;
      }
      const asset_cache::entry& asset = assets_.find(b.asset);
      instance item;
      item.half_extents = b.has_size ? b.size : asset.half_extents;
      item.color = b.color;
      if (b.colors_are_linear) {
        for (std::size_t c = 0; c < 3; ++c) item.color[c] = srgb[b.color[c]];
      }
      const position3 p{wrapping_add(b.position[0], placement.pivot[0]),
                        wrapping_add(b.position[1], placement.pivot[1]),
                        wrapping_add(b.position[2], placement.pivot[2])};
      // A turned grid is turned once its inside is known (turn_grids), which is tested where it is whole.
      item.position = placed && !turned ? place(rotation, placement.location, p) : p;
      item.orientation = b.orientation;
      item.material = static_cast<std::uint8_t>(std::min(static_cast<std::uint32_t>(b.material_index), 255u));
      out.items.push_back(item);
      out.kinds.push_back(asset.kind);
    }
    return hidden;
  }

  const kovel::world& world_;
  const placed_grids placed_;
  const grid_placement main_grid_;
  asset_cache assets_;
};

// The first pass: each instance noted in its batch.
struct instance_counter {
  batch_collector& batches;
  void begin_group(std::uint32_t group, const quaternion& rotation) { batches.begin_group(group, rotation); }
  void begin_turned_group(std::uint32_t group) { batches.begin_turned_group(group); }
  void add(shape_kind kind, const instance& item) { batches.add(kind, item); }
  void add_turned(shape_kind kind, const instance& item, const quaternion&) { batches.add(kind, item); }
};

// The second pass: each instance goes to its place in the scene.
struct instance_placer {
  batch_collector& batches;
  scene& out;
  void begin_group(std::uint32_t group, const quaternion& rotation) { batches.begin_group(group, rotation); }
  void begin_turned_group(std::uint32_t group) { batches.begin_turned_group(group); }
  void add(shape_kind kind, const instance& item) { batches.place(out, kind, item); }
  void add_turned(shape_kind kind, const instance& item, const quaternion& rotation) {
    batches.place_turned(out, kind, item, rotation);
  }
};

scene batch_instances(walked_instances walked, interior_bricks interior) {
  scene out;
  out.hidden = walked.hidden;
  out.standalone_entities = walked.items.size() - walked.first_entity;
  out.repeats = drop_listed_repeats(walked);
  if (interior == interior_bricks::left_out)
    out.interior = leave_out_interior_bricks(walked, std::max(1u, kovel::usable_cores()));
  turn_grids(walked);
  batch_collector batches;
  instance_counter counter{batches};
  walked.replay(counter);
  batches.arrange(out);
  instance_placer placer{batches, out};
  walked.replay(placer);
  walked = walked_instances{};  // before the boxes, which need no more room
  out.repeats += drop_repeats(out);
  batches.finish(out);
  return out;
}

}  // namespace

scene build_scene(const std::filesystem::path& path) {
  bounded_world loaded = open_bounded_save(path);
  const std::shared_ptr<scene_budget> budget = loaded.budget;
  scene out = budget->run("the instances and batches of the scene",
                          [&] { return build_scene(std::move(loaded.world)); });
  out.budget = budget;
  return out;
}

scene build_scene(const kovel::world& world, interior_bricks interior) {
  return batch_instances(instance_walk(world).run([](std::size_t) {}, [](std::size_t) {}), interior);
}

scene build_scene(kovel::world&& world) {
  // Each grid and entity chunk goes as soon as it is made into instances, and the rest of the world before
  // the instances are batched.
  walked_instances walked =
      instance_walk(world).run([&](std::size_t g) { world.grids[g] = kovel::brick_grid{}; },
                               [&](std::size_t c) { world.entity_chunks[c] = kovel::entity_chunk{}; });
  world = kovel::world{};
  return batch_instances(std::move(walked), interior_bricks::left_out);
}

}  // namespace zinta
