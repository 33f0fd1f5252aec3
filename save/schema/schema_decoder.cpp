#include "save/schema/schema_decoder.hpp"

#include <limits>

#include <fmt/format.h>

#include "save/containers/byte_reader.hpp"
#include "save/schema/flat_arrays.hpp"
#include "save/schema/msgpack_reader.hpp"

namespace kovel {

namespace {

constexpr std::int32_t max_depth = 128;
// Stands for a root type name that the registry's name table does not hold (only a built-in can decode).
constexpr std::uint64_t unnamed_root = std::numeric_limits<std::uint64_t>::max();

// How a type id decodes, worked out once per decode and type: the hot path then neither compares names
// nor hashes anything.
struct resolved_type {
  enum class rule : std::uint8_t { unresolved, builtin, variant, structure, enumeration, unknown };
  rule how = rule::unresolved;
  builtin_type builtin = builtin_type::none;
  const void* definition = nullptr;  // the variant_def, struct_def or enum_def
};

resolved_type resolve_name(std::string_view name) {
  const builtin_type builtin = builtin_type_of(name);
  if (builtin != builtin_type::none) return {resolved_type::rule::builtin, builtin, nullptr};
  return {resolved_type::rule::unknown, builtin_type::none, nullptr};
}

template <typename T>
std::unexpected<save_error> pass(T& failed) {
  return std::unexpected(std::move(failed.error()));
}

// One decode: the reader over the input, the type resolutions made so far and the values it may still build.
class decoder {
 public:
  decoder(const schema_registry& registry, byte_view bytes, const std::vector<asset_reference>* asset_table)
      : registry_(registry),
        names_(registry.names()),
        reader_(bytes),
        asset_table_(asset_table),
        types_(names_.size()),
        values_left_(bytes.size() * decode_values_per_byte + decode_values_allowance) {}

  save_result<schema_value> decode_root_value(std::string_view type_name) {
    if (const auto id = names_.find_name_id(type_name)) return decode_node(*id, 0);
    root_name_ = type_name;
    root_type_ = resolve_name(type_name);
    return decode_node(unnamed_root, 0);
  }

  std::uint64_t position() const { return reader_.position; }

 private:
  std::string_view name_of(std::uint64_t type_id) const {
    return type_id == unnamed_root ? root_name_ : names_.name_of_id(type_id);
  }

  const resolved_type& resolve(std::uint64_t type_id) {
    if (type_id == unnamed_root) return root_type_;
    static constexpr resolved_type nothing{resolved_type::rule::unknown, builtin_type::none, nullptr};
    if (type_id >= types_.size()) return nothing;  // ids beyond the table name nothing
    resolved_type& type = types_[type_id];
    if (type.how != resolved_type::rule::unresolved) return type;
    type = resolve_name(names_.name_of_id(type_id));
    if (type.how == resolved_type::rule::builtin) return type;
    if (const auto* variant = registry_.find_variant_by_id(type_id)) {
      type = {resolved_type::rule::variant, builtin_type::none, variant};
    } else if (const auto* structure = registry_.find_struct_by_id(type_id)) {
      type = {resolved_type::rule::structure, builtin_type::none, structure};
    } else if (const auto* enumeration = registry_.find_enum_by_id(type_id)) {
      type = {resolved_type::rule::enumeration, builtin_type::none, enumeration};
    }
    return type;
  }

  // Room reserved for values counts against the budget before it is reserved, so that memory stays a
  // bounded multiple of the input even where elements take no bytes (structs without members).
  bool charge(std::uint64_t values) {
    if (values > values_left_) return false;
    values_left_ -= values;
    return true;
  }

  save_result<schema_value> decode_node(std::uint64_t type_id, std::int32_t depth) {
    if (depth > max_depth) return too_deep(type_id);
    if (!charge(1)) return over_budget();
    const resolved_type& type = resolve(type_id);
    switch (type.how) {
      case resolved_type::rule::builtin: return decode_builtin(type.builtin, type_id);
      case resolved_type::rule::variant:
        return decode_variant(type_id, *static_cast<const variant_def*>(type.definition), depth);
      case resolved_type::rule::structure:
        return decode_struct(type_id, *static_cast<const struct_def*>(type.definition), depth);
      case resolved_type::rule::enumeration:
        return decode_enum(type_id, *static_cast<const enum_def*>(type.definition));
      default: return fail(error_code::unknown_schema_type, std::string(name_of(type_id)));
    }
  }

  template <typename T, typename Read>
  save_result<schema_value> read_as(Read read) {
    auto value = read(reader_);
    if (!value) return pass(value);
    return schema_value(static_cast<T>(*value));
  }

  save_result<schema_value> decode_builtin(builtin_type builtin, std::uint64_t type_id) {
    switch (builtin) {
      case builtin_type::boolean: return read_as<bool>(msgpack_read_bool);
      case builtin_type::str: return read_as<std::string>(msgpack_read_str);
      case builtin_type::f32: return read_as<float>(msgpack_read_f32);
      case builtin_type::f64: return read_as<double>(msgpack_read_f64);
      case builtin_type::u8: return read_as<std::uint8_t>(msgpack_read_uint);
      case builtin_type::u16: return read_as<std::uint16_t>(msgpack_read_uint);
      case builtin_type::u32: return read_as<std::uint32_t>(msgpack_read_uint);
      case builtin_type::u64: return read_as<std::uint64_t>(msgpack_read_uint);
      case builtin_type::i8: return read_as<std::int8_t>(msgpack_read_int);
      case builtin_type::i16: return read_as<std::int16_t>(msgpack_read_int);
      case builtin_type::i32: return read_as<std::int32_t>(msgpack_read_int);
      case builtin_type::i64: return read_as<std::int64_t>(msgpack_read_int);
      case builtin_type::asset: return decode_asset(type_id);
      case builtin_type::wire_variant: return decode_wire_variant(false);
      default: return decode_wire_variant(true);
    }
  }

  save_result<schema_value> decode_asset(std::uint64_t type_id) {
    auto index = msgpack_read_int(reader_);
    if (!index) return pass(index);
    if (*index < 0) return schema_value(asset_ref{});
    const auto n = static_cast<std::uint64_t>(*index);
    if (asset_table_ && n >= asset_table_->size()) {
      return fail(error_code::unknown_asset_reference, fmt::format("{} index {}", name_of(type_id), n));
    }
    return schema_value(asset_ref{n});
  }

  save_result<schema_value> decode_wire_variant(bool prim_math) {
    auto tag = msgpack_read_uint(reader_);
    if (!tag) return pass(tag);
    if (*tag > 4 || (prim_math && *tag > 1)) return std::unexpected(wire_tag_error(*tag));
    wire_variant result;
    result.tag = static_cast<std::uint8_t>(*tag);
    switch (*tag) {
      case 0: {
        auto number = msgpack_read_f64(reader_);
        if (!number) return pass(number);
        result.number = *number;
        break;
      }
      case 1:
      case 3: {
        auto integer = msgpack_read_int(reader_);
        if (!integer) return pass(integer);
        if (*tag == 1) result.integer = *integer;
        else if (*integer >= 0) result.optional_integer = *integer;
        break;
      }
      case 2: {
        auto boolean = msgpack_read_bool(reader_);
        if (!boolean) return pass(boolean);
        result.boolean = *boolean;
        break;
      }
      default: break;  // tag 4 carries nothing
    }
    return schema_value(result);
  }

  save_result<schema_value> decode_variant(std::uint64_t type_id, const variant_def& definition, std::int32_t depth) {
    auto tag = msgpack_read_uint(reader_);
    if (!tag) return pass(tag);
    if (*tag >= definition.size()) {
      return fail(error_code::unknown_wire_variant_tag, fmt::format("{} tag {}", name_of(type_id), *tag));
    }
    return decode_node(definition[*tag], depth + 1);
  }

  save_result<schema_value> decode_enum(std::uint64_t type_id, const enum_def& definition) {
    auto index = msgpack_read_uint(reader_);
    if (!index) return pass(index);
    if (*index >= definition.size()) {
      return fail(error_code::enum_index_out_of_bounds, fmt::format("{} index {}", name_of(type_id), *index));
    }
    return schema_value(enum_value{type_id, *index});
  }

  save_result<schema_value> decode_struct(std::uint64_t type_id, const struct_def& definition, std::int32_t depth) {
    struct_value result{type_id, {}};
    result.members.reserve(definition.size());
    for (const struct_member& member : definition) {
      auto value = decode_member(member.value, depth);
      if (!value) return std::unexpected(member_context(value.error(), type_id, member.key));
      result.members.push_back({member.key, std::move(*value)});
    }
    return schema_value(std::move(result));
  }

  save_result<schema_value> decode_member(const type_ref& type, std::int32_t depth) {
    switch (type.kind) {
      case property_kind::value: return decode_node(type.type, depth + 1);
      case property_kind::array: return decode_array(type.type, depth);
      case property_kind::flat_array: return decode_flat(type.type, depth);
      default: return decode_map(type.type, type.value_type, depth);
    }
  }

  save_result<schema_value> decode_array(std::uint64_t element_type, std::int32_t depth) {
    auto count = msgpack_read_array_header(reader_);
    if (!count) return pass(count);
    if (auto checked = check_entry_count(reader_, *count, "array"); !checked) return pass(checked);
    if (!charge(*count)) return over_budget();
    std::vector<schema_value> elements;
    elements.reserve(*count);
    for (std::uint32_t i = 0; i < *count; ++i) {
      auto element = decode_node(element_type, depth + 2);
      if (!element) return std::unexpected(index_context(element.error(), i));
      elements.push_back(std::move(*element));
    }
    return schema_value(std::move(elements));
  }

  save_result<schema_value> decode_map(std::uint64_t key_type, std::uint64_t value_type, std::int32_t depth) {
    auto count = msgpack_read_uint(reader_);
    if (!count) return pass(count);
    if (auto checked = check_entry_count(reader_, *count, "map"); !checked) return pass(checked);
    if (!charge(*count)) return over_budget();
    std::vector<map_pair> pairs;
    pairs.reserve(*count);
    for (std::uint64_t i = 0; i < *count; ++i) {
      auto key = decode_node(key_type, depth + 2);
      if (!key) return pass(key);
      auto value = decode_node(value_type, depth + 2);
      if (!value) return pass(value);
      pairs.push_back({std::move(*key), std::move(*value)});
    }
    return schema_value(std::move(pairs));
  }

  save_result<schema_value> decode_flat(std::uint64_t element_type, std::int32_t depth) {
    auto length = msgpack_read_bin_header(reader_);
    if (!length) return pass(length);
    auto payload = reader_.take(*length);
    if (!payload) return pass(payload);
    const std::string_view name = names_.name_of_id(element_type);
    const std::uint64_t size = flat_size(registry_, name);
    if (size == 0) return fail(error_code::invalid_flat_array_type, std::string(name));
    if (*length % size != 0) {
      return fail(error_code::invalid_flat_array_data_size,
                  fmt::format("{}: {} bytes is not a multiple of {}", name, *length, size));
    }
    auto root = build_flat_tree_within(registry_, name, depth + 2, values_left_);
    if (!root) return pass(root);
    return flat_value_from_payload(*root, *payload, size);
  }

  [[gnu::cold, gnu::noinline]] std::unexpected<save_error> too_deep(std::uint64_t type_id) const {
    return fail(error_code::out_of_range, fmt::format("schema nesting too deep at {}", name_of(type_id)));
  }

  [[gnu::cold, gnu::noinline]] std::unexpected<save_error> over_budget() const {
    return fail(error_code::invalid_msgpack_length,
                fmt::format("data of {} bytes builds more than {} values", reader_.size,
                            reader_.size * decode_values_per_byte + decode_values_allowance));
  }

  [[gnu::cold, gnu::noinline]] save_error member_context(const save_error& error, std::uint64_t type_id,
                                                         std::uint64_t member_id) const {
    return error_with_context(error, fmt::format("{}.{}", name_of(type_id), names_.name_of_id(member_id)));
  }

  [[gnu::cold, gnu::noinline]] static save_error index_context(const save_error& error, std::uint64_t index) {
    return error_with_context(error, fmt::format("[{}]", index));
  }

  const schema_registry& registry_;
  const name_table& names_;
  byte_reader reader_;
  const std::vector<asset_reference>* asset_table_;
  std::vector<resolved_type> types_;  // by name id
  std::string_view root_name_;
  resolved_type root_type_;
  std::uint64_t values_left_;
};

}  // namespace

save_error wire_tag_error(std::uint64_t tag) {
  return make_error(error_code::unknown_wire_variant_tag, fmt::format("tag {}", tag));
}

save_result<decoded_root> decode_root(const schema_registry& registry, std::string_view type_name, byte_view bytes,
                                      const std::vector<asset_reference>* asset_table) {
  decoder state(registry, bytes, asset_table);
  auto value = state.decode_root_value(type_name);
  if (!value) return pass(value);
  return decoded_root{std::move(*value), state.position()};
}

save_result<schema_value> decode_value(const schema_registry& registry, std::string_view type_name, byte_view bytes,
                                       const std::vector<asset_reference>* asset_table) {
  auto root = decode_root(registry, type_name, bytes, asset_table);
  if (!root) return pass(root);
  return std::move(root->value);
}

}  // namespace kovel
