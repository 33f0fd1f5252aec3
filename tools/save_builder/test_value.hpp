#pragma once

#include <array>
#include <bit>
#include <concepts>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "save/containers/bytes.hpp"

namespace kovel::support {

// A value written into a data file. It carries no type: the descriptor it is written under decides its
// bytes, so one value can be written as msgpack or packed. Integers keep their 64-bit pattern and may also
// be written as floats; a struct and an array are both a list (struct members in declaration order).
class test_value {
 public:
  // An integer (its 64-bit pattern) or a float, in 16 bytes: generated worlds hold millions.
  struct number {
    std::uint64_t bits = 0;  // the integer, or the double's bits
    bool is_real = false;

    number() = default;
    template <std::integral T>
    number(T n) : bits(static_cast<std::uint64_t>(static_cast<std::int64_t>(n))) {}
    number(double x) : bits(std::bit_cast<std::uint64_t>(x)), is_real(true) {}
    std::int64_t integer() const { return static_cast<std::int64_t>(bits); }
    double real() const { return is_real ? std::bit_cast<double>(bits) : static_cast<double>(integer()); }
  };
  struct list {
    std::vector<test_value> items;
  };
  // A numeric column in one block: plain numbers (width 0), or rows of `width` numbers, each row one
  // struct whose leaf members (nested structs flattened, in member order) are all numbers. Much lighter
  // than a list of lists for the large columns of generated worlds; written exactly like one.
  struct number_rows {
    std::vector<number> cells;
    std::size_t width = 0;
  };
  struct pairs {
    std::vector<test_value> keys_and_values;  // key, value, key, value, ...
  };
  struct raw_bytes {
    byte_vector bytes;  // written as they stand, whatever the type
  };

  test_value() : content_(number{}) {}
  template <std::integral T>
  test_value(T integer) : content_(number(integer)) {}
  test_value(double real) : content_(number(real)) {}
  test_value(std::string text) : content_(std::move(text)) {}
  test_value(const char* text) : content_(std::string(text)) {}

  static test_value of(std::vector<test_value> items) { return test_value(list{std::move(items)}); }
  static test_value numbers(std::vector<number> cells, std::size_t width = 0) {
    return test_value(number_rows{std::move(cells), width});
  }
  static test_value map(std::vector<test_value> keys_and_values) {
    return test_value(pairs{std::move(keys_and_values)});
  }
  static test_value raw(byte_vector bytes) { return test_value(raw_bytes{std::move(bytes)}); }

  const auto& content() const { return content_; }

 private:
  explicit test_value(list items) : content_(std::move(items)) {}
  explicit test_value(number_rows rows) : content_(std::move(rows)) {}
  explicit test_value(pairs entries) : content_(std::move(entries)) {}
  explicit test_value(raw_bytes bytes) : content_(std::move(bytes)) {}

  std::variant<number, std::string, list, number_rows, pairs, raw_bytes> content_;
};

using test_values = std::vector<test_value>;
using number = test_value::number;

// One value per row, in row order: a column of a structure of arrays.
template <typename Row, typename Get>
test_values values_of(const std::vector<Row>& rows, Get get) {
  test_values out;
  out.reserve(rows.size());
  for (const Row& row : rows) out.push_back(get(row));
  return out;
}

// A numeric column: one number per value, or N numbers per row given by `get` (a std::array of N numbers).
template <typename T>
test_value number_column(const std::vector<T>& values) {
  return test_value::numbers({values.begin(), values.end()});
}
template <typename Row, typename Get>
test_value number_column(const std::vector<Row>& rows, Get get) {
  std::vector<number> cells;
  cells.reserve(rows.size());
  for (const Row& row : rows) cells.push_back(get(row));
  return test_value::numbers(std::move(cells));
}
template <std::size_t N, typename Row, typename Get>
test_value number_rows(const std::vector<Row>& rows, Get get) {
  std::vector<number> cells;
  cells.reserve(rows.size() * N);
  for (const Row& row : rows) {
    const std::array<number, N> leaves = get(row);
    cells.insert(cells.end(), leaves.begin(), leaves.end());
  }
  return test_value::numbers(std::move(cells), N);
}
template <typename T, std::size_t N>
test_value number_rows(const std::vector<std::array<T, N>>& rows) {
  return number_rows<N>(rows, [](const std::array<T, N>& row) {
    std::array<number, N> leaves;
    for (std::size_t i = 0; i < N; ++i) leaves[i] = row[i];
    return leaves;
  });
}

}  // namespace kovel::support
