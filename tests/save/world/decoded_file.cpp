/*
 * Rebuilds the schema a fixture describes from its chunk record and the records after it, then
 * decodes the chunk struct from the encoded file. It records how many bytes the struct used, so
 * rest() starts at the data that follows.
 */
#include "tests/save/world/decoded_file.hpp"

#include <stdexcept>

#include "save/schema/schema_decoder.hpp"
#include "tools/save_builder/schema_document.hpp"

namespace kovel {

decoded_file decode_file(const support::data_file& file) {
  support::schema_document document;
  document.add(file.body.definition());
  for (const support::record& r : file.following) document.add(r.definition());
  auto registry = load_schema(document.encode());
  if (!registry) throw std::runtime_error("fixture schema: " + error_message(registry.error()));

  decoded_file decoded{std::move(*registry), file.encode(), {}, 0};
  auto root = decode_root(decoded.registry, file.body.name(), decoded.bytes);
  if (!root) throw std::runtime_error("fixture data: " + error_message(root.error()));
  decoded.value = std::move(root->value);
  decoded.consumed = root->consumed;
  return decoded;
}

}  // namespace kovel
