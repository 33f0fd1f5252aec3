#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "save/containers/error.hpp"
#include "save/containers/keyed_hash.hpp"
#include "save/schema/schema_registry.hpp"
#include "save/world/blob_reader.hpp"

namespace kovel {

// Every version of one schema path: the live file, and its deleted versions by creation time (equal times
// in list order), so that the version current at a time is found by a binary search whatever their number.
struct schema_versions {
  std::optional<std::int32_t> live_blob;  // none: no file has the path
  std::int64_t live_created_at = 0;
  std::vector<std::pair<std::int64_t, std::int32_t>> deleted;  // (created_at, blob)
};

// Parsed schema documents of one load, keyed by the blob holding their bytes: every path and every version
// of a schema stored as one blob is read and parsed once, and files written at different times may use
// different versions. Schemas are read through the load's record of blobs, on the loading thread. Registries
// never move once parsed, so the pointers handed out stay valid as long as the cache; a record that decodes
// its stored bytes later shares its registry beyond it.
struct schema_cache {
  blob_checks* blobs = nullptr;
  blob_reader* reader = nullptr;
  std::unordered_map<std::int32_t, std::shared_ptr<const schema_registry>, keyed_hash> entries = {};
  // By path, gathered on first use; looked up by view, without a copy of the text.
  std::unordered_map<std::string, schema_versions, keyed_hash, std::equal_to<>> versions = {};
};

// The blob of the version of `path` current at time `t`, as virtual_fs::blob_as_of answers, from the
// path's versions gathered once (a pass over the deleted list, charged to the load's work meter); none when
// no file has the path, the meter's refusal when the pass does not fit.
save_result<std::optional<std::int32_t>> schema_blob_as_of(schema_cache& cache, std::string_view path,
                                                           std::int64_t t);

// The schema at `path` as of time `t` (0: the live one); path_not_found naming the path when no file has it,
// a read or parse failure with the path as context.
save_result<const schema_registry*> schema_cache_get(schema_cache& cache, std::string_view path,
                                                     std::int64_t t);

// The live schema at `path`; a failed read carries the path as context, a parse error comes back unchanged.
save_result<const schema_registry*> schema_cache_live(schema_cache& cache, std::string_view path);

}  // namespace kovel
