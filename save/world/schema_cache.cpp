#include "save/world/schema_cache.hpp"

#include <string>

#include "save/containers/saturating.hpp"
#include "save/containers/work_meter.hpp"

namespace kovel {

namespace {

// The parsed schema of `blob`, read and parsed on its first use; a read failure with `path` as context, a
// parse error too when `parse_error_in_context`. Parsing takes work out of proportion to the bytes, which the
// meter is charged before it starts.
save_result<const schema_registry*> parsed(schema_cache& cache, std::int32_t blob, std::string_view path,
                                           bool parse_error_in_context) {
  if (auto found = cache.entries.find(blob); found != cache.entries.end()) return found->second.get();
  auto bytes = cache.blobs->read(blob, *cache.reader);
  if (!bytes) return std::unexpected(error_with_context(bytes.error(), path));
  if (!charge_work(saturating_product(bytes->size(), work_per_schema_byte)))
    return std::unexpected(error_with_context(work_meter::current()->refusal(), path));
  auto registry = load_schema(*bytes);
  if (!registry) {
    if (!parse_error_in_context) return std::unexpected(std::move(registry.error()));
    return std::unexpected(error_with_context(registry.error(), path));
  }
  auto& entry = cache.entries[blob];
  entry = std::make_shared<const schema_registry>(std::move(*registry));
  return entry.get();
}

}  // namespace

save_result<const schema_registry*> schema_cache_get(schema_cache& cache, std::string_view path,
                                                     std::int64_t t) {
  const auto blob = cache.blobs->fs().blob_as_of(path, t);
  if (!blob) return fail(error_code::path_not_found, std::string(path));
  return parsed(cache, *blob, path, true);
}

save_result<const schema_registry*> schema_cache_live(schema_cache& cache, std::string_view path) {
  const auto file = cache.blobs->fs().resolve_file(path);
  if (!file) {
    return std::unexpected(error_with_context(make_error(error_code::path_not_found, std::string(path)), path));
  }
  return parsed(cache, cache.blobs->fs().files[static_cast<std::size_t>(*file)].blob, path, false);
}

}  // namespace kovel
