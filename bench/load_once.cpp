// One whole-process load of a .brdb world without the dump: open_brdb and load_world, with the heap tuned
// as zinta tunes it.
#include <malloc.h>

#include <cstdio>

#include "save/containers/brdb_reader.hpp"
#include "save/world/world_loader.hpp"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: load_once WORLD.brdb\n");
    return 2;
  }
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
  mallopt(M_TRIM_THRESHOLD, 1 << 30);
  auto fs = kovel::open_brdb(argv[1]);
  if (!fs) {
    std::fprintf(stderr, "%s\n", kovel::error_message(fs.error()).c_str());
    return 1;
  }
  const auto world = kovel::load_world(*fs);
  if (!world) {
    std::fprintf(stderr, "%s\n", kovel::error_message(world.error()).c_str());
    return 1;
  }
  std::printf("%llu bricks\n", static_cast<unsigned long long>(world->brick_count()));
  return 0;
}
