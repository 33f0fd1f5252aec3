#pragma once

#include <string>
#include <string_view>

#include "tools/save_builder/msgpack_emitter.hpp"
#include "tools/save_builder/schema_model.hpp"
#include "tools/save_builder/test_value.hpp"

namespace kovel::support {

// How an array column is stored: a msgpack array of values or structs ([T]), or one bin of packed
// elements ([T, nil]): a flat array of primitives or a packed struct array.
enum class column_encoding : std::uint8_t { msgpack, packed };
inline constexpr column_encoding both_encodings[] = {column_encoding::msgpack, column_encoding::packed};

// One saved struct being assembled, member by member: its definition grows with every member added, so
// a data file and its schema always agree unless a test changes one of them on purpose. Tests shorten,
// drop or re-encode members to build every variation a reader must take.
class record {
 public:
  explicit record(std::string struct_name) : name_(std::move(struct_name)) {}

  record& member(std::string name, type_ref type, test_value value);
  record& array(std::string name, type_ref element, test_values elements,
                column_encoding encoding = column_encoding::msgpack);
  // The same with the column as one value: a list of elements, or a numeric column (number_column,
  // number_rows), the light form for large columns.
  record& column(std::string name, type_ref element, test_value elements,
                 column_encoding encoding = column_encoding::msgpack);
  record& map(std::string name, std::string key_type, type_ref value_type, test_values keys_and_values);

  record& remove(std::string_view name);
  // Switches one array member between [T] and [T, nil]; the packed form needs a packable element type.
  record& encode_as(std::string_view name, column_encoding encoding);
  // The same for every array member whose element type can be packed.
  record& encode_all_as(column_encoding encoding);

  bool has(std::string_view name) const;
  const std::string& name() const { return name_; }
  // A member's declaration and value, to change in place (its type, form or value) for odd shapes.
  field_def& field(std::string_view name) { return fields_[index_of(name)]; }
  test_value& value(std::string_view name) { return values_[index_of(name)]; }

  struct_ptr definition() const;
  void write(msgpack_emitter& out) const;
  byte_vector encode() const;

 private:
  std::size_t index_of(std::string_view name) const;

  std::string name_;
  std::vector<field_def> fields_;
  test_values values_;
};

}  // namespace kovel::support
