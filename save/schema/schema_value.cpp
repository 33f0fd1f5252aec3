/*
 * Converts decoded values into plain integers and doubles, and builds the message of the error
 * returned when a value's kind does not fit. integer_of widens each integer kind to int64.
 * as_integer and as_integer_or_enum call it directly, and as_number calls it after handling
 * unsigned 64-bit and float kinds itself. A refusal names the value's kind through kind_names,
 * which is indexed by value_kind.
 */
#include "save/schema/schema_value.hpp"

#include <array>

#include <fmt/format.h>

namespace kovel {

namespace {

// The entries follow value_kind order, one per kind. The two packed kinds share the name
// flat_array.
constexpr std::array<std::string_view, 21> kind_names{
    "nil",  "bool",   "u8",    "u16", "u32",          "u64",        "i8",
    "i16",  "i32",    "i64",   "f32", "f64",          "str",        "asset",
    "enum", "struct", "array", "map", "wire_variant", "flat_array", "flat_array",
};

// An example message is "expected an integer, got str".
[[gnu::cold, gnu::noinline]] std::unexpected<save_error> refuse(std::string_view expected,
                                                                const schema_value& value) {
  return fail(error_code::unexpected_type,
              fmt::format("expected {}, got {}", expected, value_type_name(value)));
}

// The integer kinds, extended by their own signedness; false for every other kind.
bool integer_of(const schema_value& value, std::int64_t& out) {
  const auto& p = value.payload;
  switch (value.kind()) {
    // kind() is the index of the payload, so each case reads the alternative the payload holds.
    case value_kind::u8: out = *std::get_if<std::uint8_t>(&p); return true;
    case value_kind::u16: out = *std::get_if<std::uint16_t>(&p); return true;
    case value_kind::u32: out = *std::get_if<std::uint32_t>(&p); return true;
    // Values above the int64 maximum wrap: 18446744073709551615 comes back as -1.
    case value_kind::u64: out = static_cast<std::int64_t>(*std::get_if<std::uint64_t>(&p)); return true;
    case value_kind::i8: out = *std::get_if<std::int8_t>(&p); return true;
    case value_kind::i16: out = *std::get_if<std::int16_t>(&p); return true;
    case value_kind::i32: out = *std::get_if<std::int32_t>(&p); return true;
    case value_kind::i64: out = *std::get_if<std::int64_t>(&p); return true;
    default: return false;
  }
}

}  // namespace

save_result<std::int64_t> as_integer(const schema_value& value) {
  std::int64_t result;
  if (integer_of(value, result)) return result;
  return refuse("an integer", value);
}

save_result<std::int64_t> as_integer_or_enum(const schema_value& value) {
  std::int64_t result;
  if (integer_of(value, result)) return result;
  // The result is the enum's position in its declared list, not its declared number.
  if (const auto* item = value.get_if<enum_value>()) return static_cast<std::int64_t>(item->value_index);
  return refuse("an integer", value);
}

save_result<double> as_number(const schema_value& value) {
  const auto& p = value.payload;
  switch (value.kind()) {
    // u64 is converted before integer_of so that large values stay unsigned: 18446744073709551615
    // becomes about 1.8e19, not -1.
    case value_kind::u64: return static_cast<double>(*std::get_if<std::uint64_t>(&p));
    case value_kind::f32: return static_cast<double>(*std::get_if<float>(&p));
    case value_kind::f64: return *std::get_if<double>(&p);
    default: break;
  }
  std::int64_t integer;
  if (integer_of(value, integer)) return static_cast<double>(integer);
  return refuse("a number", value);
}

const struct_value* as_struct(const schema_value& value) { return value.get_if<struct_value>(); }

std::string_view value_type_name(const schema_value& value) {
  const auto index = static_cast<std::size_t>(value.kind());
  // An index past the table falls back to "nil".
  return index < kind_names.size() ? kind_names[index] : std::string_view("nil");
}

}  // namespace kovel
