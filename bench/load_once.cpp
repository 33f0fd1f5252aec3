// One whole-process load of a .brdb world without the dump: open_brdb and load_world inside one bound from
// the bytes the file holds, with the heap tuned as zinta tunes it, so that a save it refuses is refused with
// zinta's message.
#include <malloc.h>

#include <cstdio>
#include <string>

#include "save/containers/bounded_open.hpp"
#include "save/containers/save_size.hpp"
#include "save/world/world_loader.hpp"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: load_once WORLD.brdb\n");
    return 2;
  }
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
  mallopt(M_TRIM_THRESHOLD, 1 << 30);
  const std::string path = argv[1];
  kovel::load_bound bound(kovel::save_held_bytes(path, true));
  auto fs = kovel::open_save_in(bound, path, false);
  if (!fs) {
    std::fprintf(stderr, "%s\n", kovel::error_message(fs.error()).c_str());
    return 1;
  }
  const auto world = kovel::load_world(*fs, kovel::usable_cores(), bound);
  if (!world) {
    std::fprintf(stderr, "%s\n", kovel::error_message(world.error()).c_str());
    return 1;
  }
  std::printf("%llu bricks\n", static_cast<unsigned long long>(world->brick_count()));
  return 0;
}
