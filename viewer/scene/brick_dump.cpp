#include "viewer/scene/brick_dump.hpp"

#include <fmt/format.h>

#include "viewer/scene/open_save.hpp"

namespace zinta {

void write_brick_dump(const kovel::world& world, std::FILE* out) {
  for (const kovel::brick_grid& grid : world.grids) {
    for (const kovel::brick& b : grid.bricks) {
      const std::array<std::uint16_t, 3> size = b.has_size ? b.size : std::array<std::uint16_t, 3>{};
      fmt::print(out, "{} {} {} {} {} {} {} {}\n", b.asset.text(), b.position[0], b.position[1], b.position[2],
                 unsigned{b.orientation}, size[0], size[1], size[2]);
    }
  }
}

void dump_bricks(const std::filesystem::path& path) {
  const kovel::world world = open_save(path);
  write_brick_dump(world, stdout);
}

}  // namespace zinta
