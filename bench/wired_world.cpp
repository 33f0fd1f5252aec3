// Writes the largest wired world that must load, for measuring `zinta --dump-bricks` on it (time and peak
// memory with /usr/bin/time -v): 10,240,000 plates, a light of eight fields on every tenth (1,024,000), a
// wire from each light and 200,000 wheels with their data. Every chunk's files are their own documents,
// unless `shared` makes all chunks of a kind one blob; columns are packed unless `msgpack` writes them as
// msgpack arrays.
//
//   wired_world OUTPUT.brdb|OUTPUT.brz [shared] [msgpack]
#include <fmt/format.h>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <optional>
#include <string_view>

#include "bench/program_options.hpp"
#include "tools/save_builder/repeated_saves.hpp"
#include "tools/save_builder/save_placement.hpp"

int main(int argc, char** argv) {
  using namespace kovel::support;
  constexpr const char* usage = "usage: wired_world OUTPUT.brdb|OUTPUT.brz [shared] [msgpack]\n";
  if (const std::optional<int> status = zinta_bench::answer_options(argc, argv, usage)) return *status;
  bool shared = false;
  column_encoding encoding = column_encoding::packed;
  bool understood = argc >= 2;
  for (int i = 2; i < argc; ++i) {
    const std::string_view word = argv[i];
    shared = shared || word == "shared";
    if (word == "msgpack") encoding = column_encoding::msgpack;
    understood = understood && (word == "shared" || word == "msgpack");
  }
  if (!understood) return zinta_bench::refuse_arguments(usage);
  try {
    const std::filesystem::path output = argv[1];
    const test_save save = wired_floor(50, 64, 200'000, !shared, encoding);
    if (output.extension() == ".brz") {
      write_save_brz(save.files(), output.string());
    } else {
      write_save_brdb(save.files(), output.string());
    }
    fmt::print("{} {} bytes\n", output.string(), std::filesystem::file_size(output));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "wired_world: %s\n", e.what());
    return 1;
  }
  return 0;
}
