#pragma once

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
  struct number {
    std::int64_t integer = 0;
    double real = 0;
    bool is_real = false;
  };
  struct list {
    std::vector<test_value> items;
  };
  struct pairs {
    std::vector<test_value> keys_and_values;  // key, value, key, value, ...
  };
  struct raw_bytes {
    byte_vector bytes;  // written as they stand, whatever the type
  };

  test_value() : content_(number{}) {}
  template <std::integral T>
  test_value(T integer) : content_(number{static_cast<std::int64_t>(integer), static_cast<double>(integer), false}) {}
  test_value(double real) : content_(number{0, real, true}) {}
  test_value(std::string text) : content_(std::move(text)) {}
  test_value(const char* text) : content_(std::string(text)) {}

  static test_value of(std::vector<test_value> items) { return test_value(list{std::move(items)}); }
  static test_value map(std::vector<test_value> keys_and_values) { return test_value(pairs{std::move(keys_and_values)}); }
  static test_value raw(byte_vector bytes) { return test_value(raw_bytes{std::move(bytes)}); }

  const auto& content() const { return content_; }

 private:
  explicit test_value(list items) : content_(std::move(items)) {}
  explicit test_value(pairs entries) : content_(std::move(entries)) {}
  explicit test_value(raw_bytes bytes) : content_(std::move(bytes)) {}

  std::variant<number, std::string, list, pairs, raw_bytes> content_;
};

using test_values = std::vector<test_value>;

// One value per row, in row order: a column of a structure of arrays.
template <typename Row, typename Get>
test_values values_of(const std::vector<Row>& rows, Get get) {
  test_values out;
  out.reserve(rows.size());
  for (const Row& row : rows) out.push_back(get(row));
  return out;
}

}  // namespace kovel::support
