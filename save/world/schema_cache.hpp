#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>

#include "save/containers/error.hpp"
#include "save/containers/virtual_fs.hpp"
#include "save/schema/schema_registry.hpp"

namespace kovel {

// Parsed schema documents of one save, keyed by the blob holding their bytes: every file written under
// one version of a schema shares one registry, and files written at different times may use different
// versions. Registries never move once parsed, so the pointers handed out stay valid as long as the cache.
struct schema_cache {
  const virtual_fs* fs = nullptr;
  std::unordered_map<std::int32_t, std::unique_ptr<schema_registry>> entries;
};

// The schema at `path` as of time `t` (0: the live one); path_not_found naming the path when no file has it,
// a read or parse failure with the path as context.
save_result<const schema_registry*> schema_cache_get(schema_cache& cache, std::string_view path,
                                                     std::int64_t t);

}  // namespace kovel
