/*
 * Turns a test_save into save_files by encoding each data file with its path, schema path and
 * creation time. Files are first gathered and grouped by the schema path that describes them.
 * versions_of then splits each schema path's listed times into versions, each holding the record
 * definitions of the files it covers; every version but the newest becomes a deleted schema entry.
 * Chunk indexes are built from index entries unless one was set. Extra files replace or add,
 * omitted paths are dropped, and the result is sorted by path.
 */
#include "tools/save_builder/test_save.hpp"

#include <algorithm>
#include <stdexcept>

namespace kovel::support {
namespace {

// Each grid's files go under this folder followed by the grid's name.
constexpr std::string_view grids_folder = "World/0/Bricks/Grids/";

// A data file on its way out: where it goes, which schema describes it, and its time.
struct placed_file {
  std::string path;
  std::string schema_path;
  const data_file* file;
  std::int64_t created_at;
};

// One version of one schema path and the document the files written under it need.
struct schema_version {
  std::int64_t created_at;
  schema_document document;
};

std::vector<schema_version> versions_of(const std::string& path, const std::vector<const placed_file*>& files,
                                        const std::map<std::string, std::vector<std::int64_t>>& listed,
                                        std::int64_t default_time) {
  // With no listed times, the schema path has a single version at the default time.
  std::vector<std::int64_t> times{default_time};
  if (auto it = listed.find(path); it != listed.end() && !it->second.empty()) times = it->second;
  // Sorting puts the oldest first, so versions.back() is the live version and neighbouring times
  // bound each deleted one.
  std::sort(times.begin(), times.end());
  std::vector<schema_version> versions;
  for (std::int64_t t : times) versions.push_back({t, {}});
  for (const placed_file* f : files) {
    // The newest version at or before the file's time, else the live one: what the reader will pick.
    std::size_t chosen = versions.size() - 1;
    // Because the times are sorted, the last match wins. With versions at 10, 20 and 30, a file at
    // 25 picks 20, and a file at 5 matches none and keeps the live 30.
    for (std::size_t i = 0; i < versions.size(); ++i) {
      if (versions[i].created_at <= f->created_at) chosen = i;
    }
    schema_document& document = versions[chosen].document;
    // The document gets the definitions of the body and of every following record. A same-named
    // but different definition throws std::logic_error.
    document.add(f->file->body.definition());
    for (const record& r : f->file->following) document.add(r.definition());
  }
  // A version no file was written under describes what the nearest version with files describes.
  for (std::size_t i = 0; i < versions.size(); ++i) {
    if (!versions[i].document.empty()) continue;
    // The search goes outward by distance, checking the later neighbour first. With four versions
    // where only index 2 has files, index 0 copies it at d = 2 and index 3 at d = 1.
    for (std::size_t d = 1; d < versions.size(); ++d) {
      if (i + d < versions.size() && !versions[i + d].document.empty()) {
        versions[i].document = versions[i + d].document;
        break;
      }
      if (i >= d && !versions[i - d].document.empty()) {
        versions[i].document = versions[i - d].document;
        break;
      }
    }
  }
  return versions;
}

}  // namespace

byte_vector data_file::encode() const {
  msgpack_emitter out;
  body.write(out);
  for (const record& r : following) r.write(out);
  // The trailing bytes go in verbatim after the records.
  out.raw(trailing);
  return out.take();
}

const save_file* save_files::find(std::string_view path) const {
  for (const save_file& f : files) {
    if (f.path == path) return &f;
  }
  return nullptr;
}

std::vector<std::string> save_files::paths() const {
  std::vector<std::string> out;
  for (const save_file& f : files) out.push_back(f.path);
  return out;
}

grid_index_entry& test_grid::entry(chunk_xyz chunk) {
  for (grid_index_entry& e : index) {
    if (e.chunk == chunk) return e;
  }
  // A new entry has only its chunk set until an add call fills in a count.
  return index.emplace_back(grid_index_entry{chunk});
}

data_file& test_grid::add_bricks(chunk_xyz chunk, const brick_chunk& columns, column_encoding encoding) {
  entry(chunk).num_bricks = static_cast<std::uint32_t>(columns.brick_count());
  // insert_or_assign replaces any earlier file for this chunk, just as the count above replaces
  // the earlier count.
  return bricks.insert_or_assign(chunk, data_file{brick_chunk_record(columns, encoding)}).first->second;
}

void test_grid::add_bricks_at(const std::vector<placed_brick>& placed, std::uint32_t procedural_start,
                              column_encoding encoding) {
  std::map<chunk_xyz, brick_chunk> chunks;
  for (const placed_brick& b : placed) {
    // Every brick that falls in the same chunk goes into one brick_chunk, at its offset within
    // that chunk.
    const chunk_position at = split_position(b.position);
    brick_chunk& chunk = chunks[at.chunk];
    chunk.procedural_start = procedural_start;
    brick_fields fields = b.fields;
    fields.relative_position = at.relative;
    // A basic index, when present, is used in place of procedural_asset and size.
    if (b.basic_index)
      chunk.add_basic(*b.basic_index, fields);
    else
      chunk.add_procedural(b.procedural_asset, b.size, fields);
  }
  for (const auto& [chunk, columns] : chunks) add_bricks(chunk, columns, encoding);
}

data_file& test_grid::add_components(chunk_xyz chunk, const component_chunk& columns,
                                     column_encoding encoding) {
  entry(chunk).num_components = static_cast<std::uint32_t>(columns.component_count());
  data_file file{component_chunk_record(columns, encoding), columns.data};
  return components.insert_or_assign(chunk, std::move(file)).first->second;
}

data_file& test_grid::add_wires(chunk_xyz chunk, const wire_chunk& columns, column_encoding encoding) {
  entry(chunk).num_wires = static_cast<std::uint32_t>(columns.wire_count());
  return wires.insert_or_assign(chunk, data_file{wire_chunk_record(columns, encoding)}).first->second;
}

void test_save::set_tables(const global_tables& tables) {
  global_data = data_file{global_data_record(tables)};
}

void test_save::set_owners(const std::vector<owner_row>& rows, column_encoding encoding) {
  owners = data_file{owner_table_record(rows, encoding)};
}

data_file& test_save::add_entity_chunk(chunk_xyz chunk, const entity_chunk& columns,
                                       column_encoding encoding) {
  // Each call appends an index entry, so adding the same chunk twice lists it twice.
  entity_index_entries.push_back({chunk, static_cast<std::uint32_t>(columns.entity_count())});
  // next_persistent_index only grows, to one past the largest index seen; entity 2 makes it at
  // least 3.
  if (columns.persistent_indices) {
    for (std::uint32_t p : *columns.persistent_indices)
      next_persistent_index = std::max(next_persistent_index, p + 1);
  }
  return entity_chunks.emplace_back(chunk, data_file{entity_chunk_record(columns, encoding), columns.data})
      .second;
}

test_grid& test_save::grid(std::string_view name) {
  for (test_grid& g : grids) {
    if (g.name == name) return g;
  }
  return grids.emplace_back(test_grid{std::string(name)});
}

save_files test_save::files() const {
  // A file time of 0 stands for the save's own time.
  auto time_of = [&](const data_file& f) { return f.created_at != 0 ? f.created_at : created_at; };
  std::vector<placed_file> placed;
  auto place = [&](std::string path, std::string schema_path, const data_file& f) {
    placed.push_back({std::move(path), std::move(schema_path), &f, time_of(f)});
  };

  place("World/0/GlobalData.mps", "World/0/GlobalData.schema", global_data);
  if (owners) place("World/0/Owners.mps", "World/0/Owners.schema", *owners);
  std::optional<data_file> built_entity_index;
  // An index set directly takes precedence. One is only built when none was set and entity chunks
  // exist.
  if (!entity_index && !entity_index_entries.empty()) {
    built_entity_index.emplace(data_file{
        entity_chunk_index_record(entity_index_entries, next_persistent_index, column_encoding::packed)});
  }
  if (const data_file* index = entity_index         ? &*entity_index
                               : built_entity_index ? &*built_entity_index
                                                    : nullptr) {
    place("World/0/Entities/ChunkIndex.mps", "World/0/Entities/ChunkIndex.schema", *index);
  }
  for (const auto& [chunk, file] : entity_chunks) {
    place("World/0/Entities/Chunks/" + chunk_file_stem(chunk) + ".mps",
          "World/0/Entities/ChunksShared.schema", file);
  }
  std::vector<data_file> built_grid_indexes;
  // Reserving keeps emplace_back from reallocating, because placed keeps pointers into this
  // vector.
  built_grid_indexes.reserve(grids.size());
  for (const test_grid& grid : grids) {
    const std::string prefix = std::string(grids_folder) + grid.name;
    const data_file* index = grid.index_file ? &*grid.index_file : nullptr;
    if (index == nullptr) {
      index = &built_grid_indexes.emplace_back(
          data_file{brick_chunk_index_record(grid.index, column_encoding::packed)});
    }
    place(prefix + "/ChunkIndex.mps", "World/0/Bricks/ChunkIndexShared.schema", *index);
    for (const auto& [chunk, file] : grid.bricks) {
      place(prefix + "/Chunks/" + chunk_file_stem(chunk) + ".mps", "World/0/Bricks/ChunksShared.schema",
            file);
    }
    for (const auto& [chunk, file] : grid.components) {
      place(prefix + "/Components/" + chunk_file_stem(chunk) + ".mps",
            "World/0/Bricks/ComponentsShared.schema", file);
    }
    for (const auto& [chunk, file] : grid.wires) {
      place(prefix + "/Wires/" + chunk_file_stem(chunk) + ".mps", "World/0/Bricks/WiresShared.schema", file);
    }
  }

  save_files out;
  std::map<std::string, std::vector<const placed_file*>> by_schema;
  for (const placed_file& f : placed) {
    out.files.push_back({f.path, f.file->encode(), f.created_at});
    by_schema[f.schema_path].push_back(&f);
  }
  // A schema path that has additions but no files still gets a schema file.
  for (const auto& [schema_path, additions] : schema_additions) by_schema[schema_path];
  for (const auto& [schema_path, files] : by_schema) {
    std::vector<schema_version> versions = versions_of(schema_path, files, schema_versions, created_at);
    if (auto it = schema_additions.find(schema_path); it != schema_additions.end()) {
      // The additions go into every version, so the deleted versions carry them too.
      for (schema_version& version : versions) version.document.add(it->second);
    }
    for (std::size_t i = 0; i + 1 < versions.size(); ++i) {
      // Each older version ends when the next one was created. Times 10, 20 and 30 give versions
      // 10 and 20 as deleted, ending at 20 and 30, with the live schema at 30.
      out.deleted_schemas.push_back(
          {schema_path, versions[i].document.encode(), versions[i].created_at, versions[i + 1].created_at});
    }
    out.files.push_back({schema_path, versions.back().document.encode(), versions.back().created_at});
  }
  auto add_text = [&](const char* path, const std::optional<std::string>& text) {
    // Text files are only written when set, and they take the save's time.
    if (text) out.files.push_back({path, byte_vector(text->begin(), text->end()), created_at});
  };
  add_text("Meta/Bundle.json", bundle_json);
  add_text("Meta/World.json", world_json);
  add_text("Meta/Prefab.json", prefab_json);

  for (const save_file& extra : extra_files) {
    auto same = std::find_if(out.files.begin(), out.files.end(),
                             [&](const save_file& f) { return f.path == extra.path; });
    // An extra file with a generated file's path replaces that file entirely, including its time.
    if (same != out.files.end())
      *same = extra;
    else
      out.files.push_back(extra);
  }
  for (const std::string& path : omitted_paths) {
    std::erase_if(out.files, [&](const save_file& f) { return f.path == path; });
    // The path is removed from both the files and the deleted schema versions.
    std::erase_if(out.deleted_schemas, [&](const deleted_schema_version& f) { return f.path == path; });
  }
  std::sort(out.files.begin(), out.files.end(),
            [](const save_file& a, const save_file& b) { return a.path < b.path; });
  return out;
}

std::string prefab_json_with_offset(std::int32_t x, std::int32_t y, std::int32_t z) {
  // The raw strings keep the quotes: (1, -2, 3) gives
  // {"addedGlobalGridOffset":{"x":1,"y":-2,"z":3}}.
  return R"({"addedGlobalGridOffset":{"x":)" + std::to_string(x) + R"(,"y":)" + std::to_string(y) +
         R"(,"z":)" + std::to_string(z) + "}}";
}

}  // namespace kovel::support
