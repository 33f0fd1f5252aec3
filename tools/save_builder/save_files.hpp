#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "save/containers/bytes.hpp"

namespace kovel::support {

// One file of a save: its '/'-separated path, its plain bytes and its creation time (Unix seconds).
struct save_file {
  std::string path;
  byte_vector bytes;
  std::int64_t created_at = 0;
};

// An earlier version of a .schema file, deleted when the next version was written.
struct deleted_schema_version {
  std::string path;
  byte_vector bytes;
  std::int64_t created_at = 0;
  std::int64_t deleted_at = 0;
};

// A whole save as files, sorted by path (byte-wise), with the history of its schemas.
//
// This is the seam to the containers: a function taking a save_files places them into a virtual_fs
// (folders made along each path, one blob per distinct content, deleted versions as deleted schema files)
// and from there the .brdb and .brz writers store them; a .brz keeps no times.
struct save_files {
  std::vector<save_file> files;
  std::vector<deleted_schema_version> deleted_schemas;

  const save_file* find(std::string_view path) const;
  std::vector<std::string> paths() const;
};

}  // namespace kovel::support
