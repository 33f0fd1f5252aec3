/*
 * Parses a msgpack schema into unresolved declarations. parse_schema_document reads a top array of
 * two or three tables. Each table is a counted map read by read_list, and read_declaration reads
 * each entry as a name followed by a counted list of items: enum values, variant member names or
 * struct fields. A field's type goes through read_property, which peeks at the next marker to
 * choose the string, array or map form. Shape errors are built by malformed as schema_parse_error.
 */
#include "save/schema/schema_document.hpp"

#include <fmt/format.h>

#include "save/schema/msgpack_reader.hpp"

namespace kovel {

namespace {

std::unexpected<save_error> malformed(std::string detail) {
  return fail(error_code::schema_parse_error, std::move(detail));
}

// A counted list: its header, the count guarded against the bytes left before anything is reserved for
// it, then each item.
template <typename Item>
save_result<std::vector<Item>> read_list(byte_reader& reader,
                                         save_result<std::uint32_t> (*read_header)(byte_reader&),
                                         std::string_view label,
                                         save_result<Item> (*read_item)(byte_reader&)) {
  // The count is checked against the bytes still unread before reserve runs, so a header claiming
  // billions of items fails instead of allocating room for them.
  KOVEL_TRY(count, read_header(reader));
  KOVEL_CHECK(check_entry_count(reader, *count, label));
  std::vector<Item> items;
  items.reserve(*count);
  for (std::uint32_t i = 0; i < *count; ++i) {
    KOVEL_TRY(item, read_item(reader));
    items.push_back(std::move(*item));
  }
  return items;
}

// A declaration: its name, then its counted list of values, members or fields.
template <typename Decl, typename Item>
save_result<Decl> read_declaration(byte_reader& reader,
                                   save_result<std::uint32_t> (*read_header)(byte_reader&),
                                   std::string_view label, save_result<Item> (*read_item)(byte_reader&)) {
  // Within a table map the key is the declaration's name and the value is its list: for enums a
  // map of value names to integers, for variants an array of member names, for structs a map of
  // field names to types.
  KOVEL_TRY(name, msgpack_read_str(reader));
  KOVEL_TRY(items, read_list(reader, read_header, label, read_item));
  return Decl{std::move(*name), std::move(*items)};
}

save_result<enum_value_decl> read_enum_value(byte_reader& reader) {
  KOVEL_TRY(name, msgpack_read_str(reader));
  KOVEL_TRY(value, msgpack_read_int(reader));
  // For example, a stored 4294967301 becomes 5.
  return enum_value_decl{std::move(*name), static_cast<std::int32_t>(*value)};
}

save_result<field_decl> read_field(byte_reader& reader) {
  KOVEL_TRY(name, msgpack_read_str(reader));
  auto property = read_property(reader);
  // The field's name is added as context to the property's error, so a bad type reports which
  // field it belongs to.
  if (!property) return std::unexpected(error_with_context(property.error(), "field " + *name));
  return field_decl{std::move(*name), std::move(*property)};
}

save_result<enum_decl> read_enum(byte_reader& reader) {
  return read_declaration<enum_decl>(reader, msgpack_read_map_header, "enum values", read_enum_value);
}

save_result<variant_decl> read_variant(byte_reader& reader) {
  return read_declaration<variant_decl>(reader, msgpack_read_array_header, "variant members",
                                        msgpack_read_str);
}

save_result<struct_decl> read_struct(byte_reader& reader) {
  return read_declaration<struct_decl>(reader, msgpack_read_map_header, "struct fields", read_field);
}

save_result<property_desc> read_value_property(byte_reader& reader) {
  KOVEL_TRY(type, msgpack_read_str(reader));
  return property_desc{property_kind::value, std::move(*type), {}};
}

// [T] or [T, nil].
save_result<property_desc> read_array_property(byte_reader& reader) {
  KOVEL_TRY(header, msgpack_read_array_header(reader));
  const std::uint32_t length = *header;
  // Only [T] and [T, nil] are field type arrays; [] or [T, U, V] fail here before any element is
  // read.
  if (length != 1 && length != 2) return malformed(fmt::format("property array of length {}", length));
  KOVEL_TRY(type, msgpack_read_str(reader));
  if (length == 1) return property_desc{property_kind::array, std::move(*type), {}};
  KOVEL_TRY(marker, msgpack_read_marker(reader));
  // A second element other than nil, even a string, is refused rather than read as some other
  // form.
  if (marker->kind != marker_kind::nil) {
    return malformed("flat array marker expects nil, got " + describe_marker(*marker));
  }
  return property_desc{property_kind::flat_array, std::move(*type), {}};
}

// {K: V}.
save_result<property_desc> read_map_property(byte_reader& reader) {
  KOVEL_TRY(length, msgpack_read_map_header(reader));
  if (*length != 1) return malformed(fmt::format("property map of length {}", *length));
  KOVEL_TRY(key, msgpack_read_str(reader));
  KOVEL_TRY(value, msgpack_read_str(reader));
  // The map's key type goes to key_type and its value type to type, so code that reads type the
  // same way for every form sees a map's value type.
  return property_desc{property_kind::map, std::move(*value), std::move(*key)};
}

}  // namespace

save_result<property_desc> read_property(byte_reader& reader) {
  const std::uint64_t start = reader.position;
  KOVEL_TRY(marker, msgpack_read_marker(reader));
  reader.position = start;  // each form is read whole, header included, by the reader of its family
  switch (marker->kind) {
    case marker_kind::fixstr:
    case marker_kind::str8:
    case marker_kind::str16:
    case marker_kind::str32: return read_value_property(reader);
    case marker_kind::fixarray:
    case marker_kind::array16:
    case marker_kind::array32: return read_array_property(reader);
    case marker_kind::fixmap:
    case marker_kind::map16:
    case marker_kind::map32: return read_map_property(reader);
    default: return malformed("unsupported property marker " + describe_marker(*marker));
  }
}

save_result<schema_document> parse_schema_document(byte_view bytes) {
  byte_reader reader(bytes);
  KOVEL_TRY(tables, msgpack_read_array_header(reader));
  // A two-table document has no variant table, so the struct table follows the enum table
  // directly.
  if (*tables != 2 && *tables != 3) {
    return malformed(fmt::format("schema must be a 2- or 3-element array, got {}", *tables));
  }
  schema_document document;
  KOVEL_TRY(enums, read_list(reader, msgpack_read_map_header, "enum table", read_enum));
  document.enums = std::move(*enums);
  if (*tables == 3) {
    KOVEL_TRY(variants, read_list(reader, msgpack_read_map_header, "variant table", read_variant));
    document.variants = std::move(*variants);
  }
  KOVEL_TRY(structs, read_list(reader, msgpack_read_map_header, "struct table", read_struct));
  document.structs = std::move(*structs);
  return document;
}

}  // namespace kovel
