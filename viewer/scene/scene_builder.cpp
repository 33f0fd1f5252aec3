#include "viewer/scene/scene_builder.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <unordered_set>

#include "save/containers/keyed_hash.hpp"
#include "save/world/srgb.hpp"
#include "viewer/scene/batch_collector.hpp"
#include "viewer/scene/brick_assets.hpp"
#include "viewer/scene/open_save.hpp"
#include "viewer/scene/orientation.hpp"
#include "viewer/scene/prefab_offset.hpp"

namespace zinta {
namespace {

using position3 = std::array<std::int32_t, 3>;

// Where a grid's bricks go: grid position + pivot, rotated, then moved to the location.
struct grid_placement {
  position3 pivot{};
  quaternion rotation;
  vec3 location{};
  std::uint32_t group = 0;
};

// Grids carried by entities. Carriers are recorded by the entity they resolved to, so that an entity is
// never drawn both as a grid's carrier and on its own, however the grid's name spells its number.
struct placed_grids {
  std::unordered_map<std::string, grid_placement, kovel::keyed_hash, std::equal_to<>> by_name;
  std::unordered_set<std::uint32_t, kovel::keyed_hash> carriers;  // persistent indices
};

quaternion rotation_of(const kovel::entity& e) {
  return {e.rotation[0], e.rotation[1], e.rotation[2], e.rotation[3]};
}

placed_grids place_grids(const kovel::world& world) {
  placed_grids placed;
  std::uint32_t group = 1;
  for (const kovel::brick_grid& grid : world.grids) {
    if (grid.is_main_grid()) continue;
    const kovel::entity* carrier = world.find_entity(grid.name);
    if (carrier == nullptr) continue;
    const bool added =
        placed.by_name
            .try_emplace(grid.name,
                         grid_placement{{1024, 1024, 1024}, rotation_of(*carrier), carrier->location, group})
            .second;
    if (!added) continue;  // a name repeated: its first grid's placement stands
    placed.carriers.insert(carrier->persistent_index);
    ++group;
  }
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

// Everything scene building draws, in drawing order, handed to a sink twice (see batch_collector).
class instance_walk {
 public:
  explicit instance_walk(const kovel::world& world)
      : world_(world),
        placed_(place_grids(world)),
        main_grid_{prefab_offset(world), quaternion{}, vec3{}, 0},
        assets_(world.tables) {}

  // Calls sink.begin_group(group, rotation) and sink.add(kind, instance) for every instance; returns the
  // hidden bricks and standalone entities met.
  template <typename Sink>
  std::pair<std::uint64_t, std::uint64_t> run(Sink& sink) {
    std::uint64_t hidden = 0;
    for (const kovel::brick_grid& grid : world_.grids) {
      if (grid.is_main_grid()) {
        hidden += add_bricks(grid, main_grid_, false, sink);
      } else if (auto found = placed_.by_name.find(grid.name); found != placed_.by_name.end()) {
        hidden += add_bricks(grid, found->second, true, sink);
      }
    }
    return {hidden, add_standalone_entities(sink)};
  }

 private:
  template <typename Sink>
  std::uint64_t add_bricks(const kovel::brick_grid& grid, const grid_placement& placement, bool placed,
                           Sink& sink) {
    const auto& srgb = srgb_table();
    const rotation_matrix rotation(placement.rotation);
    std::uint64_t hidden = 0;
    sink.begin_group(placement.group, placement.rotation);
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
      if (placed) {
        const vec3 r =
            rotation.apply({static_cast<float>(p[0]), static_cast<float>(p[1]), static_cast<float>(p[2])});
        item.position = round_position(
            {r[0] + placement.location[0], r[1] + placement.location[1], r[2] + placement.location[2]});
      } else {
        item.position = p;
      }
      item.orientation = b.orientation;
      item.material = static_cast<std::uint8_t>(std::min(static_cast<std::uint32_t>(b.material_index), 255u));
      sink.add(asset.kind, item);
    }
    return hidden;
  }

  template <typename Sink>
  std::uint64_t add_standalone_entities(Sink& sink) {
    auto group = static_cast<std::uint32_t>(placed_.by_name.size() + 1);
    std::uint64_t drawn = 0;
    for (const kovel::entity_chunk& chunk : world_.entity_chunks) {
      for (const kovel::entity& e : chunk.entities) {
        if (placed_.carriers.contains(e.persistent_index)) continue;
        const entity_shape shape = shape_of_entity(e.type_name.text());
        sink.begin_group(group, rotation_of(e));
        sink.add(shape.kind, instance{round_position(e.location), shape.half_extents, identity_orientation, 0,
                                      e.colors[0]});
        ++group;
        ++drawn;
      }
    }
    return drawn;
  }

  const kovel::world& world_;
  const placed_grids placed_;
  const grid_placement main_grid_;
  asset_cache assets_;
};

// The second pass: each instance goes to its place in the scene.
struct instance_placer {
  batch_collector& batches;
  scene& out;
  void begin_group(std::uint32_t, const quaternion&) {}
  void add(shape_kind, const instance& item) { batches.place(out, item); }
};

}  // namespace

scene build_scene(const std::filesystem::path& path) { return build_scene(open_save(path)); }

scene build_scene(const kovel::world& world) {
  scene out;
  instance_walk walk(world);
  batch_collector batches(world.brick_count() + world.entity_count());
  std::tie(out.hidden, out.standalone_entities) = walk.run(batches);
  batches.arrange(out);
  instance_placer placer{batches, out};
  walk.run(placer);
  return out;
}

}  // namespace zinta
