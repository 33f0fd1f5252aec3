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
class schema_cache {
 public:
  explicit schema_cache(const virtual_fs& fs) : fs_(&fs) {}

  // The schema at `path` as of time `t` (0: the live one); 500 naming the path when no file has it, a read
  // or parse failure with the path as context.
  save_result<const schema_registry*> get(std::string_view path, std::int64_t t);

 private:
  const virtual_fs* fs_;
  std::unordered_map<std::int32_t, std::unique_ptr<schema_registry>> entries_;
};

}  // namespace kovel
