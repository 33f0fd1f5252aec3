/*
 * Collects enums, variants and structs for a .schema document and encodes them as msgpack. Adding
 * a struct first walks its members' types, so nested structs and enums come before whatever uses
 * them. A repeated name is kept once when the definitions match. encode writes the enum table, an
 * optional variant table and then the struct table, giving each field a descriptor chosen by its
 * form.
 */
#include "tools/save_builder/schema_document.hpp"

#include <stdexcept>

#include "tools/save_builder/msgpack_emitter.hpp"

namespace kovel::support {
namespace {

// A type_ref that holds neither pointer is a built-in name and adds nothing.
void add_type(schema_document& document, const type_ref& type) {
  if (type.struct_type != nullptr) document.add(type.struct_type);
  if (type.enum_type != nullptr) document.add(type.enum_type);
}

void write_descriptor(msgpack_emitter& out, const field_def& field) {
  switch (field.form) {
    case member_form::value: out.str(field.type.name); return;
    case member_form::array: out.array_header(1).str(field.type.name); return;
    case member_form::flat_array: out.array_header(2).str(field.type.name).nil(); return;
    case member_form::map: out.map_header(1).str(field.key_type).str(field.type.name); return;
  }
}

}  // namespace

schema_document& schema_document::add(const struct_ptr& type) {
  // The search by name is linear. A match ends the call before the member walk, so a struct's
  // dependencies are only added the first time.
  for (const struct_ptr& known : structs_) {
    if (known->name != type->name) continue;
    if (!same_definition(*known, *type))
      throw std::logic_error("two different definitions of struct " + type->name);
    return *this;
  }
  // Members are added first, recursively, so nested definitions come before this struct in
  // structs_.
  for (const field_def& field : type->fields) add_type(*this, field.type);
  structs_.push_back(type);
  return *this;
}

schema_document& schema_document::add(const enum_ptr& type) {
  for (const enum_ptr& known : enums_) {
    if (known->name != type->name) continue;
    // Values are compared as ordered name/number pairs, so the same values in another order count
    // as a different definition.
    if (known->values != type->values)
      throw std::logic_error("two different definitions of enum " + type->name);
    return *this;
  }
  enums_.push_back(type);
  return *this;
}

// Variants are not checked for duplicates, so adding one twice lists it twice.
schema_document& schema_document::add(variant_def variant) {
  variants_.push_back(std::move(variant));
  return *this;
}

schema_document& schema_document::add(const schema_document& other) {
  // Enums and variants go in first, then structs. A conflict in other throws partway through,
  // leaving whatever was added before it.
  for (const enum_ptr& e : other.enums_) add(e);
  for (const variant_def& v : other.variants_) add(v);
  for (const struct_ptr& s : other.structs_) add(s);
  with_variant_table = with_variant_table || other.with_variant_table;
  return *this;
}

byte_vector schema_document::encode() const {
  msgpack_emitter out;
  // A non-empty variant list forces the variant table even when the flag is false.
  const bool variant_table = with_variant_table || !variants_.empty();
  out.array_header(variant_table ? 3 : 2);
  out.map_header(static_cast<std::uint32_t>(enums_.size()));
  for (const enum_ptr& e : enums_) {
    out.str(e->name).map_header(static_cast<std::uint32_t>(e->values.size()));
    for (const auto& [name, number] : e->values) out.str(name).sint(number);
  }
  if (variant_table) {
    out.map_header(static_cast<std::uint32_t>(variants_.size()));
    for (const variant_def& v : variants_) {
      out.str(v.name).array_header(static_cast<std::uint32_t>(v.members.size()));
      for (const std::string& member : v.members) out.str(member);
    }
  }
  out.map_header(static_cast<std::uint32_t>(structs_.size()));
  for (const struct_ptr& s : structs_) {
    out.str(s->name).map_header(static_cast<std::uint32_t>(s->fields.size()));
    for (const field_def& field : s->fields) {
      out.str(field.name);
      write_descriptor(out, field);
    }
  }
  return out.take();
}

}  // namespace kovel::support
