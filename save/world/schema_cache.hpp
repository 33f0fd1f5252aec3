#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>

#include "save/containers/error.hpp"
#include "save/schema/schema_registry.hpp"
#include "save/world/blob_reader.hpp"

namespace kovel {

// Parsed schema documents of one load, keyed by the blob holding their bytes: every path and every version
// of a schema stored as one blob is read and parsed once, and files written at different times may use
// different versions. Schemas are read through the load's record of blobs, on the loading thread. Registries
// never move once parsed, so the pointers handed out stay valid as long as the cache; a record that decodes
// its stored bytes later shares its registry beyond it.
struct schema_cache {
  blob_checks* blobs = nullptr;
  blob_reader* reader = nullptr;
  std::unordered_map<std::int32_t, std::shared_ptr<const schema_registry>> entries;
};

// The schema at `path` as of time `t` (0: the live one); path_not_found naming the path when no file has it,
// a read or parse failure with the path as context.
save_result<const schema_registry*> schema_cache_get(schema_cache& cache, std::string_view path,
                                                     std::int64_t t);

// The live schema at `path`; a failed read carries the path as context, a parse error comes back unchanged.
save_result<const schema_registry*> schema_cache_live(schema_cache& cache, std::string_view path);

}  // namespace kovel
