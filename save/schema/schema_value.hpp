#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "save/containers/error.hpp"
#include "save/schema/flat_elem_type.hpp"

namespace kovel {

// How deep the types of a value may nest, for decoding and encoding alike: a deeper schema is refused
// before it can exhaust the stack.
inline constexpr std::int32_t max_schema_depth = 128;

// The 21 kinds of a decoded value; the number is the position of the payload in `schema_value::payload`.
enum class value_kind : std::uint8_t {
  nil,
  boolean,
  u8,
  u16,
  u32,
  u64,
  i8,
  i16,
  i32,
  i64,
  f32,
  f64,
  str,
  asset,
  enumeration,
  structure,
  array,
  map,
  wire_variant,
  flat_array,
  flat_struct_array,
};

struct asset_ref {
  std::optional<std::uint64_t> index;  // empty when the stored integer was negative
  friend bool operator==(const asset_ref&, const asset_ref&) = default;
};

struct enum_value {
  std::uint64_t type_id = 0;
  std::uint64_t value_index = 0;  // position in the enum's declared list, not the declared number
  friend bool operator==(const enum_value&, const enum_value&) = default;
};

// A wire graph value: the tag says which one member holds the payload; the others stay zero.
struct wire_variant {
  std::uint8_t tag = 0;
  double number = 0;                             // tag 0
  std::int64_t integer = 0;                      // tag 1
  bool boolean = false;                          // tag 2
  std::optional<std::int64_t> optional_integer;  // tag 3
  friend bool operator==(const wire_variant&, const wire_variant&) = default;
};

// Packed primitives of one type; the alternative's position is the `flat_elem_type`.
struct flat_array {
  std::variant<std::vector<std::uint8_t>, std::vector<std::uint16_t>, std::vector<std::uint32_t>,
               std::vector<std::uint64_t>, std::vector<std::int8_t>, std::vector<std::int16_t>,
               std::vector<std::int32_t>, std::vector<std::int64_t>, std::vector<float>, std::vector<double>>
      elements;

  flat_elem_type type() const { return static_cast<flat_elem_type>(elements.index()); }
  friend bool operator==(const flat_array&, const flat_array&) = default;
};

// Packed struct elements kept as raw bytes, read member by member through the layout.
struct flat_struct_array {
  std::uint64_t type_id = 0;
  std::vector<flat_field> layout;
  std::uint64_t element_size = 0;
  std::vector<std::uint8_t> bytes;
  friend bool operator==(const flat_struct_array&, const flat_struct_array&) = default;
};

// An owning pointer that copies its target: large, rare payloads live behind one, so that every value stays
// small. Empty only after being moved from.
template <typename T>
class value_box {
 public:
  explicit value_box(T target) : target_(std::make_unique<T>(std::move(target))) {}
  value_box(const value_box& other)
      : target_(other.target_ ? std::make_unique<T>(*other.target_) : nullptr) {}
  value_box(value_box&&) noexcept = default;
  value_box& operator=(value_box other) noexcept {
    target_ = std::move(other.target_);
    return *this;
  }
  ~value_box() = default;

  const T* get() const { return target_.get(); }
  T* get() { return target_.get(); }

  friend bool operator==(const value_box& a, const value_box& b) {
    if (!a.target_ || !b.target_) return a.target_ == b.target_;
    return *a.target_ == *b.target_;
  }

 private:
  std::unique_ptr<T> target_;
};

class schema_value;
struct member_value;
struct map_pair;

// A struct's members in its declaration order. Held inline in a value: a struct moves by handing over its
// member vector, and a decoded struct costs one allocation (the members), not two.
struct struct_value {
  std::uint64_t type_id = 0;
  std::vector<member_value> members;
  friend bool operator==(const struct_value&, const struct_value&);
};

// A decoded msgpack value. It owns its whole tree: copies are deep, moves hand over the payload.
class schema_value {
 public:
  using payload_type =
      std::variant<std::monostate, bool, std::uint8_t, std::uint16_t, std::uint32_t, std::uint64_t,
                   std::int8_t, std::int16_t, std::int32_t, std::int64_t, float, double, std::string,
                   asset_ref, enum_value, struct_value, std::vector<schema_value>, std::vector<map_pair>,
                   value_box<wire_variant>, flat_array, value_box<flat_struct_array>>;

  schema_value() = default;
  template <typename T>
  requires(!std::is_same_v<std::remove_cvref_t<T>, schema_value> &&
           std::is_constructible_v<payload_type, std::in_place_type_t<std::remove_cvref_t<T>>, T&&>)
      schema_value(T&& target)
      : payload(std::in_place_type<std::remove_cvref_t<T>>, std::forward<T>(target)) {}
  schema_value(wire_variant target);
  schema_value(flat_struct_array target);

  schema_value(const schema_value& other);
  schema_value(schema_value&& other) noexcept;
  schema_value& operator=(const schema_value& other);  // the target is untouched if the copy fails
  schema_value& operator=(schema_value&& other) noexcept;
  ~schema_value();

  value_kind kind() const { return static_cast<value_kind>(payload.index()); }

  // The payload when it is of type T (wire_variant and flat_struct_array through their box).
  template <typename T>
  const T* get_if() const {
    if constexpr (std::is_same_v<T, wire_variant> || std::is_same_v<T, flat_struct_array>) {
      const auto* box = std::get_if<value_box<T>>(&payload);
      return box ? box->get() : nullptr;
    } else {
      return std::get_if<T>(&payload);
    }
  }

  friend bool operator==(const schema_value& a, const schema_value& b);

  payload_type payload;
  std::uint8_t attribute = 0;  // 0 in every value the library builds
};

struct member_value {
  std::uint64_t name_id = 0;
  schema_value value;
  friend bool operator==(const member_value&, const member_value&) = default;
};

inline bool operator==(const struct_value& a, const struct_value& b) {
  return a.type_id == b.type_id && a.members == b.members;
}

struct map_pair {
  schema_value key;
  schema_value value;
  friend bool operator==(const map_pair&, const map_pair&) = default;
};

inline schema_value::schema_value(wire_variant target)
    : payload(std::in_place_type<value_box<wire_variant>>, std::move(target)) {}
inline schema_value::schema_value(flat_struct_array target)
    : payload(std::in_place_type<value_box<flat_struct_array>>, std::move(target)) {}
inline schema_value::schema_value(const schema_value& other) = default;
inline schema_value::schema_value(schema_value&& other) noexcept = default;
inline schema_value& schema_value::operator=(schema_value&& other) noexcept = default;
inline schema_value::~schema_value() = default;

inline schema_value& schema_value::operator=(const schema_value& other) {
  if (this != &other) {
    schema_value copy(other);
    *this = std::move(copy);
  }
  return *this;
}

inline bool operator==(const schema_value& a, const schema_value& b) {
  return a.attribute == b.attribute && a.payload == b.payload;
}

// Typed reads. Integers come back sign- or zero-extended by their kind, without range checks; a float is
// never an integer. A refusal is unexpected_type naming the value's kind.
save_result<std::int64_t> as_integer(const schema_value& value);
save_result<std::int64_t> as_integer_or_enum(const schema_value& value);  // an enum as its position
save_result<double> as_number(const schema_value& value);
const struct_value* as_struct(const schema_value& value);  // null unless a struct

// The kind's name in messages; both packed kinds are "flat_array".
std::string_view value_type_name(const schema_value& value);

}  // namespace kovel
