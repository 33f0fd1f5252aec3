#include "save/world/schema_cache.hpp"

#include <string>

namespace kovel {

save_result<const schema_registry*> schema_cache_get(schema_cache& cache, std::string_view path,
                                                     std::int64_t t) {
  const auto blob = cache.fs->blob_as_of(path, t);
  if (!blob) return fail(error_code::path_not_found, std::string(path));
  if (auto found = cache.entries.find(*blob); found != cache.entries.end()) return found->second.get();

  auto bytes = cache.fs->read_blob(*blob);
  if (!bytes) return std::unexpected(error_with_context(bytes.error(), path));
  auto registry = load_schema(*bytes);
  if (!registry) return std::unexpected(error_with_context(registry.error(), path));
  auto& entry = cache.entries[*blob];
  entry = std::make_unique<schema_registry>(std::move(*registry));
  return entry.get();
}

}  // namespace kovel
