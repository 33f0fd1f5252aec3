#include "save/world/chunk_index.hpp"

#include <array>
#include <string>

#include "save/schema/value_access.hpp"

namespace kovel {

save_result<std::vector<chunk_coord>> read_chunk_indices(const name_table& names, const schema_value& index,
                                                         std::string_view malformed) {
  static constexpr std::array<std::string_view, 3> xyz = {"X", "Y", "Z"};
  KOVEL_TRY(indices, get_field(names, index, "Chunk3DIndices"));
  // All three are read before any is judged, so none is left unread by an earlier failure.
  std::array<save_result<std::vector<std::int64_t>>, 3> columns;
  for (std::size_t axis = 0; axis < 3; ++axis) {
    columns[axis] = integer_column(names, **indices, field_path(&xyz[axis], 1));
  }
  for (const auto& column : columns) {
    if (!column) return fail(error_code::invalid_chunk, std::string(malformed));
  }
  // Columns of one array of structs have its element count.
  const auto& [x, y, z] = columns;
  std::vector<chunk_coord> chunks(x->size());
  for (std::size_t i = 0; i < chunks.size(); ++i) {
    chunks[i] = {static_cast<std::int16_t>((*x)[i]), static_cast<std::int16_t>((*y)[i]),
                 static_cast<std::int16_t>((*z)[i])};
  }
  return chunks;
}

}  // namespace kovel
