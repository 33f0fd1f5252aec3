#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "save/containers/error.hpp"
#include "save/containers/name_table.hpp"
#include "save/schema/flat_elem_type.hpp"
#include "save/schema/schema_value.hpp"
#include "save/schema/value_access.hpp"

namespace kovel {

// The integers of one column, read in place where the value is packed (a packed integer array, or one
// integer member of a packed struct array) and gathered into a vector otherwise, each cell at the width
// of its member's declared type. The getters below accept, refuse and report exactly what
// get_integer_array_field, integer_column and unsigned_column do, and give the same low 64 bits per cell;
// they exist so that hot loops read packed columns without copying them, and so that gathered columns,
// kept while bricks are built, take no more than their members do. A view borrows the value it was made
// from.
class integer_cells {
 public:
  integer_cells() = default;
  integer_cells(integer_cells&&) noexcept = default;
  integer_cells& operator=(integer_cells&&) noexcept = default;
  integer_cells(const integer_cells&) = delete;
  integer_cells& operator=(const integer_cells&) = delete;

  std::uint64_t size() const { return count_; }
  // Whether the cells are read in place from the value the view was made from, which must then outlive it.
  bool borrows() const {
    return count_ != 0 && base_ != gathered_.data();
  }
  // The bytes of the cells gathered into the view's own vector.
  std::uint64_t owned_bytes() const { return gathered_.capacity(); }
  std::int64_t operator[](std::uint64_t index) const;  // index < size()

  // Calls visit(index, cell) for every cell below `limit` in order; the cell type is looked at once, not
  // per cell, so a column pass runs as a plain typed loop.
  template <typename Visit>
  void for_each(std::uint64_t limit, Visit&& visit) const;

 private:
  template <typename T, typename Visit>
  void each(std::uint64_t count, Visit& visit) const;

  friend struct integer_cells_access;

  const std::uint8_t* base_ = nullptr;  // the first cell
  std::uint64_t stride_ = 0;            // bytes from one cell to the next
  flat_elem_type type_ = flat_elem_type::i64;
  std::uint64_t count_ = 0;
  std::vector<std::uint8_t> gathered_;  // the cells of a value that is not packed; base_ points here
};

// The cells of integer type `type` stored one after another in `bytes` (a whole number of them), as a
// decode that gathers columns makes them.
integer_cells gathered_integer_cells(std::vector<std::uint8_t> bytes, flat_elem_type type);

save_result<integer_cells> integer_array_cells(const name_table& names, const schema_value& value,
                                               std::string_view name);
save_result<integer_cells> integer_column_cells(const name_table& names, const schema_value& value,
                                                field_path path);
save_result<integer_cells> unsigned_column_cells(const name_table& names, const schema_value& value,
                                                 field_path path);

// Calls visit(T{}) with the C++ type T of the integer type `type` (i64 for any type that is no integer).
template <typename Visit>
decltype(auto) with_integer_type(flat_elem_type type, Visit&& visit) {
  switch (type) {
    case flat_elem_type::u8: return visit(std::uint8_t{});
    case flat_elem_type::u16: return visit(std::uint16_t{});
    case flat_elem_type::u32: return visit(std::uint32_t{});
    case flat_elem_type::u64: return visit(std::uint64_t{});
    case flat_elem_type::i8: return visit(std::int8_t{});
    case flat_elem_type::i16: return visit(std::int16_t{});
    case flat_elem_type::i32: return visit(std::int32_t{});
    default: return visit(std::int64_t{});
  }
}

namespace detail {
template <typename T>
std::int64_t load_cell(const std::uint8_t* at) {
  T cell;
  std::memcpy(&cell, at, sizeof(T));
  return static_cast<std::int64_t>(cell);
}
}  // namespace detail

inline std::int64_t integer_cells::operator[](std::uint64_t index) const {
  const std::uint8_t* at = base_ + index * stride_;
  return with_integer_type(type_, [at]<typename T>(T) { return detail::load_cell<T>(at); });
}

template <typename T, typename Visit>
void integer_cells::each(std::uint64_t count, Visit& visit) const {
  const std::uint8_t* at = base_;
  for (std::uint64_t i = 0; i < count; ++i, at += stride_) visit(i, detail::load_cell<T>(at));
}

template <typename Visit>
void integer_cells::for_each(std::uint64_t limit, Visit&& visit) const {
  const std::uint64_t count = limit < count_ ? limit : count_;
  with_integer_type(type_, [&]<typename T>(T) { each<T>(count, visit); });
}

}  // namespace kovel
