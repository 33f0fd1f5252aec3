// Writes the sample world, or with a brick count the generated world of that size the benchmarks use.
// The format follows the extension: ".brz" writes a prefab archive, anything else a world database.
#include <charconv>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string_view>

#include "tools/save_builder/sample_world.hpp"
#include "tools/save_builder/save_placement.hpp"

int main(int argc, char** argv) {
  using namespace kovel::support;
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: sample_world OUTPUT.brdb|OUTPUT.brz [BRICK_COUNT]\n");
    return 2;
  }
  try {
    const std::filesystem::path output = argv[1];
    test_save save;
    if (argc == 3) {
      const std::string_view text = argv[2];
      std::uint64_t bricks = 0;
      const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), bricks);
      if (error != std::errc{} || end != text.data() + text.size() || bricks == 0) {
        std::fprintf(stderr, "sample_world: not a brick count: %s\n", argv[2]);
        return 2;
      }
      save = generate_world(benchmark_world_shape(bricks));
    } else {
      save = sample_world();
    }
    std::filesystem::remove(output);
    if (output.extension() == ".brz") {
      write_save_brz(save.files(), output.string());
    } else {
      write_save_brdb(save.files(), output.string());
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "sample_world: %s\n", e.what());
    return 1;
  }
  return 0;
}
