// The world loader over a save whose tree is fixed and whose file contents are fuzzed. An input is a list
// of edits, each one byte choosing a file of the seed save by position, two bytes of length (little-endian)
// and the file's new contents; each edited file gets a fresh blob with a valid hash, so that the readers,
// not the hash check, meet the bytes. The load must give a world or a known error.
#include <algorithm>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_support.hpp"
#include "fuzz/seed_folder.hpp"
#include "save/containers/blob_codec.hpp"
#include "save/world/world_loader.hpp"
#include "tools/save_builder/save_placement.hpp"
#include "tools/save_builder/world_generator.hpp"

namespace kovel::fuzz {

namespace {

// Two grids (one carried by an entity), components with data structs and wires; small enough for several
// hundred loads a second under the sanitizers.
const virtual_fs& seed_save() {
  static const virtual_fs fs = [] {
    const support::world_shape shape{.grids = 2,
                                     .chunks_per_grid = 2,
                                     .bricks_per_chunk = 6,
                                     .components_per_chunk = 3,
                                     .wires_per_chunk = 2};
    virtual_fs placed = support::place_save(support::generate_world(shape).files(), 0);
    placed.build_child_indexes();
    return placed;
  }();
  return fs;
}

void replace_contents(virtual_fs& fs, std::size_t file, byte_view contents) {
  fs.blobs.push_back({.compressed = false,
                      .size = contents.size(),
                      .hash = blake3_digest(contents),
                      .data = byte_vector(contents.begin(), contents.end())});
  fs.files[file].blob = static_cast<std::int32_t>(fs.blobs.size() - 1);
}

void add_edit(byte_vector& input, std::size_t file, byte_view contents) {
  input.push_back(static_cast<std::uint8_t>(file));
  input.push_back(static_cast<std::uint8_t>(contents.size()));
  input.push_back(static_cast<std::uint8_t>(contents.size() >> 8));
  input.insert(input.end(), contents.begin(), contents.end());
}

}  // namespace

void fuzz_one(byte_view input) {
  virtual_fs fs = seed_save();
  while (input.size() >= 3) {
    const std::size_t file = input[0] % fs.files.size();
    const std::size_t length =
        std::min<std::size_t>(input[1] | (std::size_t{input[2]} << 8), input.size() - 3);
    replace_contents(fs, file, input.subspan(3, length));
    input = input.subspan(3 + length);
  }
  expect_valid(load_world(fs, 1), "load_world");
}

// The unchanged save, and each file edited to its own contents, so that mutations start from real bytes.
void write_seeds(seed_folder& seeds) {
  const virtual_fs& fs = seed_save();
  if (const auto loaded = load_world(fs, 1); !loaded)
    seeds.report_failure("the seed save", error_message(loaded.error()));
  seeds.add("unchanged.seed", byte_view());
  for (std::size_t i = 0; i < fs.files.size() && i < 256; ++i) {
    const auto contents = fs.read_blob(fs.files[i].blob);
    if (!contents) {
      seeds.report_failure(fs.file_path(fs.files[i]), error_message(contents.error()));
      continue;
    }
    byte_vector input;
    add_edit(input, i, *contents);
    seeds.add(std::to_string(i) + ".seed", byte_view(input));
  }
}

}  // namespace kovel::fuzz
