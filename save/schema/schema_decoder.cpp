#include "save/schema/schema_decoder.hpp"

#include <algorithm>
#include <limits>
#include <memory>
#include <type_traits>

#include <fmt/format.h>

#include "save/containers/byte_reader.hpp"
#include "save/containers/saturating.hpp"
#include "save/schema/flat_arrays.hpp"
#include "save/schema/msgpack_reader.hpp"

namespace kovel {

namespace {

// Stands for a root type name that the registry's name table does not hold (only a built-in can decode).
constexpr std::uint64_t unnamed_root = std::numeric_limits<std::uint64_t>::max();
// A packed layout node, and the field of the value's layout made from it.
constexpr std::uint64_t flat_node_cost = sizeof(flat_node) + sizeof(flat_field);

// Gives a fresh (nil) value its payload. Every value a step writes into was just default-constructed, and a
// nil payload has nothing to destroy, so the payload is built in place without a visit of the old one.
template <typename T, typename... Args>
void set_payload(schema_value& fresh, Args&&... args) {
  std::construct_at(&fresh.payload, std::in_place_type<T>, std::forward<Args>(args)...);
}

// One decode. Steps write their value into a fresh `out` and return true, or keep the first error and
// return false; contexts are added to that error on the way out. No result objects are built or moved on
// the success path.
class decoder {
 public:
  decoder(const schema_registry& registry, byte_view bytes, const std::vector<asset_reference>* asset_table,
          decode_budget& budget)
      : registry_(registry),
        names_(registry.names()),
        reader_(bytes),
        asset_table_(asset_table),
        budget_(budget) {}

  save_result<decoded_root> decode_root_value(std::string_view type_name) {
    decoded_root root;
    std::uint64_t type_id = unnamed_root;
    if (const auto id = names_.find_name_id(type_name)) {
      type_id = *id;
    } else {
      root_name_ = type_name;
      const builtin_type builtin = builtin_type_of(type_name);
      if (builtin != builtin_type::none) root_rule_ = {type_rule::form::builtin, builtin, 0};
    }
    if (!decode_node(type_id, 0, root.value)) return std::unexpected(std::move(error_));
    root.consumed = reader_.position;
    return root;
  }

 private:
  std::string_view name_of(std::uint64_t type_id) const {
    return type_id == unnamed_root ? root_name_ : names_.name_of_id(type_id);
  }

  // The registry keeps every name's rule, so a decode builds no table of its own: its cost follows the
  // values it decodes, however many names the schema holds.
  const type_rule& rule_of(std::uint64_t type_id) const {
    return type_id == unnamed_root ? root_rule_ : registry_.rule_of(type_id);
  }

  // Every container's room counts against the budget before it is taken: struct members, array elements,
  // map pairs, boxed payloads, packed layouts, and the bytes of text and packed arrays. Every value but the
  // root lives in one of them, so the budget bounds the time of a decode as well as its memory.
  bool charge(std::uint64_t count, std::uint64_t size) {
    return budget_.take(count, size) || failed(budget_.exceeded());
  }

  bool decode_node(std::uint64_t type_id, std::int32_t depth, schema_value& out) {
    if (depth > max_schema_depth) return too_deep(type_id);
    const type_rule& type = rule_of(type_id);
    switch (type.how) {
      case type_rule::form::builtin: return decode_builtin(type.builtin, type_id, out);
      case type_rule::form::variant:
        return decode_variant(type_id, registry_.variants()[type.position].value, depth, out);
      case type_rule::form::structure:
        return decode_struct(type_id, registry_.structs()[type.position].value, depth, out);
      case type_rule::form::enumeration:
        return decode_enum(type_id, registry_.enums()[type.position].value, out);
      default: return failed(make_error(error_code::unknown_schema_type, std::string(name_of(type_id))));
    }
  }

  // A reader's result, or its error kept.
  template <typename T>
  bool take(save_result<T>&& result, T& value) {
    if (!result) return failed(std::move(result.error()));
    value = std::move(*result);
    return true;
  }

  template <typename T, typename Read>
  bool read_as(Read read, schema_value& out) {
    auto value = read(reader_);
    if (!value) return failed(std::move(value.error()));
    set_payload<T>(out, static_cast<T>(std::move(*value)));
    return true;
  }

  // Most integers of a save are fixints: one byte holding the value. They skip the full reader.
  template <typename T>
  bool read_integer(schema_value& out) {
    if (reader_.position < reader_.size) {
      const std::uint8_t byte = reader_.data[reader_.position];
      if (byte < 0x80 || (std::is_signed_v<T> && byte >= 0xe0)) {
        ++reader_.position;
        set_payload<T>(out, static_cast<T>(static_cast<std::int8_t>(byte)));
        return true;
      }
    }
    if constexpr (std::is_signed_v<T>)
      return read_as<T>(msgpack_read_int, out);
    else
      return read_as<T>(msgpack_read_uint, out);
  }

  bool decode_builtin(builtin_type builtin, std::uint64_t type_id, schema_value& out) {
    switch (builtin) {
      case builtin_type::boolean: return read_as<bool>(msgpack_read_bool, out);
      case builtin_type::str: return decode_text(out);
      case builtin_type::f32: return read_as<float>(msgpack_read_f32, out);
      case builtin_type::f64: return read_as<double>(msgpack_read_f64, out);
      case builtin_type::u8: return read_integer<std::uint8_t>(out);
      case builtin_type::u16: return read_integer<std::uint16_t>(out);
      case builtin_type::u32: return read_integer<std::uint32_t>(out);
      case builtin_type::u64: return read_integer<std::uint64_t>(out);
      case builtin_type::i8: return read_integer<std::int8_t>(out);
      case builtin_type::i16: return read_integer<std::int16_t>(out);
      case builtin_type::i32: return read_integer<std::int32_t>(out);
      case builtin_type::i64: return read_integer<std::int64_t>(out);
      case builtin_type::asset: return decode_asset(type_id, out);
      case builtin_type::wire_variant: return decode_wire_variant(false, out);
      default: return decode_wire_variant(true, out);
    }
  }

  // A text's bytes are charged before they are copied; a length beyond the input fails as a short input.
  bool decode_text(schema_value& out) {
    std::uint32_t length = 0;
    if (!take(msgpack_read_str_header(reader_), length)) return false;
    if (length <= reader_.size - reader_.position && !charge(length, 1)) return false;
    std::string text;
    if (!take(reader_.read_string(length), text)) return false;
    set_payload<std::string>(out, std::move(text));
    return true;
  }

  bool decode_asset(std::uint64_t type_id, schema_value& out) {
    std::int64_t index = 0;
    if (!take(msgpack_read_int(reader_), index)) return false;
    asset_ref reference;
    if (index >= 0) {
      const auto n = static_cast<std::uint64_t>(index);
      if (asset_table_ && n >= asset_table_->size()) {
        return failed(
            make_error(error_code::unknown_asset_reference, fmt::format("{} index {}", name_of(type_id), n)));
      }
      reference.index = n;
    }
    set_payload<asset_ref>(out, reference);
    return true;
  }

  bool decode_wire_variant(bool prim_math, schema_value& out) {
    std::uint64_t tag = 0;
    if (!take(msgpack_read_uint(reader_), tag)) return false;
    if (tag > 4 || (prim_math && tag > 1)) return failed(wire_tag_error(tag));
    if (!charge(1, sizeof(wire_variant))) return false;
    wire_variant result;
    result.tag = static_cast<std::uint8_t>(tag);
    std::int64_t integer = 0;
    switch (tag) {
      case 0:
        if (!take(msgpack_read_f64(reader_), result.number)) return false;
        break;
      case 1:
        if (!take(msgpack_read_int(reader_), result.integer)) return false;
        break;
      case 2:
        if (!take(msgpack_read_bool(reader_), result.boolean)) return false;
        break;
      case 3:
        if (!take(msgpack_read_int(reader_), integer)) return false;
        if (integer >= 0) result.optional_integer = integer;
        break;
      default: break;  // tag 4 carries nothing
    }
    set_payload<value_box<wire_variant>>(out, result);
    return true;
  }

  bool decode_variant(std::uint64_t type_id, const variant_def& definition, std::int32_t depth,
                      schema_value& out) {
    std::uint64_t tag = 0;
    if (!take(msgpack_read_uint(reader_), tag)) return false;
    if (tag >= definition.size()) {
      return failed(
          make_error(error_code::unknown_wire_variant_tag, fmt::format("{} tag {}", name_of(type_id), tag)));
    }
    return decode_node(definition[tag], depth + 1, out);
  }

  bool decode_enum(std::uint64_t type_id, const enum_def& definition, schema_value& out) {
    std::uint64_t index = 0;
    if (!take(msgpack_read_uint(reader_), index)) return false;
    if (index >= definition.size()) {
      return failed(make_error(error_code::enum_index_out_of_bounds,
                               fmt::format("{} index {}", name_of(type_id), index)));
    }
    set_payload<enum_value>(out, enum_value{type_id, index});
    return true;
  }

  bool decode_struct(std::uint64_t type_id, const struct_def& definition, std::int32_t depth,
                     schema_value& out) {
    if (!charge(definition.size(), sizeof(member_value))) return false;
    set_payload<struct_value>(out, struct_value{type_id, {}});
    std::vector<member_value>& members = std::get_if<struct_value>(&out.payload)->members;
    members.resize(definition.size());
    for (std::size_t i = 0; i < definition.size(); ++i) {
      const struct_member& member = definition[i];
      members[i].name_id = member.key;
      if (!decode_member(member.value, depth, members[i].value))
        return add_member_context(type_id, member.key);
    }
    return true;
  }

  bool decode_member(const type_ref& type, std::int32_t depth, schema_value& out) {
    switch (type.kind) {
      case property_kind::value: return decode_node(type.type, depth + 1, out);
      case property_kind::array: return decode_array(type.type, depth, out);
      case property_kind::flat_array: return decode_flat(type.type, depth, out);
      default: return decode_map(type.type, type.value_type, depth, out);
    }
  }

  bool decode_array(std::uint64_t element_type, std::int32_t depth, schema_value& out) {
    std::uint32_t count = 0;
    if (!take(msgpack_read_array_header(reader_), count)) return false;
    if (auto checked = check_entry_count(reader_, count, "array"); !checked)
      return failed(std::move(checked.error()));
    if (!charge(count, sizeof(schema_value))) return false;
    set_payload<std::vector<schema_value>>(out);
    auto& elements = *std::get_if<std::vector<schema_value>>(&out.payload);
    elements.resize(count);
    for (std::uint32_t i = 0; i < count; ++i) {
      if (!decode_node(element_type, depth + 2, elements[i])) return add_index_context(i);
    }
    return true;
  }

  bool decode_map(std::uint64_t key_type, std::uint64_t value_type, std::int32_t depth, schema_value& out) {
    std::uint64_t count = 0;
    if (!take(msgpack_read_uint(reader_), count)) return false;
    if (auto checked = check_entry_count(reader_, count, "map"); !checked)
      return failed(std::move(checked.error()));
    if (!charge(count, sizeof(map_pair))) return false;
    set_payload<std::vector<map_pair>>(out);
    auto& pairs = *std::get_if<std::vector<map_pair>>(&out.payload);
    pairs.resize(count);
    for (map_pair& pair : pairs) {
      if (!decode_node(key_type, depth + 2, pair.key) || !decode_node(value_type, depth + 2, pair.value))
        return false;
    }
    return true;
  }

  bool decode_flat(std::uint64_t element_type, std::int32_t depth, schema_value& out) {
    std::uint32_t length = 0;
    byte_view payload;
    if (!take(msgpack_read_bin_header(reader_), length) || !take(reader_.take(length), payload)) return false;
    const std::string_view name = names_.name_of_id(element_type);
    const std::uint64_t size = flat_size(registry_, name);
    if (size == 0) return failed(make_error(error_code::invalid_flat_array_type, std::string(name)));
    if (length % size != 0) {
      return failed(make_error(error_code::invalid_flat_array_data_size,
                               fmt::format("{}: {} bytes is not a multiple of {}", name, length, size)));
    }
    // The packed bytes are copied as they are: work, but not values.
    if (!charge(1, sizeof(flat_struct_array))) return false;
    if (!budget_.take_packed(length)) return failed(budget_.exceeded());
    // The layout's nodes come out of the same budget.
    const std::uint64_t nodes_allowed = budget_.left() / flat_node_cost;
    std::uint64_t nodes_left = nodes_allowed;
    auto tree = build_flat_tree_within(registry_, name, depth + 2, nodes_left);
    // A layout that used up the nodes the budget allowed is a limit reached, not damage.
    if (!tree && nodes_left == 0) return failed(budget_.exceeded());
    flat_node root;
    if (!take(std::move(tree), root)) return false;
    if (!budget_.take(nodes_allowed - nodes_left, flat_node_cost)) return failed(budget_.exceeded());
    new (&out)
        schema_value(flat_value_from_payload(root, payload, size));  // `out` is nil: nothing to destroy
    return true;
  }

  [[gnu::cold, gnu::noinline]] bool failed(save_error error) {
    error_ = std::move(error);
    return false;
  }

  [[gnu::cold, gnu::noinline]] bool too_deep(std::uint64_t type_id) {
    return failed(
        make_error(error_code::out_of_range, fmt::format("schema nesting too deep at {}", name_of(type_id))));
  }

  [[gnu::cold, gnu::noinline]] bool add_member_context(std::uint64_t type_id, std::uint64_t member_id) {
    error_ = error_with_context(error_, fmt::format("{}.{}", name_of(type_id), names_.name_of_id(member_id)));
    return false;
  }

  [[gnu::cold, gnu::noinline]] bool add_index_context(std::uint64_t index) {
    error_ = error_with_context(error_, fmt::format("[{}]", index));
    return false;
  }

  const schema_registry& registry_;
  const name_table& names_;
  byte_reader reader_;
  const std::vector<asset_reference>* asset_table_;
  std::string_view root_name_;
  type_rule root_rule_;
  decode_budget& budget_;
  save_error error_;
};

}  // namespace

save_error wire_tag_error(std::uint64_t tag) {
  return make_error(error_code::unknown_wire_variant_tag, fmt::format("tag {}", tag));
}

decode_budget::decode_budget(std::uint64_t plain_size)
    : plain_size_(plain_size),
      limit_(std::min(
          saturating_sum(saturating_product(plain_size, document_values_per_byte), document_values_allowance),
          document_values_ceiling)),
      left_(limit_),
      meter_(work_meter::current()),
      credit_(meter_ ? 0 : std::numeric_limits<std::uint64_t>::max()) {}

decode_budget::~decode_budget() {
  if (meter_) meter_->give_back(credit_);
}

bool decode_budget::work(std::uint64_t units) {
  if (units <= credit_) {
    credit_ -= units;
    return true;
  }
  const std::uint64_t needed = units - credit_;
  const std::uint64_t drawn = meter_->take(std::max(needed, work_credit_step), needed);
  if (drawn == 0) return false;
  credit_ += drawn - units;
  return true;
}

bool decode_budget::take(std::uint64_t count, std::uint64_t size) {
  if (size != 0 && count > left_ / size) return false;
  if (!work(count * size)) return false;
  left_ -= count * size;
  return true;
}

bool decode_budget::take_packed(std::uint64_t bytes) { return work(bytes); }

save_error decode_budget::exceeded() const {
  if (meter_ && meter_->spent()) return meter_->refusal();
  return make_error(
      error_code::too_large_to_load,
      fmt::format("a document of {} bytes needs more than {} bytes of values", plain_size_, limit_));
}

save_result<decoded_root> decode_root(const schema_registry& registry, std::string_view type_name,
                                      byte_view bytes, decode_budget& budget,
                                      const std::vector<asset_reference>* asset_table) {
  return decoder(registry, bytes, asset_table, budget).decode_root_value(type_name);
}

save_result<schema_value> decode_value(const schema_registry& registry, std::string_view type_name,
                                       byte_view bytes, decode_budget& budget,
                                       const std::vector<asset_reference>* asset_table) {
  auto root = decode_root(registry, type_name, bytes, budget, asset_table);
  if (!root) return std::unexpected(std::move(root.error()));
  return std::move(root->value);
}

save_result<decoded_root> decode_root(const schema_registry& registry, std::string_view type_name,
                                      byte_view bytes, const std::vector<asset_reference>* asset_table) {
  decode_budget budget(bytes.size());
  return decode_root(registry, type_name, bytes, budget, asset_table);
}

save_result<schema_value> decode_value(const schema_registry& registry, std::string_view type_name,
                                       byte_view bytes, const std::vector<asset_reference>* asset_table) {
  decode_budget budget(bytes.size());
  return decode_value(registry, type_name, bytes, budget, asset_table);
}

}  // namespace kovel
