// The brick chunk reader, two ways: the chunk decoded whole into a value and read (decode_bricks), and
// decoded straight into the columns it keeps (brick_chunk_columns). An input is a .schema document (its
// length as two bytes, little-endian, then the document) and the chunk file's bytes. Unless the whole value
// passes its document's budget, both give the same bricks, byte for byte, or the same error, and set the
// procedural start alike; the columns never pass a budget that the value keeps within.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.hpp"
#include "fuzz/seed_folder.hpp"
#include "save/schema/schema_decoder.hpp"
#include "save/schema/schema_registry.hpp"
#include "save/world/brick_chunk_reader.hpp"
#include "tools/save_builder/sample_world.hpp"
#include "tools/save_builder/world_generator.hpp"

namespace kovel::fuzz {

namespace {

constexpr std::string_view chunk_struct = "BRSavedBrickChunkSoA";

// A few names of each kind, so that type indexes both resolve and miss.
const brick_asset_names asset_names{4, 4};
constexpr chunk_coord chunk{-1, 0, 2};

struct read {
  save_result<std::vector<brick>> bricks = std::vector<brick>{};
  std::optional<std::int32_t> procedural_start;
};

read read_whole(const schema_registry& registry, byte_view data) {
  read out;
  decode_budget budget(data.size());
  auto value = decode_value(registry, chunk_struct, data, budget);
  if (!value) {
    out.bricks = std::unexpected(std::move(value.error()));
    return out;
  }
  out.bricks = decode_bricks(registry, *value, chunk, asset_names, out.procedural_start);
  return out;
}

read read_gathered(const schema_registry& registry, byte_view data) {
  read out;
  decode_budget budget(data.size());
  auto columns = brick_chunk_columns::decode(registry, data, asset_names, out.procedural_start, budget);
  if (!columns) {
    out.bricks = std::unexpected(std::move(columns.error()));
    return out;
  }
  std::vector<brick> bricks(columns->brick_count());
  columns->build(bricks, chunk, asset_names);
  out.bricks = std::move(bricks);
  return out;
}

bool too_large(const read& r) { return !r.bricks && r.bricks.error().code == error_code::too_large_to_load; }

byte_vector frame(byte_view schema, byte_view data) {
  byte_vector out{static_cast<std::uint8_t>(schema.size()), static_cast<std::uint8_t>(schema.size() >> 8)};
  out.insert(out.end(), schema.begin(), schema.end());
  out.insert(out.end(), data.begin(), data.end());
  return out;
}

}  // namespace

void fuzz_one(byte_view input) {
  if (input.size() < 2) return;
  const std::size_t length = std::min<std::size_t>(input[0] | (std::size_t{input[1]} << 8), input.size() - 2);
  const auto registry = load_schema(input.subspan(2, length));
  expect_valid(registry, "load_schema");
  if (!registry) return;
  const byte_view data = input.subspan(2 + length);

  const read whole = read_whole(*registry, data);
  const read gathered = read_gathered(*registry, data);
  expect_valid(whole.bricks, "decode_bricks");
  expect_valid(gathered.bricks, "brick_chunk_columns");
  if (too_large(whole)) return;
  if (too_large(gathered))
    violated("gathered columns keep within a budget the value keeps within", error_message(gathered.bricks.error()));
  if (!whole.bricks || !gathered.bricks) {
    const std::string whole_text = whole.bricks ? "bricks" : error_message(whole.bricks.error());
    const std::string gathered_text = gathered.bricks ? "bricks" : error_message(gathered.bricks.error());
    if (whole_text != gathered_text) violated("both reads give the same error", whole_text + " / " + gathered_text);
  } else if (*whole.bricks != *gathered.bricks) {
    violated("both reads give the same bricks");
  }
  if (whole.procedural_start != gathered.procedural_start) violated("both reads set the same procedural start");
}

// Every brick chunk file of the sample world and of a small generated world in either column form, framed
// with the schema it was written under.
void write_seeds(seed_folder& seeds) {
  std::vector<std::pair<std::string, support::test_save>> saves;
  saves.emplace_back("sample", support::sample_world());
  for (const support::column_encoding encoding : support::both_encodings) {
    const support::world_shape shape{.chunks_per_grid = 2, .bricks_per_chunk = 12, .encoding = encoding};
    saves.emplace_back(encoding == support::column_encoding::packed ? "packed" : "msgpack",
                       support::generate_world(shape));
  }
  for (const auto& [save_name, save] : saves) {
    const support::save_files files = save.files();
    const support::save_file* schema = nullptr;
    for (const support::save_file& file : files.files) {
      if (file.path.ends_with("Bricks/ChunksShared.schema")) schema = &file;
    }
    if (!schema) continue;
    std::size_t index = 0;
    for (const support::save_file& file : files.files) {
      if (file.path.find("/Chunks/") == std::string::npos || !file.path.ends_with(".mps")) continue;
      seeds.add(save_name + "_" + std::to_string(index++) + ".seed", byte_view(frame(schema->bytes, file.bytes)));
    }
  }
}

}  // namespace kovel::fuzz
