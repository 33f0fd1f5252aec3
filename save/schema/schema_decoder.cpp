#include "save/schema/schema_decoder.hpp"

#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>
#include <type_traits>

#include <fmt/format.h>

#include "save/containers/byte_reader.hpp"
#include "save/containers/huge_pages.hpp"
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

// The packed type of an integer built-in (the two lists name the eight integers in one order); none for
// every other built-in.
static_assert(static_cast<int>(builtin_type::i64) - static_cast<int>(builtin_type::u8) ==
              static_cast<int>(flat_elem_type::i64) - static_cast<int>(flat_elem_type::u8));
flat_elem_type integer_cell_type(builtin_type builtin) {
  if (builtin < builtin_type::u8 || builtin > builtin_type::i64) return flat_elem_type::none;
  return static_cast<flat_elem_type>(static_cast<int>(builtin) - static_cast<int>(builtin_type::u8) +
                                     static_cast<int>(flat_elem_type::u8));
}

// How one requested member of the root struct is gathered (column_request).
struct gather_plan {
  enum class shape : std::uint8_t { integers, structs, holder };
  shape form = shape::integers;
  std::size_t request = 0;
  std::uint64_t position = 0;      // of the member in the root struct
  std::uint64_t struct_type = 0;   // structs: the type of each element; holder: the member's own type
  flat_elem_type cells = flat_elem_type::none;  // integers, holder: the type of the array's elements
  std::uint64_t inner = 0;         // holder: the position of the array in the member's struct
  // structs: per member of the element struct, the type of its column (none when it is decoded as a value)
  // and the column's place among the leaves.
  std::vector<flat_elem_type> member_cells;
  std::vector<std::size_t> member_column;
  std::uint64_t decoded_members = 0;  // structs: members of each element decoded as values
  std::size_t column_count() const { return form == shape::structs ? member_cells.size() - decoded_members : 1; }
};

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

  save_result<gathered_root> decode_gathering_root(std::string_view type_name,
                                                   std::span<const column_request> requests) {
    gathered_root root;
    root.columns.resize(requests.size());
    const auto type_id = names_.find_name_id(type_name);
    const type_rule* rule = type_id ? &rule_of(*type_id) : nullptr;
    if (!rule || rule->how != type_rule::form::structure) {
      auto plain = decode_root_value(type_name);
      if (!plain) return std::unexpected(std::move(plain.error()));
      root.value = std::move(plain->value);
      return root;
    }
    const struct_def& definition = registry_.structs()[rule->position].value;
    std::vector<gather_plan> plans;
    for (std::size_t i = 0; i < requests.size(); ++i) {
      if (auto plan = plan_of(definition, requests[i], plans)) {
        plan->request = i;
        plans.push_back(std::move(*plan));
      }
    }
    if (!decode_root_struct(*type_id, definition, plans, root)) return std::unexpected(std::move(error_));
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
  bool read_integer_cell(T& cell) {
    if (reader_.position < reader_.size) {
      const std::uint8_t byte = reader_.data[reader_.position];
      if (byte < 0x80 || (std::is_signed_v<T> && byte >= 0xe0)) {
        ++reader_.position;
        cell = static_cast<T>(static_cast<std::int8_t>(byte));
        return true;
      }
    }
    auto value = [this] {
      if constexpr (std::is_signed_v<T>)
        return msgpack_read_int(reader_);
      else
        return msgpack_read_uint(reader_);
    }();
    if (!value) return failed(std::move(value.error()));
    cell = static_cast<T>(*value);
    return true;
  }

  template <typename T>
  bool read_integer(schema_value& out) {
    T cell{};
    if (!read_integer_cell(cell)) return false;
    set_payload<T>(out, cell);
    return true;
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
    reserve_on_huge_pages(elements, count);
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
    reserve_on_huge_pages(pairs, count);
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

  // ---- gathering columns ----

  // The integer type a value member of type `type` is decoded as, or none.
  flat_elem_type integer_member(const type_ref& type) const {
    if (type.kind != property_kind::value) return flat_elem_type::none;
    const type_rule& rule = registry_.rule_of(type.type);
    return rule.how == type_rule::form::builtin ? integer_cell_type(rule.builtin) : flat_elem_type::none;
  }

  const struct_def* struct_of(std::uint64_t type_id) const {
    const type_rule& rule = registry_.rule_of(type_id);
    return rule.how == type_rule::form::structure ? &registry_.structs()[rule.position].value : nullptr;
  }

  // The plan of one request, or none when the member is missing, already planned or of another shape.
  std::optional<gather_plan> plan_of(const struct_def& root, const column_request& request,
                                     const std::vector<gather_plan>& planned) const {
    const auto id = names_.find_name_id(request.member);
    const std::int64_t position = id ? root.position_of(*id) : -1;
    if (position < 0) return std::nullopt;
    for (const gather_plan& other : planned)
      if (other.position == static_cast<std::uint64_t>(position)) return std::nullopt;
    const type_ref& type = root[static_cast<std::size_t>(position)].value;
    gather_plan plan;
    plan.position = static_cast<std::uint64_t>(position);
    if (!request.inner.empty()) {
      const struct_def* holder = type.kind == property_kind::value ? struct_of(type.type) : nullptr;
      const auto inner_id = names_.find_name_id(request.inner);
      const std::int64_t inner = holder && inner_id ? holder->position_of(*inner_id) : -1;
      if (inner < 0 || !request.leaves.empty()) return std::nullopt;
      const type_ref& array = (*holder)[static_cast<std::size_t>(inner)].value;
      if (array.kind != property_kind::array) return std::nullopt;
      plan.form = gather_plan::shape::holder;
      plan.struct_type = type.type;
      plan.inner = static_cast<std::uint64_t>(inner);
      plan.cells = integer_member(type_ref{array.type, 0, property_kind::value});
      return plan.cells == flat_elem_type::none ? std::nullopt : std::optional(std::move(plan));
    }
    if (type.kind != property_kind::array) return std::nullopt;
    if (request.leaves.empty()) {
      plan.cells = integer_member(type_ref{type.type, 0, property_kind::value});
      return plan.cells == flat_elem_type::none ? std::nullopt : std::optional(std::move(plan));
    }
    const struct_def* element = struct_of(type.type);
    if (!element) return std::nullopt;
    plan.form = gather_plan::shape::structs;
    plan.struct_type = type.type;
    plan.member_cells.assign(element->size(), flat_elem_type::none);
    plan.member_column.assign(element->size(), 0);
    for (std::size_t leaf = 0; leaf < request.leaves.size(); ++leaf) {
      const auto leaf_id = names_.find_name_id(request.leaves[leaf]);
      const std::int64_t at = leaf_id ? element->position_of(*leaf_id) : -1;
      if (at < 0) return std::nullopt;
      const auto member = static_cast<std::size_t>(at);
      const flat_elem_type cells = integer_member((*element)[member].value);
      if (cells == flat_elem_type::none || plan.member_cells[member] != flat_elem_type::none) return std::nullopt;
      plan.member_cells[member] = cells;
      plan.member_column[member] = leaf;
    }
    plan.decoded_members = element->size() - request.leaves.size();
    return plan;
  }

  // decode_struct of the root, gathering the planned members into `root.columns` and leaving them nil.
  bool decode_root_struct(std::uint64_t type_id, const struct_def& definition,
                          const std::vector<gather_plan>& plans, gathered_root& root) {
    if (!charge(definition.size(), sizeof(member_value))) return false;
    set_payload<struct_value>(root.value, struct_value{type_id, {}});
    std::vector<member_value>& members = std::get_if<struct_value>(&root.value.payload)->members;
    members.resize(definition.size());
    for (std::size_t i = 0; i < definition.size(); ++i) {
      const struct_member& member = definition[i];
      members[i].name_id = member.key;
      const gather_plan* plan = nullptr;
      for (const gather_plan& candidate : plans)
        if (candidate.position == i) plan = &candidate;
      bool decoded = false;
      if (plan) {
        std::vector<integer_cells> columns(plan->column_count());
        decoded = gather_member(*plan, columns);
        if (decoded) root.columns[plan->request] = std::move(columns);
      } else {
        decoded = decode_member(member.value, 0, members[i].value);
      }
      if (!decoded) return add_member_context(type_id, member.key);
    }
    return true;
  }

  bool gather_member(const gather_plan& plan, std::vector<integer_cells>& columns) {
    switch (plan.form) {
      case gather_plan::shape::integers: return gather_integers(plan.cells, columns[0]);
      case gather_plan::shape::structs: return gather_structs(plan, columns);
      default: return gather_holder(plan, columns[0]);
    }
  }

  // The msgpack bytes read into columns since `start` are work, as packed bytes are; `dropped` of them were
  // read by members decoded and dropped, which their decode charged as decode_value does.
  bool charge_read_since(std::uint64_t start, std::uint64_t dropped = 0) {
    return budget_.take_packed(reader_.position - start - dropped) || failed(budget_.exceeded());
  }

  // An array's header, its count checked against the bytes left, and `cell_bytes` for each element taken.
  bool gathered_array_header(std::uint64_t cell_bytes, std::uint32_t& count) {
    if (!take(msgpack_read_array_header(reader_), count)) return false;
    if (auto checked = check_entry_count(reader_, count, "array"); !checked)
      return failed(std::move(checked.error()));
    return charge(count, cell_bytes);
  }

  // decode_array of integers of type `type`, each cell at its own width.
  bool gather_integers(flat_elem_type type, integer_cells& out) {
    const std::uint64_t start = reader_.position;
    const std::uint64_t width = flat_elem_size(type);
    std::uint32_t count = 0;
    if (!gathered_array_header(width, count)) return false;
    std::vector<std::uint8_t> bytes(count * width);
    const bool read = with_integer_type(type, [&]<typename T>(T) {
      for (std::uint32_t i = 0; i < count; ++i) {
        T cell{};
        if (!read_integer_cell(cell)) return add_index_context(i);
        std::memcpy(bytes.data() + i * sizeof(T), &cell, sizeof(T));
      }
      return true;
    });
    if (!read || !charge_read_since(start)) return false;
    out = gathered_integer_cells(std::move(bytes), type);
    return true;
  }

  bool read_cell(flat_elem_type type, std::uint8_t* at) {
    return with_integer_type(type, [&]<typename T>(T) {
      T cell{};
      if (!read_integer_cell(cell)) return false;
      std::memcpy(at, &cell, sizeof(T));
      return true;
    });
  }

  // decode_array of structs, each leaf member into its column and every other member decoded and dropped;
  // the values those would have kept are charged as work, and what their decode charges is all they cost.
  bool gather_structs(const gather_plan& plan, std::vector<integer_cells>& columns) {
    const struct_def& element = *struct_of(plan.struct_type);
    const std::uint64_t start = reader_.position;
    std::uint64_t row_bytes = 0;
    for (const flat_elem_type cells : plan.member_cells) row_bytes += flat_elem_size(cells);
    std::uint32_t count = 0;
    if (!gathered_array_header(row_bytes, count)) return false;
    std::vector<std::vector<std::uint8_t>> bytes(columns.size());
    for (std::size_t j = 0; j < element.size(); ++j) {
      if (plan.member_cells[j] != flat_elem_type::none)
        bytes[plan.member_column[j]].resize(count * flat_elem_size(plan.member_cells[j]));
    }
    const std::uint64_t dropped_work = plan.decoded_members * sizeof(member_value);
    std::uint64_t dropped_bytes = 0;
    for (std::uint32_t i = 0; i < count; ++i) {
      if (dropped_work != 0 && !budget_.take_packed(dropped_work)) {
        failed(budget_.exceeded());
        return add_index_context(i);
      }
      for (std::size_t j = 0; j < element.size(); ++j) {
        const flat_elem_type cells = plan.member_cells[j];
        bool decoded = false;
        if (cells != flat_elem_type::none) {
          decoded = read_cell(cells, bytes[plan.member_column[j]].data() + i * flat_elem_size(cells));
        } else {
          const std::uint64_t before = reader_.position;
          schema_value dropped;
          decoded = decode_member(element[j].value, 2, dropped);
          dropped_bytes += reader_.position - before;
        }
        if (!decoded) {
          add_member_context(plan.struct_type, element[j].key);
          return add_index_context(i);
        }
      }
    }
    if (!charge_read_since(start, dropped_bytes)) return false;
    for (std::size_t j = 0; j < element.size(); ++j) {
      if (plan.member_cells[j] != flat_elem_type::none) {
        const std::size_t column = plan.member_column[j];
        columns[column] = gathered_integer_cells(std::move(bytes[column]), plan.member_cells[j]);
      }
    }
    return true;
  }

  // decode_struct of the member's struct: its array of integers gathered, every other member decoded and
  // dropped.
  bool gather_holder(const gather_plan& plan, integer_cells& out) {
    const struct_def& holder = *struct_of(plan.struct_type);
    if (!charge(holder.size(), sizeof(member_value))) return false;
    for (std::size_t j = 0; j < holder.size(); ++j) {
      bool decoded = false;
      if (j == plan.inner) {
        decoded = gather_integers(plan.cells, out);
      } else {
        schema_value dropped;
        decoded = decode_member(holder[j].value, 1, dropped);
      }
      if (!decoded) return add_member_context(plan.struct_type, holder[j].key);
    }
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

save_result<gathered_root> decode_gathering(const schema_registry& registry, std::string_view type_name,
                                            byte_view bytes, decode_budget& budget,
                                            std::span<const column_request> requests) {
  return decoder(registry, bytes, nullptr, budget).decode_gathering_root(type_name, requests);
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
