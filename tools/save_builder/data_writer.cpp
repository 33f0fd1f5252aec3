/*
 * Turns test_value trees into msgpack as a data file lays them out, guided by schema types.
 * write_field dispatches on a member's form, write_value on its type, and write_members walks a
 * struct's fields in order. Primitive type names are looked up in a fixed table that gives a kind
 * and a byte width; write_number emits numbers as msgpack and pack_number appends them
 * little-endian for bins. Raw bytes skip every check, and number_rows values are checked against
 * the flattened leaf types of one row before being written. Any mismatch throws std::logic_error.
 */
#include "tools/save_builder/data_writer.hpp"

#include <bit>
#include <stdexcept>
#include <string>
#include <string_view>

namespace kovel::support {
namespace {

// none is what classify returns for any name missing from its table.
enum class primitive : std::uint8_t { none, unsigned_int, signed_int, f32, f64, boolean, text, asset };

struct primitive_info {
  primitive kind = primitive::none;
  // Byte width used when packing; 0 for kinds that have no packed form.
  int width = 0;
};

primitive_info classify(std::string_view name) {
  struct entry {
    std::string_view name;
    primitive_info info;
  };
  // Lookup is a linear scan by exact name; text covers both str and bundle_path_ref, and the three
  // asset names are written as signed integers.
  static constexpr entry table[] = {
      {"u8", {primitive::unsigned_int, 1}},
      {"u16", {primitive::unsigned_int, 2}},
      {"u32", {primitive::unsigned_int, 4}},
      {"u64", {primitive::unsigned_int, 8}},
      {"i8", {primitive::signed_int, 1}},
      {"i16", {primitive::signed_int, 2}},
      {"i32", {primitive::signed_int, 4}},
      {"i64", {primitive::signed_int, 8}},
      {"f32", {primitive::f32, 4}},
      {"f64", {primitive::f64, 8}},
      {"bool", {primitive::boolean, 0}},
      {"str", {primitive::text, 0}},
      {"bundle_path_ref", {primitive::text, 0}},
      {"class", {primitive::asset, 0}},
      {"object", {primitive::asset, 0}},
      {"weak_object", {primitive::asset, 0}},
  };
  for (const entry& e : table) {
    if (e.name == name) return e.info;
  }
  return {};
}

// Every shape error ends here, with messages such as "a value of type u8 must be a number".
[[noreturn]] void misfit(std::string_view type, std::string_view what) {
  throw std::logic_error("a value of type " + std::string(type) + " " + std::string(what));
}

const test_value::number& number_of(const type_ref& type, const test_value& value) {
  const auto* n = std::get_if<test_value::number>(&value.content());
  if (n == nullptr) misfit(type.name, "must be a number");
  return *n;
}

std::int64_t integer_of(const type_ref& type, const test_value::number& n) {
  // Reals are rejected even when whole, so 3.0 given for a u32 throws.
  if (n.is_real) misfit(type.name, "must be an integer");
  return n.integer();
}

double real_of(const test_value::number& n) { return n.real(); }

const std::vector<test_value>& items_of(const type_ref& type, const test_value& value) {
  const auto* l = std::get_if<test_value::list>(&value.content());
  if (l == nullptr) misfit(type.name, "must be a list");
  return l->items;
}

const std::vector<test_value>& array_items(const field_def& field, const test_value& value) {
  const auto* l = std::get_if<test_value::list>(&value.content());
  // Like items_of, but the error names the member rather than its type.
  if (l == nullptr) throw std::logic_error("member " + field.name + " must be a list");
  return l->items;
}

// Writes a number under a numeric, bool, asset or enum type; false for any other type.
bool write_number(msgpack_emitter& out, const type_ref& type, const test_value::number& n) {
  // A struct cannot take a single number; returning false lets the caller report it.
  if (type.struct_type != nullptr) return false;
  // Enums are checked before the name table, so an enum value always goes out as an unsigned
  // integer.
  if (type.enum_type != nullptr) {
    out.uint(static_cast<std::uint64_t>(integer_of(type, n)));
    return true;
  }
  switch (classify(type.name).kind) {
    // No range check is made: the integer is cast to uint64 as it stands.
    case primitive::unsigned_int: out.uint(static_cast<std::uint64_t>(integer_of(type, n))); return true;
    case primitive::signed_int:
    case primitive::asset: out.sint(integer_of(type, n)); return true;
    case primitive::f32: out.f32(static_cast<float>(real_of(n))); return true;
    case primitive::f64: out.f64(real_of(n)); return true;
    // Any integer is accepted, nonzero meaning true; a real throws through integer_of.
    case primitive::boolean: out.boolean(integer_of(type, n) != 0); return true;
    default: return false;
  }
}

void pack_number(byte_vector& out, const type_ref& type, const test_value::number& n) {
  // Struct types skip the table so they reach the default case and throw; structs are packed
  // through pack_value instead.
  const primitive_info info = type.struct_type == nullptr ? classify(type.name) : primitive_info{};
  switch (info.kind) {
    case primitive::unsigned_int:
    case primitive::signed_int:
      // Signed and unsigned share one path: the value is cast to uint64 and appended at the type's
      // width, so -1 as i16 gives the bytes FF FF.
      append_little_endian(out, static_cast<std::uint64_t>(integer_of(type, n)), info.width);
      return;
    case primitive::f32:
      // A float is appended as its IEEE bit pattern, after narrowing the double to float.
      append_little_endian(out, std::bit_cast<std::uint32_t>(static_cast<float>(real_of(n))), 4);
      return;
    case primitive::f64: append_little_endian(out, std::bit_cast<std::uint64_t>(real_of(n)), 8); return;
    // bool, text, asset and unknown names have no packed form.
    default: misfit(type.name, "cannot be packed");
  }
}

// The leaf types of one row: the type itself, or a struct's members with nested structs flattened.
void collect_leaves(const type_ref& type, std::vector<const type_ref*>& leaves) {
  if (type.struct_type == nullptr) {
    leaves.push_back(&type);
    return;
  }
  for (const field_def& field : type.struct_type->fields) {
    // Only single-value members can be flattened, so every row of the type has a fixed number of
    // leaves.
    if (field.form != member_form::value) misfit(type.name, "holds a member that is no single value");
    collect_leaves(field.type, leaves);
  }
}

void write_number_rows(msgpack_emitter& out, const field_def& field, const test_value::number_rows& rows) {
  std::vector<const type_ref*> leaves;
  collect_leaves(field.type, leaves);
  // A width of 0 marks one scalar per cell; it is indexed as width 1.
  const std::size_t width = rows.width == 0 ? 1 : rows.width;
  // Scalar rows must meet a non-struct type and wider rows a struct, the leaf count must equal the
  // row width, and the cells must fill whole rows; 7 cells of width 3 fail.
  if ((rows.width == 0) != (field.type.struct_type == nullptr) || leaves.size() != width ||
      rows.cells.size() % width != 0) {
    throw std::logic_error("member " + field.name + " has rows that do not fit " + field.type.name);
  }
  if (field.form == member_form::array) {
    // The header counts rows, not cells: 6 cells of width 3 give an array of 2, followed by all 6
    // leaves back to back, as a struct has no header of its own.
    out.array_header(static_cast<std::uint32_t>(rows.cells.size() / width));
    for (std::size_t i = 0; i < rows.cells.size(); ++i) {
      if (!write_number(out, *leaves[i % width], rows.cells[i]))
        misfit(leaves[i % width]->name, "is no number");
    }
    return;
  }
  if (field.form != member_form::flat_array)
    throw std::logic_error("member " + field.name + " is not an array");
  byte_vector packed;
  // Cell i uses leaf i mod width, so row structs are packed member after member into one bin.
  for (std::size_t i = 0; i < rows.cells.size(); ++i) pack_number(packed, *leaves[i % width], rows.cells[i]);
  out.bin(packed);
}

}  // namespace

void write_members(msgpack_emitter& out, const struct_def& type, const test_value& members) {
  const auto& items = items_of(type.name, members);
  // Members are matched by position, so the value must list exactly one item per field.
  if (items.size() != type.fields.size()) {
    throw std::logic_error(type.name + " has " + std::to_string(type.fields.size()) + " members, the value " +
                           std::to_string(items.size()));
  }
  for (std::size_t i = 0; i < items.size(); ++i) write_field(out, type.fields[i], items[i]);
}

void write_field(msgpack_emitter& out, const field_def& field, const test_value& value) {
  // Raw bytes are copied out unchanged, whatever the member's form.
  if (const auto* raw = std::get_if<test_value::raw_bytes>(&value.content())) {
    out.raw(raw->bytes);
    return;
  }
  // Number rows are handled ahead of the form switch; write_number_rows checks the form itself.
  if (const auto* rows = std::get_if<test_value::number_rows>(&value.content())) {
    write_number_rows(out, field, *rows);
    return;
  }
  switch (field.form) {
    case member_form::value: write_value(out, field.type, value); return;
    case member_form::array: {
      const auto& items = array_items(field, value);
      out.array_header(static_cast<std::uint32_t>(items.size()));
      for (const test_value& item : items) write_value(out, field.type, item);
      return;
    }
    case member_form::flat_array: {
      byte_vector packed;
      for (const test_value& item : array_items(field, value)) pack_value(packed, field.type, item);
      out.bin(packed);
      return;
    }
    case member_form::map: {
      const auto* p = std::get_if<test_value::pairs>(&value.content());
      if (p == nullptr) throw std::logic_error("member " + field.name + " must be a map");
      // The count is a plain unsigned integer, not a msgpack map header; with 5 entries it is 2,
      // and the loop stops at i = 4, skipping the odd trailing key.
      out.uint(p->keys_and_values.size() / 2);
      for (std::size_t i = 0; i + 1 < p->keys_and_values.size(); i += 2) {
        // The key is written under a type built from key_type alone.
        write_value(out, type_ref(field.key_type), p->keys_and_values[i]);
        write_value(out, field.type, p->keys_and_values[i + 1]);
      }
      return;
    }
  }
}

void write_value(msgpack_emitter& out, const type_ref& type, const test_value& value) {
  if (const auto* raw = std::get_if<test_value::raw_bytes>(&value.content())) {
    out.raw(raw->bytes);
    return;
  }
  if (type.struct_type != nullptr) {
    write_members(out, *type.struct_type, value);
    return;
  }
  // Text types need std::string content; any other non-struct type must hold a number.
  if (classify(type.name).kind == primitive::text) {
    const auto* text = std::get_if<std::string>(&value.content());
    if (text == nullptr) misfit(type.name, "must be a text");
    out.str(*text);
    return;
  }
  // Whatever write_number declines, such as an unknown type name, has to be given as raw bytes.
  if (!write_number(out, type, number_of(type, value)))
    misfit(type.name, "has no known encoding (write it raw)");
}

void pack_value(byte_vector& out, const type_ref& type, const test_value& value) {
  if (type.struct_type == nullptr) {
    pack_number(out, type, number_of(type, value));
    return;
  }
  const auto& items = items_of(type, value);
  const auto& fields = type.struct_type->fields;
  // Members are matched by position, as in write_members, and each is packed in turn with no
  // separator.
  if (items.size() != fields.size()) misfit(type.name, "has the wrong member count");
  for (std::size_t i = 0; i < items.size(); ++i) {
    // Only single-value members can be packed, since a packed element is made of primitives and
    // structs of them.
    if (fields[i].form != member_form::value) misfit(type.name, "cannot be packed");
    pack_value(out, fields[i].type, items[i]);
  }
}

}  // namespace kovel::support
