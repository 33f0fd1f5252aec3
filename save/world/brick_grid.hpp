#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "save/world/brick.hpp"
#include "save/world/brick_list.hpp"
#include "save/world/chunk_coord.hpp"
#include "save/world/component_chunk_reader.hpp"
#include "save/world/extra_fields.hpp"
#include "save/world/wire_chunk_reader.hpp"

namespace kovel {

// What a grid's chunk index says about one chunk.
struct chunk_info {
  std::int32_t num_components = 0;
  std::int32_t num_wires = 0;
  std::optional<std::int32_t> procedural_start;  // set once the chunk's brick file was decoded
};

// One grid folder: "1" is the main grid, any other name is the persistent index of the entity carrying it.
struct brick_grid {
  std::string name;
  brick_list bricks;                    // chunk by chunk in chunk-index order, each in file order
  std::vector<chunk_coord> chunk_list;  // the chunk index in file order, repeats included
  std::map<chunk_coord, chunk_info, chunk_coord_less> chunks;  // one entry per distinct chunk
  // One per readable file in chunk-list order; a chunk listed again shares the chunk read the first time.
  std::vector<std::shared_ptr<const component_chunk>> component_chunks;
  std::vector<std::shared_ptr<const wire_chunk>> wire_chunks;
  // Chunk index members no reader interprets, shared by the grids whose index files hold one blob.
  std::shared_ptr<const field_map> index_extra_fields = std::make_shared<const field_map>();

  // The grid placed without an entity transform: named exactly "1".
  bool is_main_grid() const { return name == "1"; }

  brick_grid() = default;
  brick_grid(brick_grid&&) noexcept = default;
  brick_grid& operator=(brick_grid&&) noexcept = default;
  brick_grid(const brick_grid&) = delete;
  brick_grid& operator=(const brick_grid&) = delete;
};

}  // namespace kovel
