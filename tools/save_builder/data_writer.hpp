#pragma once

#include "tools/save_builder/msgpack_emitter.hpp"
#include "tools/save_builder/schema_model.hpp"
#include "tools/save_builder/test_value.hpp"

namespace kovel::support {

// Writes values as a data file holds them, steered by their schema types: a struct is its members back to
// back with nothing around them; an array member is an array header and its elements; a flat array member
// is one bin of packed little-endian elements; a map member is an unsigned count and its pairs. A value
// that does not fit its type (a text for a "u8", a struct with a member too few) is a fault of the test and
// throws std::logic_error naming the place.
void write_value(msgpack_emitter& out, const type_ref& type, const test_value& value);
void write_field(msgpack_emitter& out, const field_def& field, const test_value& value);
void write_members(msgpack_emitter& out, const struct_def& type, const test_value& members);

// Appends one packed element: a primitive in little-endian order, a struct as its members packed in order.
void pack_value(byte_vector& out, const type_ref& type, const test_value& value);

}  // namespace kovel::support
