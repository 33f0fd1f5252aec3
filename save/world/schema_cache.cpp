#include "save/world/schema_cache.hpp"

#include <algorithm>
#include <string>

#include "save/containers/saturating.hpp"
#include "save/containers/work_meter.hpp"

namespace kovel {

namespace {

// What comparing one deleted version's place and name with a path's costs, in units of work.
constexpr std::uint64_t work_per_deleted_version = 16;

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

save_result<const schema_versions*> versions_of(schema_cache& cache, std::string_view path) {
  if (const auto found = cache.versions.find(path); found != cache.versions.end())
    return &found->second;
  const virtual_fs& fs = cache.blobs->fs();
  schema_versions versions;
  if (const auto file = fs.resolve_file(path)) {
    const vfs_file& live = fs.files[static_cast<std::size_t>(*file)];
    versions.live_blob = live.blob;
    versions.live_created_at = live.created_at;
    if (!charge_work(saturating_product(fs.deleted_schema_files.size(), work_per_deleted_version)))
      return std::unexpected(error_with_context(work_meter::current()->refusal(), path));
    for (const deleted_schema_file& d : fs.deleted_schema_files) {
      if (d.parent == live.parent && d.name == live.name) versions.deleted.emplace_back(d.created_at, d.blob);
    }
    std::ranges::stable_sort(versions.deleted, {}, &std::pair<std::int64_t, std::int32_t>::first);
  }
  return &cache.versions.try_emplace(std::string(path), std::move(versions)).first->second;
}

}  // namespace

save_result<std::optional<std::int32_t>> schema_blob_as_of(schema_cache& cache, std::string_view path,
                                                           std::int64_t t) {
  KOVEL_TRY(versions, versions_of(cache, path));
  const schema_versions& v = **versions;
  if (!v.live_blob) return std::nullopt;
  if (v.deleted.empty() || t == 0) return v.live_blob;
  // A deleted version must be created at or before t and strictly after the live file when the live file
  // is (after -1 otherwise); the newest such wins, the first of equal times.
  const std::int64_t after = v.live_created_at <= t ? v.live_created_at : -1;
  const auto by_time = [](const std::pair<std::int64_t, std::int32_t>& version) { return version.first; };
  const auto past = std::ranges::upper_bound(v.deleted, t, {}, by_time);
  if (past == v.deleted.begin() || std::prev(past)->first <= after) return v.live_blob;
  const auto newest = std::ranges::lower_bound(v.deleted, std::prev(past)->first, {}, by_time);
  return newest->second == -1 ? v.live_blob : newest->second;
}

save_result<const schema_registry*> schema_cache_get(schema_cache& cache, std::string_view path,
                                                     std::int64_t t) {
  KOVEL_TRY(blob, schema_blob_as_of(cache, path, t));
  if (!*blob) return fail(error_code::path_not_found, std::string(path));
  return parsed(cache, **blob, path, true);
}

save_result<const schema_registry*> schema_cache_live(schema_cache& cache, std::string_view path) {
  const auto file = cache.blobs->fs().resolve_file(path);
  if (!file) {
    return std::unexpected(error_with_context(make_error(error_code::path_not_found, std::string(path)), path));
  }
  return parsed(cache, cache.blobs->fs().files[static_cast<std::size_t>(*file)].blob, path, false);
}

}  // namespace kovel
