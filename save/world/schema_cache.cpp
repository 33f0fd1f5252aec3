#include "save/world/schema_cache.hpp"

#include <string>

namespace kovel {

save_result<const schema_registry*> schema_cache::get(std::string_view path, std::int64_t t) {
  const auto blob = fs_->blob_as_of(path, t);
  if (!blob) return fail(error_code::path_not_found, std::string(path));
  if (auto found = entries_.find(*blob); found != entries_.end()) return found->second.get();

  auto bytes = fs_->read_blob(*blob);
  if (!bytes) return std::unexpected(error_with_context(bytes.error(), path));
  auto registry = load_schema(*bytes);
  if (!registry) return std::unexpected(error_with_context(registry.error(), path));
  auto& entry = entries_[*blob];
  entry = std::make_unique<schema_registry>(std::move(*registry));
  return entry.get();
}

}  // namespace kovel
