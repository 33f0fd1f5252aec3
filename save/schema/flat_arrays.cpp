/*
 * Packs struct types made only of fixed-width primitive members into flat byte records and reads
 * values back from them. flat_size sums member widths through flat_sizer, giving 0 for anything
 * that cannot pack. build_flat_tree turns a type name into a flat_node tree bounded in depth and
 * node count; layout_flat_tree then gives each primitive leaf its byte offset in depth-first
 * member order, and flat_layout_matches checks a stored layout against the registry's current
 * definition. Reads find an element at index*size+offset with overflow and bounds checks, decode
 * little-endian bytes and convert between integer and float kinds, giving zero when the bytes do
 * not hold the element.
 */
#include "save/schema/flat_arrays.hpp"

#include <bit>
#include <cstring>
#include <limits>
#include <unordered_map>

#include <fmt/format.h>

#include "save/containers/keyed_hash.hpp"

namespace kovel {

namespace {

// The deepest nesting build_node accepts, counted from the depth the caller starts at, one per
// struct level.
constexpr std::int32_t max_depth = 128;

// ---- sizes ----------------------------------------------------------------------------------------------

// One flat_size call: each struct is sized once (a doubling DAG costs one visit per type), a type met again
// while being sized contains itself, and a chain deeper than any packable layout stops the recursion before
// the stack does. Every such type, and any sum beyond 64 bits, is unpackable.
class flat_sizer {
 public:
  explicit flat_sizer(const schema_registry& registry) : registry_(registry) {}

  // Primitives answer at once; an id outside the name table cannot name a struct and returns the
  // primitive size, which is then 0.
  std::uint64_t size_of(std::uint64_t type_id, std::int32_t depth) {
    const std::uint64_t primitive = flat_elem_size(flat_type_of(registry_.names().name_of_id(type_id)));
    if (primitive != 0 || type_id >= registry_.names().size()) return primitive;
    if (const auto found = memo_.find(type_id); found != memo_.end())
      return found->second == visiting ? 0 : found->second;
    if (depth > recursion_limit) return 0;  // not remembered: a shallower visit may yet see the same
    memo_[type_id] = visiting;
    const std::uint64_t size = struct_size(type_id, depth);
    // A size of 0 is remembered as well, so a type that cannot pack is not examined again in this
    // call.
    memo_[type_id] = size;
    return size;
  }

 private:
  static constexpr std::uint64_t visiting = std::numeric_limits<std::uint64_t>::max();
  // Far above the layout depth limit, so that a deep chain still reaches build_flat_tree's own out_of_range.
  static constexpr std::int32_t recursion_limit = 1024;

  // A member that is not a plain value, a member of size 0, or a sum past 2^64 makes the whole
  // struct 0. Example: members of widths 4 and 8 plus a nested struct of two 2-byte members sum to
  // 16.
  std::uint64_t struct_size(std::uint64_t type_id, std::int32_t depth) {
    const struct_def* definition = registry_.find_struct_by_id(type_id);
    if (!definition) return 0;
    std::uint64_t sum = 0;
    for (const struct_member& member : *definition) {
      if (member.value.kind != property_kind::value) return 0;
      const std::uint64_t size = size_of(member.value.element_type(), depth + 1);
      if (size == 0 || __builtin_add_overflow(sum, size, &sum)) return 0;
    }
    return sum;
  }

  const schema_registry& registry_;
  // Only the structs this layout visits: a packed member costs what its layout holds, however many names
  // the schema has.
  std::unordered_map<std::uint64_t, std::uint64_t, keyed_hash> memo_;
};

// ---- trees ----------------------------------------------------------------------------------------------

[[gnu::cold, gnu::noinline]] std::unexpected<save_error> too_many_nodes(std::uint64_t limit) {
  return fail(error_code::invalid_msgpack_length, fmt::format("packed layout exceeds {} nodes", limit));
}

// Each node, primitive or struct, costs one from nodes_left, which the whole recursion shares by
// reference; limit is only quoted in the error.
save_result<flat_node> build_node(const schema_registry& registry, std::string_view name, std::int32_t depth,
                                  std::uint64_t limit, std::uint64_t& nodes_left) {
  // Depth is checked before the node budget, so an over-deep chain reports out_of_range even when
  // nodes also run out.
  if (depth > max_depth) return fail(error_code::out_of_range, "flat nesting too deep");
  if (nodes_left == 0) return too_many_nodes(limit);
  --nodes_left;
  flat_node node;
  node.elem = flat_type_of(name);
  // A primitive name ends the branch as a leaf with no children and no name-id lookup.
  if (node.elem != flat_elem_type::none) return node;

  const struct_def* definition = registry.find_struct(name);
  if (!definition) return fail(error_code::invalid_flat_array_type, std::string(name));
  const name_table& names = registry.names();
  node.type_id = names.find_name_id(name).value_or(0);
  node.member_ids.reserve(definition->size());
  node.children.reserve(definition->size());
  for (const struct_member& member : *definition) {
    // Arrays, maps and other non-value members cannot pack; the error names them as type.member.
    if (member.value.kind != property_kind::value) {
      return fail(error_code::invalid_flat_array_type,
                  fmt::format("{}.{}", name, names.name_of_id(member.key)));
    }
    auto child =
        build_node(registry, names.name_of_id(member.value.element_type()), depth + 1, limit, nodes_left);
    if (!child) return child;
    // member_ids and children stay parallel, entry i of one matching entry i of the other;
    // layout_flat_tree reads them by the same index.
    node.member_ids.push_back(member.key);
    node.children.push_back(std::move(*child));
  }
  return node;
}

// Compares member by member in order: the same count, each member a plain value with the same name
// id and element kind, and for nested structs the same test applied to their children. Offsets are
// not compared.
bool layout_matches(const schema_registry& registry, const struct_def* definition,
                    std::span<const flat_field> layout) {
  // A null definition, meaning the name is not a struct in this registry, never matches.
  if (!definition || definition->size() != layout.size()) return false;
  const name_table& names = registry.names();
  for (std::size_t i = 0; i < layout.size(); ++i) {
    const struct_member& member = (*definition)[i];
    const flat_field& field = layout[i];
    if (member.value.kind != property_kind::value || field.name_id != member.key) return false;
    const std::uint64_t type_id = member.value.element_type();
    // A layout leaf where the registry now has a struct, or a struct where it now has a primitive,
    // gives differing kinds here and fails.
    if (field.elem != flat_type_of(names.name_of_id(type_id))) return false;
    if (field.elem == flat_elem_type::none &&
        !layout_matches(registry, registry.find_struct_by_id(type_id), field.children)) {
      return false;
    }
  }
  return true;
}

// ---- reads ----------------------------------------------------------------------------------------------

template <typename T>
T load_little(const std::uint8_t* at) {
  T value;
  // memcpy reads unaligned bytes without undefined behaviour; on a big-endian host multi-byte
  // values are swapped through an unsigned integer of the same width, which also serves float and
  // double.
  std::memcpy(&value, at, sizeof(T));
  if constexpr (std::endian::native == std::endian::big && sizeof(T) > 1) {
    using bits_t = std::conditional_t<sizeof(T) == 2, std::uint16_t,
                                      std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint64_t>>;
    value = std::bit_cast<T>(std::byteswap(std::bit_cast<bits_t>(value)));
  }
  return value;
}

// The element's first byte, or null when it does not lie wholly inside the bytes.
const std::uint8_t* locate(byte_view bytes, std::uint64_t size, std::uint64_t offset, flat_elem_type type,
                           std::uint64_t index) {
  const std::uint64_t width = flat_elem_size(type);
  std::uint64_t position;
  // Element index starts at index*size+offset: size 12, offset 4 and index 3 start at byte 40 and,
  // for width 4, need at least 44 bytes. Width 0, a product or sum past 2^64, or any byte outside
  // the view gives null.
  if (width == 0 || __builtin_mul_overflow(index, size, &position) ||
      __builtin_add_overflow(position, offset, &position) || position > bytes.size() ||
      bytes.size() - position < width) {
    return nullptr;
  }
  return bytes.data() + position;
}

// Floats become integers by truncation toward zero; NaN gives 0 and values beyond the range its nearest end.
std::int64_t float_to_i64(double value) {
  // Only NaN compares unequal to itself.
  if (value != value) return 0;
  // 2^63 is the first double above the int64 range, so it and larger values saturate; -2^63 itself
  // fits, hence the strict test below.
  if (value >= 0x1p63) return std::numeric_limits<std::int64_t>::max();
  if (value < -0x1p63) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(value);
}

// Negative floats wrap as negative integers do when taken as unsigned.
std::uint64_t float_to_u64(double value) {
  if (value != value) return 0;
  // At or above 2^64 saturates; a negative such as -1.5 truncates to -1, which becomes 2^64-1.
  if (value >= 0x1p64) return std::numeric_limits<std::uint64_t>::max();
  if (value >= 0) return static_cast<std::uint64_t>(value);
  return static_cast<std::uint64_t>(float_to_i64(value));
}

// The primitive at `at` in the result type R, following the conversions of the three flat reads.
template <typename R>
R read_primitive(const std::uint8_t* at, flat_elem_type type) {
  // A plain cast: a u64 read as int64 wraps modulo 2^64, a negative integer read as u64 wraps too,
  // and a large integer read as double rounds to the nearest double.
  auto integer = [](auto v) { return static_cast<R>(v); };
  auto floating = [](double v) -> R {
    if constexpr (std::is_same_v<R, double>)
      return v;
    else if constexpr (std::is_same_v<R, std::int64_t>)
      return float_to_i64(v);
    else
      return float_to_u64(v);
  };
  switch (type) {
    case flat_elem_type::u8: return integer(load_little<std::uint8_t>(at));
    case flat_elem_type::u16: return integer(load_little<std::uint16_t>(at));
    case flat_elem_type::u32: return integer(load_little<std::uint32_t>(at));
    case flat_elem_type::u64: return integer(load_little<std::uint64_t>(at));
    case flat_elem_type::i8: return integer(load_little<std::int8_t>(at));
    case flat_elem_type::i16: return integer(load_little<std::int16_t>(at));
    case flat_elem_type::i32: return integer(load_little<std::int32_t>(at));
    case flat_elem_type::i64: return integer(load_little<std::int64_t>(at));
    // f32 is widened to double first, then converted like f64.
    case flat_elem_type::f32: return floating(load_little<float>(at));
    case flat_elem_type::f64: return floating(load_little<double>(at));
    // none, or any non-primitive kind, reads as zero.
    default: return R{};
  }
}

template <typename R>
R read_flat(byte_view bytes, std::uint64_t size, std::uint64_t offset, flat_elem_type type,
            std::uint64_t index) {
  const std::uint8_t* at = locate(bytes, size, offset, type, index);
  // An element outside the bytes reads as zero of the result type instead of failing.
  return at ? read_primitive<R>(at, type) : R{};
}

// One primitive as a value of its own kind; zero of that kind when `at` is null.
schema_value primitive_value(const std::uint8_t* at, flat_elem_type type) {
  // The dummy argument only picks T, so the schema_value keeps the primitive's own C++ type.
  auto load = [at]<typename T>(T) -> schema_value { return at ? load_little<T>(at) : T{}; };
  switch (type) {
    case flat_elem_type::u8: return load(std::uint8_t{});
    case flat_elem_type::u16: return load(std::uint16_t{});
    case flat_elem_type::u32: return load(std::uint32_t{});
    case flat_elem_type::u64: return load(std::uint64_t{});
    case flat_elem_type::i8: return load(std::int8_t{});
    case flat_elem_type::i16: return load(std::int16_t{});
    case flat_elem_type::i32: return load(std::int32_t{});
    case flat_elem_type::i64: return load(std::int64_t{});
    case flat_elem_type::f32: return load(float{});
    case flat_elem_type::f64: return load(double{});
    default: return {};
  }
}

template <typename T>
flat_array packed_vector(byte_view payload) {
  // Whole elements only: a payload length that is not a multiple of sizeof(T) drops its tail, so
  // 10 bytes read as u32 give 2 elements.
  std::vector<T> elements(payload.size() / sizeof(T));
  if constexpr (std::endian::native == std::endian::little) {
    // Skipped when empty, since an empty vector's data() may be null and memcpy must not receive a
    // null pointer.
    if (!elements.empty()) std::memcpy(elements.data(), payload.data(), elements.size() * sizeof(T));
  } else {
    for (std::size_t i = 0; i < elements.size(); ++i)
      elements[i] = load_little<T>(payload.data() + i * sizeof(T));
  }
  return flat_array{std::move(elements)};
}

}  // namespace

std::string_view flat_type_name_of(const flat_array& array) { return flat_type_name(array.type()); }

// Each call builds a fresh sizer, so the memo is never shared between calls; a name absent from
// the name table gives 0.
std::uint64_t flat_size(const schema_registry& registry, std::string_view type_name) {
  const std::uint64_t primitive = flat_elem_size(flat_type_of(type_name));
  if (primitive != 0) return primitive;
  const auto id = registry.names().find_name_id(type_name);
  return id ? flat_sizer(registry).size_of(*id, 0) : 0;
}

save_result<flat_node> build_flat_tree(const schema_registry& registry, std::string_view type_name,
                                       std::int32_t depth, std::uint64_t node_limit) {
  // A fresh budget of node_limit for this one tree.
  std::uint64_t nodes_left = node_limit;
  return build_node(registry, type_name, depth, node_limit, nodes_left);
}

save_result<flat_node> build_flat_tree_within(const schema_registry& registry, std::string_view type_name,
                                              std::int32_t depth, std::uint64_t& nodes_left) {
  // Draws on a budget shared with earlier builds; the amount left at the start is also what the
  // error quotes as the limit.
  return build_node(registry, type_name, depth, nodes_left, nodes_left);
}

// Depth-first with offset shared by reference, so leaves of nested structs take consecutive
// offsets as if flattened: {a, b:{c, d}} with widths 4, 2, 2 puts a at 0, c at 4, d at 6 and
// leaves offset at 8, the record size.
std::vector<flat_field> layout_flat_tree(const flat_node& node, std::uint64_t& offset) {
  std::vector<flat_field> fields;
  fields.reserve(node.children.size());
  for (std::size_t i = 0; i < node.children.size(); ++i) {
    const flat_node& child = node.children[i];
    // Struct fields keep offset 0; only primitive leaves get a real offset.
    flat_field field{node.member_ids[i], child.type_id, child.elem, 0, {}};
    if (child.elem == flat_elem_type::none) {
      field.children = layout_flat_tree(child, offset);
    } else {
      field.offset = offset;
      offset += flat_elem_size(child.elem);
    }
    fields.push_back(std::move(field));
  }
  return fields;
}

bool flat_layout_matches(const schema_registry& registry, std::string_view type_name,
                         std::span<const flat_field> layout) {
  return layout_matches(registry, registry.find_struct(type_name), layout);
}

// A primitive root becomes a typed vector; a struct root keeps the payload bytes whole, with a
// layout starting at offset 0 and the element_size the caller passes, which is not checked against
// that layout here.
schema_value flat_value_from_payload(const flat_node& root, byte_view payload, std::uint64_t element_size) {
  switch (root.elem) {
    case flat_elem_type::u8: return packed_vector<std::uint8_t>(payload);
    case flat_elem_type::u16: return packed_vector<std::uint16_t>(payload);
    case flat_elem_type::u32: return packed_vector<std::uint32_t>(payload);
    case flat_elem_type::u64: return packed_vector<std::uint64_t>(payload);
    case flat_elem_type::i8: return packed_vector<std::int8_t>(payload);
    case flat_elem_type::i16: return packed_vector<std::int16_t>(payload);
    case flat_elem_type::i32: return packed_vector<std::int32_t>(payload);
    case flat_elem_type::i64: return packed_vector<std::int64_t>(payload);
    case flat_elem_type::f32: return packed_vector<float>(payload);
    case flat_elem_type::f64: return packed_vector<double>(payload);
    default: break;
  }
  std::uint64_t offset = 0;
  return flat_struct_array{root.type_id, layout_flat_tree(root, offset), element_size,
                           std::vector<std::uint8_t>(payload.begin(), payload.end())};
}

double read_flat_f64(byte_view bytes, std::uint64_t size, std::uint64_t offset, flat_elem_type type,
                     std::uint64_t index) {
  return read_flat<double>(bytes, size, offset, type, index);
}

std::int64_t read_flat_i64(byte_view bytes, std::uint64_t size, std::uint64_t offset, flat_elem_type type,
                           std::uint64_t index) {
  return read_flat<std::int64_t>(bytes, size, offset, type, index);
}

std::uint64_t read_flat_u64(byte_view bytes, std::uint64_t size, std::uint64_t offset, flat_elem_type type,
                            std::uint64_t index) {
  return read_flat<std::uint64_t>(bytes, size, offset, type, index);
}

// Builds a nested struct_value from the layout; members whose bytes lie outside the view read as
// zero, so the result always has every member of the layout.
schema_value flat_struct_at(byte_view bytes, std::uint64_t size, std::uint64_t index, std::uint64_t type_id,
                            std::span<const flat_field> layout) {
  struct_value result{type_id, {}};
  result.members.reserve(layout.size());
  for (const flat_field& field : layout) {
    schema_value member =
        field.elem == flat_elem_type::none
            ? flat_struct_at(bytes, size, index, field.type_id, field.children)
            : primitive_value(locate(bytes, size, field.offset, field.elem, index), field.elem);
    result.members.push_back({field.name_id, std::move(member)});
  }
  return result;
}

schema_value flat_element_value(const flat_array& array, std::uint64_t index) {
  return std::visit(
      [index](const auto& elements) -> schema_value {
        // An index past the end gives an empty schema_value.
        return index < elements.size() ? schema_value(elements[index]) : schema_value();
      },
      array.elements);
}

schema_value flat_struct_element(const flat_struct_array& array, std::uint64_t index) {
  // The zero test guards the division; only whole records count, so a trailing partial record
  // cannot be indexed.
  if (array.element_size == 0 || index >= array.bytes.size() / array.element_size) return {};
  return flat_struct_at(array.bytes, array.element_size, index, array.type_id, array.layout);
}

// Walks the path one name id per level and succeeds only when the last step lands on a primitive;
// a path ending at a struct, passing through a primitive, or empty gives nullopt.
std::optional<flat_leaf> find_flat_field(const flat_struct_array& array,
                                         std::span<const std::uint64_t> path) {
  std::span<const flat_field> fields = array.layout;
  for (std::size_t step = 0; step < path.size(); ++step) {
    const flat_field* found = nullptr;
    for (const flat_field& field : fields) {
      // The first field with the id wins.
      if (field.name_id == path[step]) {
        found = &field;
        break;
      }
    }
    if (!found) return std::nullopt;
    const bool last = step + 1 == path.size();
    if (found->elem == flat_elem_type::none) {
      if (last) return std::nullopt;
      fields = found->children;
    } else {
      if (!last) return std::nullopt;
      return flat_leaf{found->offset, found->elem};
    }
  }
  return std::nullopt;
}

namespace {
bool is_float(flat_elem_type type) { return type == flat_elem_type::f32 || type == flat_elem_type::f64; }
}  // namespace

std::int64_t flat_field_i64(const flat_struct_array& array, flat_leaf leaf, std::uint64_t index) {
  // Float fields read as 0 through the integer accessors; only flat_field_f64 converts floats, and
  // it also accepts integer fields.
  if (is_float(leaf.elem)) return 0;
  return read_flat_i64(array.bytes, array.element_size, leaf.offset, leaf.elem, index);
}

std::uint64_t flat_field_u64(const flat_struct_array& array, flat_leaf leaf, std::uint64_t index) {
  if (is_float(leaf.elem)) return 0;
  return read_flat_u64(array.bytes, array.element_size, leaf.offset, leaf.elem, index);
}

double flat_field_f64(const flat_struct_array& array, flat_leaf leaf, std::uint64_t index) {
  return read_flat_f64(array.bytes, array.element_size, leaf.offset, leaf.elem, index);
}

}  // namespace kovel
