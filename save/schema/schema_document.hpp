#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "save/containers/byte_reader.hpp"
#include "save/containers/bytes.hpp"
#include "save/containers/error.hpp"

namespace kovel {

// The four forms of a struct field's type: T, [T], [T, nil] (packed into a bin) and {K: V}.
enum class property_kind : std::uint8_t { value = 0, array = 1, flat_array = 2, map = 3 };

struct property_desc {
  property_kind kind = property_kind::value;
  std::string type;      // the element type; for a map the value type
  std::string key_type;  // maps only

  friend bool operator==(const property_desc&, const property_desc&) = default;
};

struct field_decl {
  std::string name;
  property_desc property;
};

struct struct_decl {
  std::string name;
  std::vector<field_decl> fields;
};

struct enum_value_decl {
  std::string name;
  std::int32_t value = 0;  // the low 32 bits of the stored integer
};

struct enum_decl {
  std::string name;
  std::vector<enum_value_decl> values;
};

struct variant_decl {
  std::string name;
  std::vector<std::string> members;  // type names; a member's position is its tag in data files
};

// A `.schema` document as written: names unresolved, declarations in document order, duplicates kept.
struct schema_document {
  std::vector<enum_decl> enums;
  std::vector<variant_decl> variants;  // empty for a document of two tables
  std::vector<struct_decl> structs;
};

// Parses [enums, structs] or [enums, variants, structs]; bytes after the top array are ignored. Malformed
// shapes fail with 408, msgpack and byte errors pass unchanged; a field's failure names the field.
save_result<schema_document> parse_schema_document(byte_view bytes);

// One field's type descriptor at the reader's position.
save_result<property_desc> read_property(byte_reader& reader);

}  // namespace kovel
