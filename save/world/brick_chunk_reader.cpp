#include "save/world/brick_chunk_reader.hpp"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "save/schema/integer_cells.hpp"
#include "save/schema/schema_decoder.hpp"
#include "save/schema/value_access.hpp"

namespace kovel {

namespace {


template <std::size_t N>
using cell_columns = std::array<integer_cells, N>;

using column_getter = save_result<integer_cells> (*)(const name_table&, const schema_value&, field_path);

// The members `leaves` of every element of the array of structs `member`. A missing member keeps the
// getter's error; any unreadable column gives invalid_chunk with `malformed`.
template <std::size_t N>
save_result<cell_columns<N>> read_struct_columns(const name_table& names, const schema_value& chunk_value,
                                                 std::string_view member, const std::array<std::string_view, N>& leaves,
                                                 column_getter getter, std::string_view malformed) {
  KOVEL_TRY(array, get_field(names, chunk_value, member));
  cell_columns<N> columns;
  for (std::size_t i = 0; i < N; ++i) {
    auto cells = getter(names, **array, field_path(&leaves[i], 1));
    if (!cells) return fail(error_code::invalid_chunk, std::string(malformed));
    columns[i] = std::move(*cells);
  }
  return columns;
}

constexpr std::array<std::string_view, 3> xyz = {"X", "Y", "Z"};

// Which procedural asset each size slot belongs to: counter k covers the slots below its running sum of
// sizes that no earlier counter covers. Sums wrap in 32 bits as the counts are stored.
class size_counters {
 public:
  static save_result<size_counters> read(const name_table& names, const schema_value& chunk_value) {
    KOVEL_TRY(columns, read_struct_columns(names, chunk_value, "BrickSizeCounters",
                                           std::array<std::string_view, 2>{"AssetIndex", "NumSizes"},
                                           unsigned_column_cells, "malformed brick size counter"));
    const auto& [assets, counts] = *columns;
    size_counters counters;
    counters.assets_.reserve(assets.size());
    counters.ends_.reserve(assets.size());
    std::uint32_t sum = 0;
    for (std::uint64_t k = 0; k < assets.size(); ++k) {
      const std::uint32_t next = sum + static_cast<std::uint32_t>(counts[k]);
      if (next < sum) counters.sums_rise_ = false;
      sum = next;
      counters.assets_.push_back(static_cast<std::uint32_t>(assets[k]));
      counters.ends_.push_back(sum);
    }
    return counters;
  }

  // While no sum wraps, counter k covers exactly the slots from the previous sum up to its own: one entry
  // per slot (`slot_count`, the number of sizes, bounds the slots ever looked up) then answers every brick.
  void index_slots(std::uint64_t slot_count) {
    if (!sums_rise_) return;
    std::uint64_t slot = 0;
    for (std::size_t k = 0; k < ends_.size() && slot < slot_count; ++k) {
      const std::uint64_t end = std::min<std::uint64_t>(ends_[k], slot_count);
      for (; slot < end; ++slot) slot_assets_.push_back(assets_[k]);
    }
    by_slot_ = true;
  }

  // The asset of the first counter whose running sum passes `slot`, or none.
  std::optional<std::uint32_t> asset_of(std::uint32_t slot) const {
    if (by_slot_) return slot < slot_assets_.size() ? std::optional(slot_assets_[slot]) : std::nullopt;
    for (std::size_t k = 0; k < ends_.size(); ++k) {
      if (slot < ends_[k]) return assets_[k];
    }
    return std::nullopt;
  }

 private:
  std::vector<std::uint32_t> assets_;
  std::vector<std::uint32_t> ends_;         // running sums after each counter
  bool sums_rise_ = true;
  bool by_slot_ = false;
  std::vector<std::uint32_t> slot_assets_;  // when by_slot_: the asset of every covered slot
};

// Every column of a chunk, read in place where packed; all but the types may be shorter than the bricks.
struct brick_columns {
  std::uint32_t procedural_start = 0;
  size_counters counters;
  cell_columns<3> sizes;
  integer_cells types;
  integer_cells owners;
  std::optional<integer_cells> original_owners;
  integer_cells orientations;
  integer_cells materials;
  cell_columns<3> positions;
  cell_columns<4> colors;
  std::uint8_t colors_are_linear = 1;
  std::vector<std::uint8_t> visibility;
  std::vector<std::pair<std::uint8_t, std::vector<std::uint8_t>>> collision;  // (bit, flags) of present columns
};

save_result<brick_columns> read_columns(const name_table& names, const schema_value& chunk_value,
                                        std::optional<std::int32_t>& procedural_start) {
  brick_columns c;
  KOVEL_TRY(start, get_integer_field(names, chunk_value, "ProceduralBrickStartingIndex"));
  c.procedural_start = static_cast<std::uint32_t>(*start);
  procedural_start = static_cast<std::int32_t>(c.procedural_start);

  KOVEL_TRY(counters, size_counters::read(names, chunk_value));
  c.counters = std::move(*counters);
  KOVEL_TRY(sizes, read_struct_columns(names, chunk_value, "BrickSizes", xyz, unsigned_column_cells,
                                       "malformed brick size"));
  c.sizes = std::move(*sizes);
  c.counters.index_slots(c.sizes[0].size());
  KOVEL_TRY(types, integer_array_cells(names, chunk_value, "BrickTypeIndices"));
  c.types = std::move(*types);
  KOVEL_TRY(owners, integer_array_cells(names, chunk_value, "OwnerIndices"));
  c.owners = std::move(*owners);
  if (has_field(names, chunk_value, "OriginalOwnerIndices")) {
    KOVEL_TRY(original, integer_array_cells(names, chunk_value, "OriginalOwnerIndices"));
    c.original_owners = std::move(*original);
  }
  KOVEL_TRY(orientations, integer_array_cells(names, chunk_value, "Orientations"));
  c.orientations = std::move(*orientations);
  KOVEL_TRY(materials, integer_array_cells(names, chunk_value, "MaterialIndices"));
  c.materials = std::move(*materials);
  KOVEL_TRY(positions, read_struct_columns(names, chunk_value, "RelativePositions", xyz, integer_column_cells,
                                           "malformed relative position"));
  c.positions = std::move(*positions);
  KOVEL_TRY(colors, read_struct_columns(names, chunk_value, "ColorsAndAlphas",
                                        std::array<std::string_view, 4>{"R", "G", "B", "A"}, unsigned_column_cells,
                                        "malformed brick colour"));
  c.colors = std::move(*colors);

  if (has_field(names, chunk_value, "bColorsAreLinear")) {
    KOVEL_TRY(linear, get_field(names, chunk_value, "bColorsAreLinear"));
    if (const bool* flag = (*linear)->get_if<bool>()) c.colors_are_linear = *flag ? 1 : 0;
  }
  KOVEL_TRY(visibility, get_flags_field(names, chunk_value, "VisibilityFlags"));
  c.visibility = std::move(*visibility);
  for (std::size_t bit = 0; bit < collision_columns.size(); ++bit) {
    KOVEL_TRY(flags, get_flags_field(names, chunk_value, collision_columns[bit]));
    // A column without bytes clears its bit for every brick, as an absent one does.
    if (!flags->empty()) c.collision.emplace_back(static_cast<std::uint8_t>(bit), std::move(*flags));
  }
  return c;
}

[[gnu::cold]] save_error unknown_asset(std::string detail) {
  return make_error(error_code::unknown_world_asset, std::move(detail));
}

// The asset and size of type index `type`: basic below the procedural start, else a size slot.
save_result<void> resolve_asset(const brick_columns& c, const brick_asset_names& names, std::uint32_t type,
                                brick& out) {
  if (type < c.procedural_start) {
    if (type >= names.basic.size()) return std::unexpected(unknown_asset(fmt::format("basic brick index {}", type)));
    out.asset = names.basic[type];
    return {};
  }
  const std::uint32_t slot = type - c.procedural_start;
  if (slot >= c.sizes[0].size()) return std::unexpected(unknown_asset(fmt::format("size slot {}", slot)));
  const auto asset = c.counters.asset_of(slot);
  if (!asset) return std::unexpected(unknown_asset(fmt::format("size slot {} is outside every counter", slot)));
  if (*asset >= names.procedural.size()) {
    return std::unexpected(unknown_asset(fmt::format("procedural brick index {}", *asset)));
  }
  out.asset = names.procedural[*asset];
  for (std::size_t axis = 0; axis < 3; ++axis) out.size[axis] = static_cast<std::uint16_t>(c.sizes[axis][slot]);
  out.has_size = 1;
  return {};
}

// Writes field(brick, cell) for every brick the column reaches.
template <typename Write>
void fill_column(std::vector<brick>& bricks, const integer_cells& cells, Write write) {
  cells.for_each(bricks.size(), [&](std::uint64_t i, std::int64_t cell) { write(bricks[i], cell); });
}

// Sets `flag` of brick i from bit i of the flag bytes; bricks past the bytes keep their default.
template <typename Write>
void fill_flags(std::vector<brick>& bricks, const std::vector<std::uint8_t>& flags, Write write) {
  const std::size_t count = std::min<std::size_t>(bricks.size(), flags.size() * 8);
  for (std::size_t i = 0; i < count; ++i) write(bricks[i], (flags[i / 8] >> (i % 8)) & 1u);
}

// The columns after the asset, one typed pass each over the bricks; a short column leaves the defaults.
void fill_fields(std::vector<brick>& bricks, const brick_columns& c, chunk_coord chunk) {
  fill_column(bricks, c.owners, [](brick& b, std::int64_t v) { b.owner_index = static_cast<std::int32_t>(v); });
  if (c.original_owners) {
    const std::uint64_t given = std::min<std::uint64_t>(c.original_owners->size(), bricks.size());
    fill_column(bricks, *c.original_owners,
                [](brick& b, std::int64_t v) { b.original_owner_index = static_cast<std::int32_t>(v); });
    for (std::uint64_t i = given; i < bricks.size(); ++i) bricks[i].original_owner_index = bricks[i].owner_index;
  } else {
    for (brick& b : bricks) b.original_owner_index = b.owner_index;
  }
  fill_column(bricks, c.orientations, [](brick& b, std::int64_t v) { b.orientation = static_cast<std::uint8_t>(v); });
  fill_column(bricks, c.materials, [](brick& b, std::int64_t v) { b.material_index = static_cast<std::int32_t>(v); });

  // chunk_world_position per axis: the chunk's centre plus the relative position, wrapping in 32 bits.
  const grid_position centre = chunk_world_position(chunk, {0, 0, 0});
  for (std::size_t axis = 0; axis < 3; ++axis) {
    const auto base = static_cast<std::uint32_t>(centre[axis]);
    fill_column(bricks, c.positions[axis], [base, axis](brick& b, std::int64_t v) {
      b.position[axis] = static_cast<std::int32_t>(base + static_cast<std::uint32_t>(v));
    });
  }
  for (std::size_t channel = 0; channel < 4; ++channel) {
    fill_column(bricks, c.colors[channel],
                [channel](brick& b, std::int64_t v) { b.color[channel] = static_cast<std::uint8_t>(v); });
  }
  fill_flags(bricks, c.visibility, [](brick& b, unsigned bit) { b.visible = static_cast<std::uint8_t>(bit); });
  for (const auto& [bit, flags] : c.collision) {
    const auto mask = static_cast<std::uint8_t>(1u << bit);
    fill_flags(bricks, flags, [mask](brick& b, unsigned set) {
      if (set) b.collision_flags |= mask;
    });
  }
}

}  // namespace

brick_asset_names build_brick_asset_names(const world_tables& tables) {
  brick_asset_names names;
  names.basic.reserve(tables.basic_brick_asset_names.size());
  for (const std::string& name : tables.basic_brick_asset_names) names.basic.emplace_back(name);
  names.procedural.reserve(tables.procedural_brick_asset_names.size());
  for (const std::string& name : tables.procedural_brick_asset_names) names.procedural.emplace_back(name);
  return names;
}

save_result<std::vector<brick>> decode_bricks(const schema_registry& registry, const schema_value& chunk_value,
                                              chunk_coord chunk, const brick_asset_names& asset_names,
                                              std::optional<std::int32_t>& procedural_start) {
  KOVEL_TRY(columns, read_columns(registry.names(), chunk_value, procedural_start));
  const brick_columns& c = *columns;
  std::vector<brick> bricks;
  bricks.reserve(c.types.size());
  std::optional<save_error> failure;
  c.types.for_each(c.types.size(), [&](std::uint64_t i, std::int64_t type) {
    if (failure) return;
    brick& b = bricks.emplace_back();
    b.colors_are_linear = c.colors_are_linear;
    if (auto resolved = resolve_asset(c, asset_names, static_cast<std::uint32_t>(type), b); !resolved) {
      failure = error_with_context(resolved.error(), fmt::format("brick {}", i));
    }
  });
  if (failure) return std::unexpected(std::move(*failure));
  fill_fields(bricks, c, chunk);
  return bricks;
}

void read_brick_chunk(const grid_read_context& context, std::size_t index) {
  const grid_work_item& item = context.items[index];
  brick_chunk& slot = context.slots[index];
  if (!item.schema) return;
  save_result<byte_vector> read_now;
  if (!item.bytes) {
    read_now = context.fs->read_file(item.path);
    if (!read_now) return;  // an unreadable chunk file leaves the chunk out, as a missing one does
  }
  const byte_view bytes = item.bytes ? *item.bytes : *read_now;
  const auto value = decode_value(*item.schema, "BRSavedBrickChunkSoA", bytes);
  if (!value) {
    slot.error = error_with_context(value.error(), item.path);
    return;
  }
  auto bricks = decode_bricks(*item.schema, *value, context.chunk_list[index], *context.asset_names,
                              slot.procedural_start);
  if (!bricks) {
    slot.error = error_with_context(bricks.error(), item.path);
    return;
  }
  slot.bricks = std::move(*bricks);
}

}  // namespace kovel
