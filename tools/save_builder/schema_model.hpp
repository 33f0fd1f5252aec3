#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace kovel::support {

struct struct_def;
struct enum_def;
using struct_ptr = std::shared_ptr<const struct_def>;
using enum_ptr = std::shared_ptr<const enum_def>;

// The type of a member or element: a built-in name ("u8", "f32", "str", ...), or a struct or enum that
// travels with its definition so that a schema document can declare it.
struct type_ref {
  std::string name;
  struct_ptr struct_type;
  enum_ptr enum_type;

  type_ref(const char* type_name) : name(type_name) {}
  type_ref(std::string type_name) : name(std::move(type_name)) {}
  type_ref(struct_ptr type);
  type_ref(enum_ptr type);
};

// The four descriptor forms of a struct field: T, [T], [T, nil] and {K: V}.
enum class member_form : std::uint8_t { value, array, flat_array, map };

struct field_def {
  std::string name;
  type_ref type;  // the value type of a map
  member_form form = member_form::value;
  std::string key_type = {};  // maps only
};

struct struct_def {
  std::string name;
  std::vector<field_def> fields;
};

struct enum_def {
  std::string name;
  std::vector<std::pair<std::string, std::int64_t>> values;
};

struct variant_def {
  std::string name;
  std::vector<std::string> members;
};

struct_ptr make_struct(std::string name, std::vector<field_def> fields);
enum_ptr make_enum(std::string name, std::vector<std::pair<std::string, std::int64_t>> values);

// Whether two definitions declare the same thing (names, forms and type names, nested structs included).
bool same_definition(const struct_def& a, const struct_def& b);

// The packed size of one element of a type, 0 when it cannot be packed (a text, a bool, an array member).
std::uint64_t packed_size(const type_ref& type);

}  // namespace kovel::support
