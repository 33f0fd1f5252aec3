#include "save/schema/schema_document.hpp"

#include <fmt/format.h>

#include "save/schema/msgpack_reader.hpp"

namespace kovel {

namespace {

std::unexpected<save_error> malformed(std::string detail) {
  return fail(error_code::schema_parse_error, std::move(detail));
}

// A table's or list's declared count, guarded before anything is reserved for it.
template <typename ReadHeader>
save_result<std::uint32_t> read_count(byte_reader& reader, ReadHeader read_header, std::string_view label) {
  auto count = read_header(reader);
  if (!count) return count;
  if (auto fits = check_entry_count(reader, *count, label); !fits) return std::unexpected(std::move(fits.error()));
  return count;
}

save_result<enum_decl> read_enum(byte_reader& reader) {
  enum_decl declaration;
  auto name = msgpack_read_str(reader);
  if (!name) return std::unexpected(std::move(name.error()));
  declaration.name = std::move(*name);
  auto count = read_count(reader, msgpack_read_map_header, "enum values");
  if (!count) return std::unexpected(std::move(count.error()));
  declaration.values.reserve(*count);
  for (std::uint32_t i = 0; i < *count; ++i) {
    auto value_name = msgpack_read_str(reader);
    if (!value_name) return std::unexpected(std::move(value_name.error()));
    auto value = msgpack_read_int(reader);
    if (!value) return std::unexpected(std::move(value.error()));
    declaration.values.push_back({std::move(*value_name), static_cast<std::int32_t>(*value)});
  }
  return declaration;
}

save_result<variant_decl> read_variant(byte_reader& reader) {
  variant_decl declaration;
  auto name = msgpack_read_str(reader);
  if (!name) return std::unexpected(std::move(name.error()));
  declaration.name = std::move(*name);
  auto count = read_count(reader, msgpack_read_array_header, "variant members");
  if (!count) return std::unexpected(std::move(count.error()));
  declaration.members.reserve(*count);
  for (std::uint32_t i = 0; i < *count; ++i) {
    auto member = msgpack_read_str(reader);
    if (!member) return std::unexpected(std::move(member.error()));
    declaration.members.push_back(std::move(*member));
  }
  return declaration;
}

save_result<struct_decl> read_struct(byte_reader& reader) {
  struct_decl declaration;
  auto name = msgpack_read_str(reader);
  if (!name) return std::unexpected(std::move(name.error()));
  declaration.name = std::move(*name);
  auto count = read_count(reader, msgpack_read_map_header, "struct fields");
  if (!count) return std::unexpected(std::move(count.error()));
  declaration.fields.reserve(*count);
  for (std::uint32_t i = 0; i < *count; ++i) {
    auto field_name = msgpack_read_str(reader);
    if (!field_name) return std::unexpected(std::move(field_name.error()));
    auto property = read_property(reader);
    if (!property) return std::unexpected(error_with_context(property.error(), "field " + *field_name));
    declaration.fields.push_back({std::move(*field_name), std::move(*property)});
  }
  return declaration;
}

// A table: a map from names to declarations, each read by read_entry.
template <typename Decl>
save_result<void> read_table(byte_reader& reader, std::string_view label, std::vector<Decl>& table,
                             save_result<Decl> (*read_entry)(byte_reader&)) {
  auto count = read_count(reader, msgpack_read_map_header, label);
  if (!count) return std::unexpected(std::move(count.error()));
  table.reserve(*count);
  for (std::uint32_t i = 0; i < *count; ++i) {
    auto entry = read_entry(reader);
    if (!entry) return std::unexpected(std::move(entry.error()));
    table.push_back(std::move(*entry));
  }
  return {};
}

// The rest of a [T] or [T, nil] descriptor, after its array header.
save_result<property_desc> read_array_property(byte_reader& reader, std::uint32_t length) {
  if (length != 1 && length != 2) return malformed(fmt::format("property array of length {}", length));
  auto type = msgpack_read_str(reader);
  if (!type) return std::unexpected(std::move(type.error()));
  if (length == 1) return property_desc{property_kind::array, std::move(*type), {}};
  auto marker = msgpack_read_marker(reader);
  if (!marker) return std::unexpected(std::move(marker.error()));
  if (marker->kind != marker_kind::nil) {
    return malformed("flat array marker expects nil, got " + describe_marker(*marker));
  }
  return property_desc{property_kind::flat_array, std::move(*type), {}};
}

// The rest of a {K: V} descriptor, after its map header.
save_result<property_desc> read_map_property(byte_reader& reader, std::uint32_t length) {
  if (length != 1) return malformed(fmt::format("property map of length {}", length));
  auto key = msgpack_read_str(reader);
  if (!key) return std::unexpected(std::move(key.error()));
  auto value = msgpack_read_str(reader);
  if (!value) return std::unexpected(std::move(value.error()));
  return property_desc{property_kind::map, std::move(*value), std::move(*key)};
}

}  // namespace

save_result<property_desc> read_property(byte_reader& reader) {
  const std::uint64_t start = reader.position;
  auto marker = msgpack_read_marker(reader);
  if (!marker) return std::unexpected(std::move(marker.error()));
  switch (marker->kind) {
    case marker_kind::fixstr:
    case marker_kind::str8:
    case marker_kind::str16:
    case marker_kind::str32: {
      reader.position = start;
      auto type = msgpack_read_str(reader);
      if (!type) return std::unexpected(std::move(type.error()));
      return property_desc{property_kind::value, std::move(*type), {}};
    }
    case marker_kind::fixarray:
    case marker_kind::array16:
    case marker_kind::array32: {
      reader.position = start;
      auto length = msgpack_read_array_header(reader);
      if (!length) return std::unexpected(std::move(length.error()));
      return read_array_property(reader, *length);
    }
    case marker_kind::fixmap:
    case marker_kind::map16:
    case marker_kind::map32: {
      reader.position = start;
      auto length = msgpack_read_map_header(reader);
      if (!length) return std::unexpected(std::move(length.error()));
      return read_map_property(reader, *length);
    }
    default: return malformed("unsupported property marker " + describe_marker(*marker));
  }
}

save_result<schema_document> parse_schema_document(byte_view bytes) {
  byte_reader reader(bytes);
  auto tables = msgpack_read_array_header(reader);
  if (!tables) return std::unexpected(std::move(tables.error()));
  if (*tables != 2 && *tables != 3) {
    return malformed(fmt::format("schema must be a 2- or 3-element array, got {}", *tables));
  }
  schema_document document;
  if (auto read = read_table(reader, "enum table", document.enums, read_enum); !read) {
    return std::unexpected(std::move(read.error()));
  }
  if (*tables == 3) {
    if (auto read = read_table(reader, "variant table", document.variants, read_variant); !read) {
      return std::unexpected(std::move(read.error()));
    }
  }
  if (auto read = read_table(reader, "struct table", document.structs, read_struct); !read) {
    return std::unexpected(std::move(read.error()));
  }
  return document;
}

}  // namespace kovel
