// The schema-driven decoder. An input is a .schema document (its length as two bytes, little-endian,
// then the document), one byte choosing a struct by its position in the registry (low seven bits) and
// whether the data is stored compressed (high bit: one zstd frame, decoded within the budget of its stored
// length, as a save's files are), and the data bytes. A value that decodes must encode, decode again and
// encode to the same bytes; the two decoded values are equal unless a registry variant may re-tag a value
// or a NaN compares unequal to itself.
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <zstd.h>

#include "fuzz/fuzz_support.hpp"
#include "fuzz/seed_folder.hpp"
#include "save/containers/blob_codec.hpp"
#include "save/schema/msgpack_writer.hpp"
#include "save/schema/schema_decoder.hpp"
#include "save/schema/schema_encoder.hpp"
#include "save/schema/schema_registry.hpp"
#include "save/schema/schema_writer.hpp"
#include "tools/save_builder/global_records.hpp"
#include "tools/save_builder/sample_world.hpp"
#include "tools/save_builder/schema_document.hpp"
#include "tools/save_builder/world_generator.hpp"

namespace kovel::fuzz {

namespace {

constexpr std::uint8_t stored_compressed = 0x80;

struct framed_input {
  byte_view schema;
  std::uint8_t choice = 0;
  byte_view data;
};

// The plain bytes of a compressed data part, as long as its frame says (within the blob ceiling).
std::optional<byte_vector> decompressed(byte_view frame) {
  const unsigned long long size = ZSTD_getFrameContentSize(frame.data(), frame.size());
  if (size == ZSTD_CONTENTSIZE_UNKNOWN || size == ZSTD_CONTENTSIZE_ERROR) return std::nullopt;
  auto plain = decompress_zstd(frame, size);
  expect_valid(plain, "decompress_zstd");
  if (!plain) return std::nullopt;
  return std::move(*plain);
}

framed_input unframe(byte_view input) {
  framed_input framed;
  if (input.size() < 2) return framed;
  const std::size_t length = std::min<std::size_t>(input[0] | (std::size_t{input[1]} << 8), input.size() - 2);
  framed.schema = input.subspan(2, length);
  const byte_view rest = input.subspan(2 + length);
  if (rest.empty()) return framed;
  framed.choice = rest[0];
  framed.data = rest.subspan(1);
  return framed;
}

byte_vector frame(byte_view schema, std::uint8_t choice, byte_view data) {
  byte_vector out{static_cast<std::uint8_t>(schema.size()), static_cast<std::uint8_t>(schema.size() >> 8)};
  out.insert(out.end(), schema.begin(), schema.end());
  out.push_back(choice);
  out.insert(out.end(), data.begin(), data.end());
  return out;
}

template <typename Number>
bool any_nan(const std::vector<Number>& numbers) {
  for (Number n : numbers)
    if (std::isnan(n)) return true;
  return false;
}

bool holds_nan(const schema_value& value) {
  if (const auto* f = value.get_if<float>()) return std::isnan(*f);
  if (const auto* d = value.get_if<double>()) return std::isnan(*d);
  if (const auto* w = value.get_if<wire_variant>()) return std::isnan(w->number);
  if (const auto* s = value.get_if<struct_value>()) {
    for (const member_value& member : s->members)
      if (holds_nan(member.value)) return true;
  }
  if (const auto* elements = value.get_if<std::vector<schema_value>>()) {
    for (const schema_value& element : *elements)
      if (holds_nan(element)) return true;
  }
  if (const auto* pairs = value.get_if<std::vector<map_pair>>()) {
    for (const map_pair& pair : *pairs)
      if (holds_nan(pair.key) || holds_nan(pair.value)) return true;
  }
  if (const auto* flat = value.get_if<flat_array>()) {
    if (const auto* floats = std::get_if<std::vector<float>>(&flat->elements)) return any_nan(*floats);
    if (const auto* doubles = std::get_if<std::vector<double>>(&flat->elements)) return any_nan(*doubles);
  }
  return false;
}

bool has_empty_struct(const schema_registry& registry) {
  for (const auto& definition : registry.structs()) {
    if (definition.value.empty()) return true;
  }
  return false;
}

}  // namespace

void fuzz_one(byte_view input) {
  const framed_input framed = unframe(input);
  const auto registry = load_schema(framed.schema);
  expect_valid(registry, "load_schema");
  if (!registry || registry->structs().empty()) return;
  const auto& structs = registry->structs();
  const std::uint8_t position = framed.choice & ~stored_compressed;
  const std::string type(registry->names().name_of_id(structs[position % structs.size()].key));

  byte_view data = framed.data;
  std::optional<byte_vector> plain;
  if (framed.choice & stored_compressed) {
    plain = decompressed(framed.data);
    if (!plain) return;
    data = *plain;
  }
  const auto decoded = decode_value(*registry, type, data);
  expect_valid(decoded, "decode_value");
  if (!decoded) return;
  const byte_vector encoded =
      expect_success(encode_value(*registry, type, *decoded), "a decoded value encodes");
  auto decoded_again = decode_value(*registry, type, encoded);
  // Structs without members take no bytes, while an array's count is held to the bytes after it: an array
  // of them near the end of a value encodes, but does not decode again.
  if (!decoded_again &&
      (decoded_again.error().code == error_code::invalid_msgpack_length ||
       decoded_again.error().code == error_code::too_large_to_load) &&
      has_empty_struct(*registry))
    return;
  const schema_value redecoded = expect_success(std::move(decoded_again), "an encoded value decodes");
  const byte_vector reencoded =
      expect_success(encode_value(*registry, type, redecoded), "a redecoded value encodes");
  if (reencoded != encoded) violated("encoding a decoded value again gives the same bytes");
  if (registry->variants().empty() && !holds_nan(*decoded) && redecoded != *decoded)
    violated("a value decodes to itself after encoding");
}

field_decl field(std::string name, property_kind kind, std::string type) {
  return {std::move(name), {kind, std::move(type), {}}};
}

// Schemas and data that once cost far more than their size: a schema of thousands of names around small
// structs and a packed member, and arrays of structs without members that take no input bytes.
void write_hostile_seeds(seed_folder& seeds) {
  schema_registry wide;
  wide.add_struct("Point", std::vector<field_decl>{field("x", property_kind::value, "u8"),
                                                   field("y", property_kind::value, "u8")});
  wide.add_struct("Packed", std::vector<field_decl>{field("points", property_kind::flat_array, "Point")});
  std::vector<field_decl> many;
  for (int i = 0; i < 4000; ++i) many.push_back(field("m" + std::to_string(i), property_kind::value, "u8"));
  wide.add_struct("Wide", many);
  if (const auto schema = write_schema(wide)) {
    seeds.add("wide_schema_point.seed", byte_view(frame(*schema, 0, byte_vector{0x01, 0x02})));
    seeds.add("wide_schema_packed.seed", byte_view(frame(*schema, 1, byte_vector{0xc4, 0x04, 1, 2, 3, 4})));
  }

  schema_registry empty_rows;
  empty_rows.add_struct("Empty", std::vector<field_decl>{});
  empty_rows.add_struct("Row", std::vector<field_decl>{field("cells", property_kind::array, "Empty")});
  empty_rows.add_struct("Grid", std::vector<field_decl>{field("rows", property_kind::array, "Row")});
  msgpack_writer writer;
  writer.write_array_header(1000);
  for (int i = 0; i < 1000; ++i) writer.write_array_header(4096);
  auto data = std::move(writer).finish();
  if (const auto schema = write_schema(empty_rows); schema && data) {
    data->resize(data->size() + 4096, 0);
    seeds.add("arrays_of_empty_structs.seed", byte_view(frame(*schema, 2, *data)));
  }

  // A zstd frame of a few hundred bytes holding the global data of a quarter of a million rows of six
  // members without members: a byte each, six values each once decoded.
  const support::record rows = support::memberless_rows_record(max_plain_blob_size - 5);
  support::schema_document rows_schema;
  rows_schema.add(rows.definition());
  const byte_vector schema = rows_schema.encode();
  const auto registry = load_schema(schema);
  const auto stored = compress_zstd(rows.encode(), 19);
  if (!registry || !stored) return;
  const auto& structs = registry->structs();
  for (std::size_t i = 0; i < structs.size() && i < stored_compressed; ++i) {
    if (registry->names().name_of_id(structs[i].key) == rows.name()) {
      const auto choice = static_cast<std::uint8_t>(stored_compressed | i);
      seeds.add("compressed_memberless_rows.seed", byte_view(frame(schema, choice, *stored)));
    }
  }
}

// Every data file of a few generated saves, framed with the schema of the struct that reads the most of
// it: realistic schemas, packed and msgpack columns, entity and component data structs.
void write_seeds(seed_folder& seeds) {
  std::vector<std::pair<std::string, support::test_save>> saves;
  saves.emplace_back("sample", support::sample_world());
  for (const support::column_encoding encoding :
       {support::column_encoding::packed, support::column_encoding::msgpack}) {
    const support::world_shape shape{.grids = 2,
                                     .chunks_per_grid = 2,
                                     .bricks_per_chunk = 6,
                                     .components_per_chunk = 3,
                                     .wires_per_chunk = 2,
                                     .encoding = encoding};
    saves.emplace_back(encoding == support::column_encoding::packed ? "packed" : "msgpack",
                       support::generate_world(shape));
  }
  for (const auto& [save_name, save] : saves) {
    const support::save_files files = save.files();
    std::size_t index = 0;
    for (const support::save_file& data : files.files) {
      if (!data.path.ends_with(".mps")) continue;
      byte_vector best;
      std::uint64_t most = 0;
      for (const support::save_file& schema : files.files) {
        if (!schema.path.ends_with(".schema")) continue;
        const auto registry = load_schema(schema.bytes);
        if (!registry) continue;
        const auto& structs = registry->structs();
        for (std::size_t i = 0; i < structs.size() && i < stored_compressed; ++i) {
          const auto root = decode_root(*registry, registry->names().name_of_id(structs[i].key), data.bytes);
          if (root && root->consumed > most) {
            most = root->consumed;
            best = frame(schema.bytes, static_cast<std::uint8_t>(i), data.bytes);
          }
        }
      }
      if (!best.empty()) seeds.add(save_name + "_" + std::to_string(index++) + ".seed", byte_view(best));
    }
  }
  write_hostile_seeds(seeds);
}

}  // namespace kovel::fuzz
