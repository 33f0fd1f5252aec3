#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "viewer/scene/instance.hpp"
#include "viewer/scene/shape_kind.hpp"
#include "viewer/scene/vector_math.hpp"

namespace zinta {

// The instances of a world in drawing order, with what batching needs of each: its shape, its group and
// rotation. Scene building makes them in one pass over the world, which may let go of each grid and entity
// chunk once it is made into instances; batching then walks them twice (see batch_collector) without the
// world.
struct walked_instances {
  struct group_span {
    std::uint32_t first;  // the grid's instances run to the next span's first, or to first_entity
    // The grid's group; turned_group for a turned grid, whose instances are filed each with `rotation` as
    // its own, beside the standalone entities.
    std::uint32_t group;
    quaternion rotation;
    // A turned grid's items hold their positions in the grid until turn_grids() moves them to `location`
    // turned by `rotation`.
    vec3 location{};
  };
  std::vector<instance> items;
  std::vector<shape_kind> kinds;
  std::vector<group_span> groups;
  std::uint32_t first_entity = 0;            // the standalone entities, each turned its own way
  std::vector<quaternion> entity_rotations;  // of items[first_entity + i]
  std::uint32_t turned_group = 0;
  std::uint64_t hidden = 0;

  // Hands every instance to `sink` in order: for an unturned grid's, sink.begin_group(group, rotation)
  // and sink.add(kind, item); for a turned grid's and the standalone entities', sink.begin_turned_group(
  // turned_group) and sink.add_turned(kind, item, rotation).
  template <typename Sink>
  void replay(Sink& sink) const {
    for (std::size_t g = 0; g < groups.size(); ++g) {
      const group_span& span = groups[g];
      if (span.group == turned_group) {
        sink.begin_turned_group(turned_group);
        for (std::uint32_t i = span.first; i < end_of(g); ++i)
          sink.add_turned(kinds[i], items[i], span.rotation);
      } else {
        sink.begin_group(span.group, span.rotation);
        for (std::uint32_t i = span.first; i < end_of(g); ++i) sink.add(kinds[i], items[i]);
      }
    }
    sink.begin_turned_group(turned_group);
    for (std::size_t i = first_entity; i < items.size(); ++i)
      sink.add_turned(kinds[i], items[i], entity_rotations[i - first_entity]);
  }

  // The end of grid g's instances.
  std::uint32_t end_of(std::size_t g) const {
    return g + 1 < groups.size() ? groups[g + 1].first : first_entity;
  }

  // Leaves out the grids' instances marked in `dropped` (one flag each up to first_entity), keeping the
  // others in order.
  void leave_out(const std::vector<bool>& dropped) {
    // The kept instances move down in place; each grid's span starts where its first kept one lands.
    std::uint32_t write = 0;
    const auto keep = [&](std::uint32_t i) {
      items[write] = items[i];
      kinds[write] = kinds[i];
      ++write;
    };
    for (std::size_t g = 0; g < groups.size(); ++g) {
      const std::uint32_t first = groups[g].first, end = end_of(g);
      groups[g].first = write;
      for (std::uint32_t i = first; i < end; ++i) {
        if (!dropped[i]) keep(i);
      }
    }
    const auto entities = static_cast<std::uint32_t>(items.size());
    for (std::uint32_t i = std::exchange(first_entity, write); i < entities; ++i) keep(i);
    items.resize(write);
    kinds.resize(write);
  }
};

}  // namespace zinta
