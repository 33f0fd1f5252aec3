/*
 * Encodes a schema_value as msgpack under a named schema type, checking the value against that
 * type as it goes. encode_value creates one encoder, whose encode_node dispatches on the type
 * name. Built-ins write scalars, assets and wire variants; structs write each declared member in
 * declaration order with no keys; enums write the value's index. Variants try each member type in
 * a scratch writer and prefix the first success with its position. Packed [T, nil] fields become
 * one bin of little-endian elements, built by element_repacker, repack_struct_array or
 * encode_flat_array depending on how the value holds them.
 */
#include "save/schema/schema_encoder.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <limits>
#include <set>
#include <tuple>

#include <fmt/format.h>

#include "save/schema/flat_arrays.hpp"
#include "save/schema/msgpack_writer.hpp"
#include "save/schema/value_access.hpp"

namespace kovel {

namespace {

using encode_result = save_result<void>;

template <typename T>
void append_little(byte_vector& buffer, T value) {
  // The bytes are reversed on big-endian hosts, so they are least significant first on every
  // platform; e.g. 1.0f (0x3F800000) is appended as 00 00 80 3F.
  auto bits = std::bit_cast<std::array<std::uint8_t, sizeof(T)>>(value);
  if constexpr (std::endian::native == std::endian::big) std::reverse(bits.begin(), bits.end());
  buffer.insert(buffer.end(), bits.begin(), bits.end());
}

// The low `width` bytes of an integer, least significant first.
void append_low_bytes(byte_vector& buffer, std::uint64_t bits, std::uint64_t width) {
  // Bytes above the width are dropped without a range check; e.g. 0xFFFFFFFFFFFFFFFE at width 2
  // appends FE FF.
  for (std::uint64_t i = 0; i < width; ++i) buffer.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
}

std::unexpected<save_error> member_error(error_code code, std::string_view type_name, const name_table& names,
                                         std::uint64_t member_id) {
  return fail(code, fmt::format("{}.{}", type_name, names.name_of_id(member_id)));
}

// Room for `count` packed elements of `size` bytes, refused when it cannot be a bin's payload at all.
save_result<void> reserve_packed(byte_vector& buffer, std::uint64_t size, std::uint64_t count) {
  std::uint64_t total;
  // The product is checked for overflow before it is compared. For example, 600,000,000 elements
  // of 8 bytes make 4,800,000,000 bytes, above 4,294,967,295, so they are refused. On success only
  // capacity is reserved; nothing is appended.
  if (__builtin_mul_overflow(size, count, &total) || total > std::numeric_limits<std::uint32_t>::max()) {
    return fail(
        error_code::invalid_msgpack_length,
        fmt::format("{} packed elements of {} bytes do not fit a 32-bit msgpack length", count, size));
  }
  buffer.reserve(total);
  return {};
}

// Packed elements converted to the declared type; integers keep their low bytes, floats only go to floats.
class element_repacker {
 public:
  element_repacker(byte_vector& buffer, std::string_view type_name, flat_elem_type declared)
      : buffer_(buffer), type_name_(type_name), declared_(declared) {}

  template <typename T>
  encode_result operator()(const std::vector<T>& elements) {
    // An empty list succeeds before any type check, so it is accepted even for an element type
    // that cannot be packed.
    if (elements.empty()) return {};
    const bool to_float = declared_ == flat_elem_type::f32 || declared_ == flat_elem_type::f64;
    // Floating elements may only become f32 or f64; integer elements may become any declared kind,
    // floats included, by plain conversion.
    if constexpr (std::is_floating_point_v<T>) {
      if (!to_float) {
        return fail(error_code::unexpected_type,
                    fmt::format("expected {}, got a floating-point element", type_name_));
      }
    }
    // This comes after the float check, so a float list for an unpackable type reports
    // unexpected_type rather than invalid_flat_array_type.
    if (declared_ == flat_elem_type::none)
      return fail(error_code::invalid_flat_array_type, std::string(type_name_));
    for (T element : elements) {
      if (declared_ == flat_elem_type::f32) {
        append_little(buffer_, static_cast<float>(element));
      } else if (declared_ == flat_elem_type::f64) {
        append_little(buffer_, static_cast<double>(element));
      } else if constexpr (std::is_integral_v<T>) {
        // Zero- or sign-extended to 64 bits by the element's own type, then cut to the declared width.
        const auto bits = static_cast<std::uint64_t>(
            static_cast<std::conditional_t<std::is_signed_v<T>, std::int64_t, std::uint64_t>>(element));
        // For example, an int8 -2 becomes 0xFFFFFFFFFFFFFFFE and, declared u16, is appended as FE
        // FF; a uint8 254 stays 0xFE and is appended as FE 00.
        append_low_bytes(buffer_, bits, flat_elem_size(declared_));
      }
    }
    return {};
  }

 private:
  byte_vector& buffer_;
  std::string_view type_name_;
  flat_elem_type declared_;
};

// One encoding: the registry, the asset bound, and the variant members already known to fail for a value
// at a depth, so that nested variants are tried once per (type, value, depth) rather than exponentially.
class encoder {
 public:
  encoder(const schema_registry& registry, const std::vector<asset_reference>* asset_table)
      : registry_(registry), names_(registry.names()), asset_table_(asset_table) {}

  encode_result encode_node(msgpack_writer& out, std::string_view type_name, const schema_value& value,
                            std::int32_t depth) {
    // Each value node adds one to the depth. A variant that lists itself among its members retries
    // the same value one level deeper, so the limit also ends that loop.
    if (depth > max_schema_depth) {
      return fail(error_code::out_of_range, fmt::format("schema nesting too deep at {}", type_name));
    }
    // Built-in names win over registry names, and after them the registry's variants, structs and
    // enums are checked in that order; a name found in several tables is encoded by the first.
    const builtin_type builtin = builtin_type_of(type_name);
    if (builtin != builtin_type::none) return encode_builtin(out, builtin, type_name, value);
    if (const variant_def* variant = registry_.find_variant(type_name)) {
      return encode_variant(out, type_name, *variant, value, depth);
    }
    if (const struct_def* definition = registry_.find_struct(type_name)) {
      return encode_struct(out, type_name, *definition, value, depth);
    }
    if (const enum_def* definition = registry_.find_enum(type_name)) {
      const auto* item = value.get_if<enum_value>();
      if (!item) return std::unexpected(type_mismatch_error(type_name, value));
      // An enum value is written as its position in the declaration (value_index), not as its
      // declared integer; an index at or past the value count fails.
      if (item->value_index >= definition->size()) {
        return fail(error_code::enum_index_out_of_bounds,
                    fmt::format("{} index {}", type_name, item->value_index));
      }
      out.write_uint(item->value_index);
      return {};
    }
    return fail(error_code::unknown_schema_type, std::string(type_name));
  }

 private:
  encode_result encode_builtin(msgpack_writer& out, builtin_type builtin, std::string_view type_name,
                               const schema_value& value) {
    auto mismatch = [&] { return std::unexpected(type_mismatch_error(type_name, value)); };
    switch (builtin) {
      case builtin_type::boolean: {
        const auto* flag = value.get_if<bool>();
        if (!flag) return mismatch();
        out.write_bool(*flag);
        return {};
      }
      case builtin_type::str: {
        const auto* text = value.get_if<std::string>();
        if (!text) return mismatch();
        out.write_str(*text);
        return {};
      }
      case builtin_type::f32:
      case builtin_type::f64: {
        auto number = as_number(value);
        if (!number) return mismatch();
        if (builtin == builtin_type::f32)
          out.write_f32(static_cast<float>(*number));
        else
          out.write_f64(*number);
        return {};
      }
      case builtin_type::u8:
      case builtin_type::u16:
      case builtin_type::u32:
      case builtin_type::u64: {
        auto integer = as_integer_or_enum(value);
        if (!integer) return mismatch();
        if (builtin == builtin_type::u8)
          out.write_i8(static_cast<std::int8_t>(*integer));
        else
          out.write_uint(static_cast<std::uint64_t>(*integer));
        return {};
      }
      case builtin_type::i8:
      case builtin_type::i16:
      case builtin_type::i32:
      case builtin_type::i64: {
        auto integer = as_integer(value);
        if (!integer) return mismatch();
        out.write_int(*integer);
        return {};
      }
      case builtin_type::asset: {
        const auto* reference = value.get_if<asset_ref>();
        if (!reference) return mismatch();
        // A reference with no index is written as -1. With an index, the bound is checked only
        // when an asset table was given, so without one any index is written.
        if (!reference->index) {
          out.write_int(-1);
          return {};
        }
        if (asset_table_ && *reference->index >= asset_table_->size()) {
          return fail(error_code::unknown_asset_reference,
                      fmt::format("{} index {}", type_name, *reference->index));
        }
        out.write_uint(*reference->index);
        return {};
      }
      // The remaining built-ins are the wire variants; prim_math marks the flavour that accepts
      // only tags 0 and 1.
      default: return encode_wire_variant(out, builtin == builtin_type::prim_math_variant, type_name, value);
    }
  }

  encode_result encode_wire_variant(msgpack_writer& out, bool prim_math, std::string_view type_name,
                                    const schema_value& value) {
    const auto* wire = value.get_if<wire_variant>();
    if (!wire) return std::unexpected(type_mismatch_error(type_name, value));
    // Tags above 4 have no payload the decoder could read back: refuse them as it would.
    if (wire->tag > 4 || (prim_math && wire->tag > 1)) {
      return fail(error_code::unknown_wire_variant_tag, fmt::format("{} tag {}", type_name, wire->tag));
    }
    out.write_uint(wire->tag);
    // Payload by tag: 0 a double, 1 an integer, 2 a bool, 3 an integer with -1 for absent, 4
    // nothing after the tag.
    switch (wire->tag) {
      case 0: out.write_f64(wire->number); break;
      case 1: out.write_int(wire->integer); break;
      case 2: out.write_bool(wire->boolean); break;
      case 3: out.write_int(wire->optional_integer.value_or(-1)); break;
      default: break;
    }
    return {};
  }

  encode_result encode_variant(msgpack_writer& out, std::string_view type_name, const variant_def& definition,
                               const schema_value& value, std::int32_t depth) {
    for (std::size_t m = 0; m < definition.size(); ++m) {
      const attempt key{definition[m], &value, depth + 1};
      // A member already known to fail for this value address at this depth is skipped without
      // encoding its subtree again.
      if (failed_.contains(key)) continue;
      // Each attempt writes into its own scratch writer, so a member that fails halfway leaves
      // nothing in out; only the winner's bytes are copied after its tag.
      msgpack_writer scratch;
      // A member counts as failing if either its result is an error or the scratch writer reports
      // a failure.
      if (encode_node(scratch, names_.name_of_id(definition[m]), value, depth + 1) && !scratch.failure()) {
        // The tag is the member's position, e.g. a value accepted by the third member is written
        // as 2 followed by that member's encoding.
        out.write_uint(m);
        out.append_raw(scratch.bytes());
        return {};
      }
      failed_.insert(key);
    }
    // When every member fails, the error names only the variant and the value's kind, not the
    // members' own errors.
    return fail(error_code::unknown_wire_variant_tag,
                fmt::format("no member of {} accepts a {}", type_name, value_type_name(value)));
  }

  encode_result encode_struct(msgpack_writer& out, std::string_view type_name, const struct_def& definition,
                              const schema_value& value, std::int32_t depth) {
    const struct_value* holder = as_struct(value);
    if (!holder) return std::unexpected(type_mismatch_error(type_name, value));
    // Members are written in the definition's order as bare values with no keys or header; entries
    // of the value that the definition does not list are never looked at.
    for (const struct_member& member : definition) {
      const schema_value* entry = find_member(*holder, member.key);
      if (!entry) return member_error(error_code::missing_struct_field, type_name, names_, member.key);
      // A member's failure gets the struct and member name added as context.
      if (auto written = encode_member(out, member.value, *entry, depth); !written) {
        return std::unexpected(error_with_context(
            written.error(), fmt::format("{}.{}", type_name, names_.name_of_id(member.key))));
      }
    }
    return {};
  }

  encode_result encode_member(msgpack_writer& out, const type_ref& type, const schema_value& entry,
                              std::int32_t depth) {
    // element_type() names T for every form, while for a map type.type names the key type.
    const std::string_view element_name = names_.name_of_id(type.element_type());
    switch (type.kind) {
      case property_kind::value: return encode_node(out, element_name, entry, depth + 1);
      case property_kind::array: {
        const auto* elements = entry.get_if<std::vector<schema_value>>();
        // An array field must hold a plain list whose attribute is 0; any other attribute is
        // refused as a type mismatch.
        if (!elements || entry.attribute != 0)
          return std::unexpected(type_mismatch_error(element_name, entry));
        out.write_array_header(elements->size());
        for (const schema_value& element : *elements) {
          if (auto written = encode_node(out, element_name, element, depth + 2); !written) return written;
        }
        return {};
      }
      case property_kind::flat_array: return encode_packed(out, element_name, entry, depth);
      default: {
        const auto* pairs = entry.get_if<std::vector<map_pair>>();
        if (!pairs) return std::unexpected(type_mismatch_error(element_name, entry));
        const std::string_view key_name = names_.name_of_id(type.type);
        // A map is written as its pair count, then each key followed by its value; the first
        // failing key or value ends the field.
        out.write_uint(pairs->size());
        for (const map_pair& pair : *pairs) {
          if (auto written = encode_node(out, key_name, pair.key, depth + 2); !written) return written;
          if (auto written = encode_node(out, element_name, pair.value, depth + 2); !written) return written;
        }
        return {};
      }
    }
  }

  encode_result encode_packed(msgpack_writer& out, std::string_view element_name, const schema_value& entry,
                              std::int32_t depth) {
    // flat_size gives the packed width of one element, or 0 when the type cannot be packed, which
    // is refused before the value is examined.
    const std::uint64_t size = flat_size(registry_, element_name);
    if (size == 0) return fail(error_code::invalid_flat_array_type, std::string(element_name));
    byte_vector buffer;
    // Three holdings are accepted: a typed flat_array, a flat_struct_array of raw element bytes,
    // or a plain list encoded element by element; each fills buffer, which is written as one bin.
    if (const auto* flat = entry.get_if<flat_array>()) {
      const std::uint64_t count =
          std::visit([](const auto& elements) { return elements.size(); }, flat->elements);
      if (auto reserved = reserve_packed(buffer, size, count); !reserved) return reserved;
      element_repacker repack(buffer, element_name, flat_type_of(element_name));
      if (auto repacked = std::visit(repack, flat->elements); !repacked) return repacked;
    } else if (const auto* packed = entry.get_if<flat_struct_array>()) {
      if (auto filled = repack_struct_array(buffer, element_name, size, *packed, depth); !filled)
        return filled;
    } else if (const auto* elements = entry.get_if<std::vector<schema_value>>()) {
      if (auto reserved = reserve_packed(buffer, size, elements->size()); !reserved) return reserved;
      for (const schema_value& element : *elements) {
        if (auto appended = encode_flat_array(buffer, element_name, element, depth + 2); !appended)
          return appended;
      }
    } else {
      return std::unexpected(type_mismatch_error(element_name, entry));
    }
    out.write_bin_header(buffer.size());
    out.append_raw(buffer);
    return {};
  }

  encode_result repack_struct_array(byte_vector& buffer, std::string_view element_name, std::uint64_t size,
                                    const flat_struct_array& packed, std::int32_t depth) {
    // When the held element size and layout match the declared struct, the bytes are copied
    // unchanged, provided they divide into whole elements; e.g. 40 bytes at size 12 fail.
    if (size == packed.element_size && flat_layout_matches(registry_, element_name, packed.layout)) {
      if (packed.bytes.size() % size != 0) {
        return fail(
            error_code::invalid_flat_array_data_size,
            fmt::format("{}: {} bytes is not a multiple of {}", element_name, packed.bytes.size(), size));
      }
      buffer.assign(packed.bytes.begin(), packed.bytes.end());
      return {};
    }
    // Otherwise each whole held element is rebuilt as a value and re-encoded into the declared
    // layout. Trailing bytes short of an element are dropped, and a held size of 0 yields no
    // elements.
    const std::uint64_t count = packed.element_size == 0 ? 0 : packed.bytes.size() / packed.element_size;
    if (auto reserved = reserve_packed(buffer, size, count); !reserved) return reserved;
    for (std::uint64_t i = 0; i < count; ++i) {
      const schema_value element =
          flat_struct_at(packed.bytes, packed.element_size, i, packed.type_id, packed.layout);
      if (auto appended = encode_flat_array(buffer, element_name, element, depth + 2); !appended)
        return appended;
    }
    return {};
  }

  encode_result encode_flat_array(byte_vector& buffer, std::string_view type_name, const schema_value& value,
                                  std::int32_t depth) {
    if (depth > max_schema_depth) return fail(error_code::out_of_range, "flat nesting too deep");
    const flat_elem_type type = flat_type_of(type_name);
    if (type == flat_elem_type::f32 || type == flat_elem_type::f64) {
      auto number = as_number(value);
      if (!number) return std::unexpected(type_mismatch_error(type_name, value));
      if (type == flat_elem_type::f32)
        append_little(buffer, static_cast<float>(*number));
      else
        append_little(buffer, *number);
      return {};
    }
    if (type != flat_elem_type::none) {
      // Unsigned kinds, those ordered at or below u64 in flat_elem_type, also accept enum values
      // as the unsigned built-ins do; signed kinds take only integers.
      const bool is_unsigned = type <= flat_elem_type::u64;
      auto integer = is_unsigned ? as_integer_or_enum(value) : as_integer(value);
      if (!integer) return std::unexpected(type_mismatch_error(type_name, value));
      // The integer is cut to the element width without a range check; e.g. 300 into a u8 writes
      // 2C.
      append_low_bytes(buffer, static_cast<std::uint64_t>(*integer), flat_elem_size(type));
      return {};
    }
    // Any other type must be a struct whose members are all plain values, written back to back in
    // declaration order with no keys or padding.
    const struct_def* definition = registry_.find_struct(type_name);
    if (!definition) return fail(error_code::invalid_flat_array_type, std::string(type_name));
    const struct_value* holder = as_struct(value);
    if (!holder) return std::unexpected(type_mismatch_error(type_name, value));
    for (const struct_member& member : *definition) {
      // This check comes before the member lookup, so an array, packed array or map member makes
      // the struct unpackable even when the value lacks that member.
      if (member.value.kind != property_kind::value) {
        return member_error(error_code::invalid_flat_array_type, type_name, names_, member.key);
      }
      const schema_value* entry = find_member(*holder, member.key);
      if (!entry) return member_error(error_code::missing_struct_field, type_name, names_, member.key);
      auto appended =
          encode_flat_array(buffer, names_.name_of_id(member.value.element_type()), *entry, depth + 1);
      if (!appended) return appended;
    }
    return {};
  }

  using attempt = std::tuple<std::uint64_t, const schema_value*, std::int32_t>;

  const schema_registry& registry_;
  const name_table& names_;
  const std::vector<asset_reference>* asset_table_;
  // Keyed by member type id, value address and depth; it lasts as long as the encoder, which is
  // one encode_value call.
  std::set<attempt> failed_;
};

}  // namespace

// Builds the unexpected_type error used throughout the encoder, naming the expected type and the
// kind of value found.
save_error type_mismatch_error(std::string_view type_name, const schema_value& value) {
  return make_error(error_code::unexpected_type,
                    fmt::format("expected {}, got {}", type_name, value_type_name(value)));
}

save_result<byte_vector> encode_value(const schema_registry& registry, std::string_view type_name,
                                      const schema_value& value,
                                      const std::vector<asset_reference>* asset_table) {
  msgpack_writer writer;
  encoder state(registry, asset_table);
  // A fresh encoder per call keeps the failure memo from outliving one value; encoding starts at
  // depth 0, and the first error ends it.
  if (auto written = state.encode_node(writer, type_name, value, 0); !written) return pass(written);
  return std::move(writer).finish();
}

}  // namespace kovel
