/*
 * Reads a file's bytes by path and parses them; only a read failure gets the path as context.
 */
#include "save/world/schema_file.hpp"

namespace kovel {

save_result<schema_registry> load_schema_file(const virtual_fs& fs, std::string_view path) {
  auto bytes = fs.read_file(path);
  if (!bytes) return std::unexpected(error_with_context(bytes.error(), path));
  return load_schema(*bytes);
}

}  // namespace kovel
