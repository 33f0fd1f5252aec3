/*
 * Builds one struct's declaration and its test values side by side. Every adder appends a
 * field_def to fields_ and its value to values_ at the same index, so index i of each vector
 * always describes the same member, and remove erases both. Members are found by name in a linear
 * scan. encode_as and encode_all_as only switch a field's form between array and flat_array.
 * definition passes fields_ to make_struct, and write emits each member's value in the order the
 * members were added.
 */
#include "tools/save_builder/record.hpp"

#include <stdexcept>

#include "tools/save_builder/data_writer.hpp"

namespace kovel::support {
namespace {

// msgpack gives array and packed gives flat_array.
member_form form_of(column_encoding encoding) {
  return encoding == column_encoding::packed ? member_form::flat_array : member_form::array;
}

}  // namespace

record& record::member(std::string name, type_ref type, test_value value) {
  // The last slot, the key type, stays empty for every member except a map.
  fields_.push_back({std::move(name), std::move(type), member_form::value, {}});
  values_.push_back(std::move(value));
  return *this;
}

record& record::array(std::string name, type_ref element, test_values elements, column_encoding encoding) {
  // The element list is wrapped into one test_value so that column does the bookkeeping and the
  // encoding check.
  return column(std::move(name), std::move(element), test_value::of(std::move(elements)), encoding);
}

record& record::column(std::string name, type_ref element, test_value elements, column_encoding encoding) {
  fields_.push_back({std::move(name), std::move(element), member_form::array, {}});
  values_.push_back(std::move(elements));
  // The member is added as a plain array first, and encode_as then sets its form. For packed it
  // throws if the element type cannot be packed.
  return encode_as(fields_.back().name, encoding);
}

record& record::map(std::string name, std::string key_type, type_ref value_type,
                    test_values keys_and_values) {
  fields_.push_back({std::move(name), std::move(value_type), member_form::map, std::move(key_type)});
  values_.push_back(test_value::map(std::move(keys_and_values)));
  return *this;
}

// If names repeat, the first match wins. A missing name throws std::logic_error naming the struct,
// while has returns false.
std::size_t record::index_of(std::string_view name) const {
  for (std::size_t i = 0; i < fields_.size(); ++i) {
    if (fields_[i].name == name) return i;
  }
  throw std::logic_error(name_ + " has no member " + std::string(name));
}

bool record::has(std::string_view name) const {
  for (const field_def& field : fields_) {
    if (field.name == name) return true;
  }
  return false;
}

record& record::remove(std::string_view name) {
  const std::size_t i = index_of(name);
  // Both vectors are erased at the same index so they stay aligned.
  fields_.erase(fields_.begin() + static_cast<std::ptrdiff_t>(i));
  values_.erase(values_.begin() + static_cast<std::ptrdiff_t>(i));
  return *this;
}

record& record::encode_as(std::string_view name, column_encoding encoding) {
  field_def& field = fields_[index_of(name)];
  // Only array members can switch; value and map members throw.
  if (field.form != member_form::array && field.form != member_form::flat_array) {
    throw std::logic_error(name_ + "." + field.name + " is not an array");
  }
  if (encoding == column_encoding::packed && packed_size(field.type) == 0) {
    throw std::logic_error(name_ + "." + field.name + " cannot be packed");
  }
  field.form = form_of(encoding);
  return *this;
}

record& record::encode_all_as(column_encoding encoding) {
  for (field_def& field : fields_) {
    const bool is_array = field.form == member_form::array || field.form == member_form::flat_array;
    // Unlike encode_as, this never throws. Members whose type has packed_size 0 are left as they
    // are, so only arrays of packable types change form.
    if (is_array && packed_size(field.type) != 0) field.form = form_of(encoding);
  }
  return *this;
}

struct_ptr record::definition() const { return make_struct(name_, fields_); }

void record::write(msgpack_emitter& out) const {
  for (std::size_t i = 0; i < fields_.size(); ++i) write_field(out, fields_[i], values_[i]);
}

byte_vector record::encode() const {
  // A fresh emitter on each call, so every encode returns its own byte vector.
  msgpack_emitter out;
  write(out);
  return out.take();
}

}  // namespace kovel::support
