/*
 * Builds shared const definitions, compares struct definitions by structure, and computes a type's
 * packed byte size. same_definition and same_type recurse into each other through nested struct
 * members.
 */
#include "tools/save_builder/schema_model.hpp"

#include <string_view>

namespace kovel::support {
namespace {

// Only fixed-width numeric names have a size. Any other name, such as "str", gives 0, which means
// the type cannot be packed.
std::uint64_t primitive_size(std::string_view name) {
  if (name == "u8" || name == "i8") return 1;
  if (name == "u16" || name == "i16") return 2;
  if (name == "u32" || name == "i32" || name == "f32") return 4;
  if (name == "u64" || name == "i64" || name == "f64") return 8;
  return 0;
}

bool same_type(const type_ref& a, const type_ref& b) {
  // Both types must carry a struct definition or neither may. Enum-typed members are compared by
  // name only.
  if (a.name != b.name || (a.struct_type == nullptr) != (b.struct_type == nullptr)) return false;
  return a.struct_type == nullptr || same_definition(*a.struct_type, *b.struct_type);
}

}  // namespace

type_ref::type_ref(struct_ptr type) : name(type->name), struct_type(std::move(type)) {}
type_ref::type_ref(enum_ptr type) : name(type->name), enum_type(std::move(type)) {}

struct_ptr make_struct(std::string name, std::vector<field_def> fields) {
  return std::make_shared<const struct_def>(struct_def{std::move(name), std::move(fields)});
}

enum_ptr make_enum(std::string name, std::vector<std::pair<std::string, std::int64_t>> values) {
  return std::make_shared<const enum_def>(enum_def{std::move(name), std::move(values)});
}

bool same_definition(const struct_def& a, const struct_def& b) {
  if (&a == &b) return true;
  if (a.name != b.name || a.fields.size() != b.fields.size()) return false;
  for (std::size_t i = 0; i < a.fields.size(); ++i) {
    const field_def& x = a.fields[i];
    const field_def& y = b.fields[i];
    if (x.name != y.name || x.form != y.form || x.key_type != y.key_type || !same_type(x.type, y.type))
      return false;
  }
  return true;
}

std::uint64_t packed_size(const type_ref& type) {
  if (type.struct_type == nullptr) return primitive_size(type.name);
  std::uint64_t total = 0;
  for (const field_def& field : type.struct_type->fields) {
    // A member that is not in value form, or that has size 0, makes the whole struct unpackable.
    // BRSavedColor gives 4 x 1 = 4, and BRSavedRemoteWirePort gives 4 + 6 + 4 + 2 + 2 = 18.
    const std::uint64_t size = field.form == member_form::value ? packed_size(field.type) : 0;
    if (size == 0) return 0;
    total += size;
  }
  return total;
}

}  // namespace kovel::support
