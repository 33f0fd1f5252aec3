#pragma once

#include <string>

#include "save/containers/bytes.hpp"
#include "save/schema/schema_registry.hpp"
#include "save/schema/schema_value.hpp"
#include "tools/save_builder/test_save.hpp"

namespace kovel {

// A data file as a chunk reader receives it: decoded with the schema its records describe, the chunk struct
// first and the bytes after it apart. Throws when the file does not decode, so a broken fixture fails loudly.
struct decoded_file {
  schema_registry registry;
  byte_vector bytes;
  schema_value value;
  std::uint64_t consumed = 0;

  byte_view rest() const { return byte_view(bytes).subspan(consumed); }
};

decoded_file decode_file(const support::data_file& file);

// The text a person sees for an error, for comparing whole messages.
template <typename Result>
std::string message_of(const Result& result) {
  return result ? std::string("no error") : error_message(result.error());
}

}  // namespace kovel
