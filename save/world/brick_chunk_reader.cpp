#include "save/world/brick_chunk_reader.hpp"

#include <algorithm>
#include <array>
#include <utility>

#include <fmt/format.h>

#include "save/schema/integer_cells.hpp"
#include "save/schema/schema_decoder.hpp"
#include "save/schema/value_access.hpp"

namespace kovel {

namespace {

template <std::size_t N>
using cell_columns = std::array<integer_cells, N>;

using column_getter = save_result<integer_cells> (*)(const name_table&, const schema_value&, field_path);

constexpr std::array<std::string_view, 2> counter_leaves = {"AssetIndex", "NumSizes"};
constexpr std::array<std::string_view, 3> xyz = {"X", "Y", "Z"};
constexpr std::array<std::string_view, 4> rgba = {"R", "G", "B", "A"};

// The members a chunk decode gathers straight into columns, in the order of `column_member`.
enum class column_member : std::size_t {
  size_counters,
  sizes,
  types,
  owners,
  original_owners,
  orientations,
  materials,
  positions,
  colors,
  visibility,
  first_collision,  // then the other collision columns, in the order of collision_columns
};

constexpr std::size_t column_member_count = static_cast<std::size_t>(column_member::first_collision) + 8;

constexpr std::array<column_request, column_member_count> chunk_column_requests = [] {
  std::array<column_request, column_member_count> requests{{
      {"BrickSizeCounters", {}, counter_leaves},
      {"BrickSizes", {}, xyz},
      {"BrickTypeIndices", {}, {}},
      {"OwnerIndices", {}, {}},
      {"OriginalOwnerIndices", {}, {}},
      {"Orientations", {}, {}},
      {"MaterialIndices", {}, {}},
      {"RelativePositions", {}, xyz},
      {"ColorsAndAlphas", {}, rgba},
      {"VisibilityFlags", "Flags", {}},
  }};
  for (std::size_t bit = 0; bit < collision_columns.size(); ++bit) {
    requests[static_cast<std::size_t>(column_member::first_collision) + bit] = {collision_columns[bit],
                                                                                 "Flags", {}};
  }
  return requests;
}();

// The decoded value of a chunk and the columns gathered while it was decoded: a gathered member is taken
// from its columns (once), any other read from the value.
struct chunk_source {
  const name_table& names;
  const schema_value& value;
  std::span<std::optional<std::vector<integer_cells>>> gathered;  // by column_member; empty: none

  std::optional<std::vector<integer_cells>> take(column_member member) {
    const auto index = static_cast<std::size_t>(member);
    if (index >= gathered.size() || !gathered[index]) return std::nullopt;
    return std::exchange(gathered[index], std::nullopt);
  }
};

// The members `leaves` of every element of the array of structs `member`. A missing member keeps the
// getter's error; any unreadable column gives invalid_chunk with `malformed`.
template <std::size_t N>
save_result<cell_columns<N>> read_struct_columns(chunk_source& source, column_member which,
                                                 std::string_view member,
                                                 const std::array<std::string_view, N>& leaves,
                                                 column_getter getter, std::string_view malformed) {
  cell_columns<N> columns;
  if (auto gathered = source.take(which)) {
    std::ranges::move(*gathered, columns.begin());
    return columns;
  }
  KOVEL_TRY(array, get_field(source.names, source.value, member));
  for (std::size_t i = 0; i < N; ++i) {
    auto cells = getter(source.names, **array, field_path(&leaves[i], 1));
    if (!cells) return fail(error_code::invalid_chunk, std::string(malformed));
    columns[i] = std::move(*cells);
  }
  return columns;
}

save_result<integer_cells> read_integer_array(chunk_source& source, column_member which,
                                              std::string_view name) {
  if (auto gathered = source.take(which)) return std::move(gathered->front());
  return integer_array_cells(source.names, source.value, name);
}

// get_flags_field, each gathered cell cut to 8 bits as it cuts them.
save_result<std::vector<std::uint8_t>> read_flags(chunk_source& source, column_member which,
                                                  std::string_view name) {
  if (auto gathered = source.take(which)) {
    const integer_cells& cells = gathered->front();
    std::vector<std::uint8_t> flags(cells.size());
    cells.for_each(cells.size(),
                   [&](std::uint64_t i, std::int64_t cell) { flags[i] = static_cast<std::uint8_t>(cell); });
    return flags;
  }
  return get_flags_field(source.names, source.value, name);
}

// Which procedural asset each size slot belongs to: the first counter whose running sum of sizes passes
// the slot. Sums wrap in 32 bits as the counts are stored, so they need not rise; one sweep with the largest
// sum so far still gives every slot its first counter, in time linear in counters plus slots.
class size_counters {
 public:
  static save_result<size_counters> read(chunk_source& source) {
    KOVEL_TRY(columns, read_struct_columns(source, column_member::size_counters, "BrickSizeCounters",
                                           counter_leaves, unsigned_column_cells, "malformed brick size counter"));
    size_counters counters;
    counters.columns_ = std::move(*columns);
    return counters;
  }

  // Gives each of the first `slot_count` slots (the number of sizes: no other slot is ever looked up) its
  // counter's asset.
  void index_slots(std::uint64_t slot_count) {
    const auto& [assets, counts] = columns_;
    std::uint32_t sum = 0;
    std::uint64_t covered = 0;  // every slot below is given to its counter
    slot_assets_.reserve(slot_count);
    for (std::uint64_t k = 0; k < assets.size() && covered < slot_count; ++k) {
      sum += static_cast<std::uint32_t>(counts[k]);
      const std::uint64_t end = std::min<std::uint64_t>(sum, slot_count);
      for (; covered < end; ++covered) slot_assets_.push_back(static_cast<std::uint32_t>(assets[k]));
    }
  }

  // The asset of the first counter whose running sum passes `slot`, or none.
  std::optional<std::uint32_t> asset_of(std::uint32_t slot) const {
    return slot < slot_assets_.size() ? std::optional(slot_assets_[slot]) : std::nullopt;
  }

  // The counter columns are done with once the slots are indexed.
  void drop_columns() { columns_ = {}; }
  std::uint64_t owned_bytes() const { return slot_assets_.capacity() * sizeof(std::uint32_t); }

 private:
  cell_columns<2> columns_;                 // AssetIndex, NumSizes
  std::vector<std::uint32_t> slot_assets_;  // the asset of every slot some counter covers
};

// Every column of a chunk, read in place where packed; all but the types may be shorter than the bricks.
struct brick_columns {
  // Whether any column is read in place from the decoded value; the bytes the columns hold themselves.
  bool borrows() const;
  std::uint64_t owned_bytes() const;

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
  std::vector<std::pair<std::uint8_t, std::vector<std::uint8_t>>>
      collision;  // (bit, flags) of present columns
};

save_result<brick_columns> read_columns(chunk_source source, std::optional<std::int32_t>& procedural_start) {
  const name_table& names = source.names;
  const schema_value& chunk_value = source.value;
  brick_columns c;
  KOVEL_TRY(start, get_integer_field(names, chunk_value, "ProceduralBrickStartingIndex"));
  c.procedural_start = static_cast<std::uint32_t>(*start);
  procedural_start = static_cast<std::int32_t>(c.procedural_start);

  KOVEL_TRY(counters, size_counters::read(source));
  c.counters = std::move(*counters);
  KOVEL_TRY(sizes, read_struct_columns(source, column_member::sizes, "BrickSizes", xyz, unsigned_column_cells,
                                       "malformed brick size"));
  c.sizes = std::move(*sizes);
  c.counters.index_slots(c.sizes[0].size());
  c.counters.drop_columns();
  KOVEL_TRY(types, read_integer_array(source, column_member::types, "BrickTypeIndices"));
  c.types = std::move(*types);
  KOVEL_TRY(owners, read_integer_array(source, column_member::owners, "OwnerIndices"));
  c.owners = std::move(*owners);
  if (has_field(names, chunk_value, "OriginalOwnerIndices")) {
    KOVEL_TRY(original, read_integer_array(source, column_member::original_owners, "OriginalOwnerIndices"));
    c.original_owners = std::move(*original);
  }
  KOVEL_TRY(orientations, read_integer_array(source, column_member::orientations, "Orientations"));
  c.orientations = std::move(*orientations);
  KOVEL_TRY(materials, read_integer_array(source, column_member::materials, "MaterialIndices"));
  c.materials = std::move(*materials);
  KOVEL_TRY(positions, read_struct_columns(source, column_member::positions, "RelativePositions", xyz,
                                           integer_column_cells, "malformed relative position"));
  c.positions = std::move(*positions);
  KOVEL_TRY(colors, read_struct_columns(source, column_member::colors, "ColorsAndAlphas", rgba,
                                        unsigned_column_cells, "malformed brick colour"));
  c.colors = std::move(*colors);

  if (has_field(names, chunk_value, "bColorsAreLinear")) {
    KOVEL_TRY(linear, get_field(names, chunk_value, "bColorsAreLinear"));
    if (const bool* flag = (*linear)->get_if<bool>()) c.colors_are_linear = *flag ? 1 : 0;
  }
  KOVEL_TRY(visibility, read_flags(source, column_member::visibility, "VisibilityFlags"));
  c.visibility = std::move(*visibility);
  for (std::size_t bit = 0; bit < collision_columns.size(); ++bit) {
    const auto which =
        static_cast<column_member>(static_cast<std::size_t>(column_member::first_collision) + bit);
    KOVEL_TRY(flags, read_flags(source, which, collision_columns[bit]));
    // A column without bytes clears its bit for every brick, as an absent one does.
    if (!flags->empty()) c.collision.emplace_back(static_cast<std::uint8_t>(bit), std::move(*flags));
  }
  return c;
}

// Every integer column of a chunk, for the questions asked of all of them.
template <typename Visit>
void for_each_cells(const brick_columns& c, Visit visit) {
  for (const integer_cells* cells : {&c.types, &c.owners, &c.orientations, &c.materials}) visit(*cells);
  if (c.original_owners) visit(*c.original_owners);
  for (const auto* group : {&c.sizes, &c.positions}) {
    for (const integer_cells& cells : *group) visit(cells);
  }
  for (const integer_cells& cells : c.colors) visit(cells);
}

bool brick_columns::borrows() const {
  bool any = false;
  for_each_cells(*this, [&](const integer_cells& cells) { any = any || cells.borrows(); });
  return any;
}

std::uint64_t brick_columns::owned_bytes() const {
  std::uint64_t bytes = counters.owned_bytes() + visibility.capacity();
  for_each_cells(*this, [&](const integer_cells& cells) { bytes += cells.owned_bytes(); });
  for (const auto& [bit, flags] : collision) bytes += flags.capacity();
  return bytes;
}

[[gnu::cold]] save_error unknown_asset(std::string detail) {
  return make_error(error_code::unknown_world_asset, std::move(detail));
}

// The asset and size of type index `type`: basic below the procedural start, else a size slot.
struct resolved_type {
  std::uint32_t asset = no_brick_asset;
  std::optional<std::uint32_t> slot;  // a procedural brick's size slot
};

save_result<resolved_type> resolve_type(const brick_columns& c, const brick_asset_names& names,
                                        std::uint32_t type) {
  if (type < c.procedural_start) {
    if (type >= names.basic) return std::unexpected(unknown_asset(fmt::format("basic brick index {}", type)));
    return resolved_type{type, std::nullopt};
  }
  const std::uint32_t slot = type - c.procedural_start;
  if (slot >= c.sizes[0].size()) return std::unexpected(unknown_asset(fmt::format("size slot {}", slot)));
  const auto asset = c.counters.asset_of(slot);
  if (!asset)
    return std::unexpected(unknown_asset(fmt::format("size slot {} is outside every counter", slot)));
  if (*asset >= names.procedural) {
    return std::unexpected(unknown_asset(fmt::format("procedural brick index {}", *asset)));
  }
  return resolved_type{static_cast<std::uint32_t>(names.basic + *asset), slot};
}

// The first brick whose type index names no asset, as "brick <i>" around the reason.
save_result<void> check_types(const brick_columns& c, const brick_asset_names& names) {
  std::optional<save_error> failure;
  std::uint64_t failed_at = 0;
  c.types.for_each(c.types.size(), [&](std::uint64_t i, std::int64_t type) {
    if (failure) return;
    if (auto resolved = resolve_type(c, names, static_cast<std::uint32_t>(type)); !resolved) {
      failure = std::move(resolved.error());
      failed_at = i;
    }
  });
  if (failure) return std::unexpected(error_with_context(*failure, fmt::format("brick {}", failed_at)));
  return {};
}

// Writes field(brick, cell) for every brick the column reaches.
template <typename Write>
void fill_column(std::span<brick> bricks, const integer_cells& cells, Write write) {
  cells.for_each(bricks.size(), [&](std::uint64_t i, std::int64_t cell) { write(bricks[i], cell); });
}

// Sets `flag` of brick i from bit i of the flag bytes; bricks past the bytes keep their default.
template <typename Write>
void fill_flags(std::span<brick> bricks, const std::vector<std::uint8_t>& flags, Write write) {
  const std::size_t count = std::min<std::size_t>(bricks.size(), flags.size() * 8);
  for (std::size_t i = 0; i < count; ++i) write(bricks[i], (flags[i / 8] >> (i % 8)) & 1u);
}

// Every field of default-made bricks, one typed pass per column; a short column leaves the defaults. The
// types were checked: every one resolves.
void fill_bricks(std::span<brick> bricks, const brick_columns& c, chunk_coord chunk,
                 const brick_asset_names& names) {
  c.types.for_each(bricks.size(), [&](std::uint64_t i, std::int64_t type) {
    brick& b = bricks[i];
    b.colors_are_linear = c.colors_are_linear;
    const resolved_type resolved = *resolve_type(c, names, static_cast<std::uint32_t>(type));
    b.asset = resolved.asset;
    if (resolved.slot) {
      for (std::size_t axis = 0; axis < 3; ++axis) {
        b.size[axis] = static_cast<std::uint16_t>(c.sizes[axis][*resolved.slot]);
      }
      b.has_size = 1;
    }
  });
  fill_column(bricks, c.owners,
              [](brick& b, std::int64_t v) { b.owner_index = static_cast<std::int32_t>(v); });
  if (c.original_owners) {
    const std::uint64_t given = std::min<std::uint64_t>(c.original_owners->size(), bricks.size());
    fill_column(bricks, *c.original_owners,
                [](brick& b, std::int64_t v) { b.original_owner_index = static_cast<std::int32_t>(v); });
    for (std::uint64_t i = given; i < bricks.size(); ++i)
      bricks[i].original_owner_index = bricks[i].owner_index;
  } else {
    for (brick& b : bricks) b.original_owner_index = b.owner_index;
  }
  fill_column(bricks, c.orientations,
              [](brick& b, std::int64_t v) { b.orientation = static_cast<std::uint8_t>(v); });
  fill_column(bricks, c.materials,
              [](brick& b, std::int64_t v) { b.material_index = static_cast<std::int32_t>(v); });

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
  fill_flags(bricks, c.visibility,
             [](brick& b, unsigned bit) { b.visible = static_cast<std::uint8_t>(bit); });
  for (const auto& [bit, flags] : c.collision) {
    const auto mask = static_cast<std::uint8_t>(1u << bit);
    fill_flags(bricks, flags, [mask](brick& b, unsigned set) {
      if (set) b.collision_flags |= mask;
    });
  }
}

}  // namespace

brick_asset_names build_brick_asset_names(const world_tables& tables) {
  return {tables.basic_brick_asset_names.size(), tables.procedural_brick_asset_names.size()};
}

save_result<std::vector<brick>> decode_bricks(const schema_registry& registry,
                                              const schema_value& chunk_value, chunk_coord chunk,
                                              const brick_asset_names& asset_names,
                                              std::optional<std::int32_t>& procedural_start) {
  KOVEL_TRY(columns, read_columns({registry.names(), chunk_value, {}}, procedural_start));
  KOVEL_CHECK(check_types(*columns, asset_names));
  std::vector<brick> bricks(columns->types.size());
  fill_bricks(bricks, *columns, chunk, asset_names);
  return bricks;
}

struct brick_chunk_columns::parts {
  schema_value value;     // empty when no column reads from it
  brick_columns columns;  // read from `value`, which stays where it is
  std::uint64_t held_bytes = 0;
};

brick_chunk_columns::brick_chunk_columns() = default;
brick_chunk_columns::brick_chunk_columns(brick_chunk_columns&&) noexcept = default;
brick_chunk_columns& brick_chunk_columns::operator=(brick_chunk_columns&&) noexcept = default;
brick_chunk_columns::~brick_chunk_columns() = default;

save_result<brick_chunk_columns> brick_chunk_columns::decode(const schema_registry& registry, byte_view bytes,
                                                             const brick_asset_names& asset_names,
                                                             std::optional<std::int32_t>& procedural_start,
                                                             decode_budget& budget) {
  // Arrays of structs and of integers are gathered into the columns as they are decoded: as values they
  // would take some 800 bytes a brick, and the columns are all that is read of them.
  KOVEL_TRY(root, decode_gathering(registry, "BRSavedBrickChunkSoA", bytes, budget, chunk_column_requests));
  brick_chunk_columns decoded;
  decoded.parts_ = std::make_unique<parts>(parts{std::move(root->value), {}, 0});
  KOVEL_TRY(columns,
            read_columns({registry.names(), decoded.parts_->value, root->columns}, procedural_start));
  KOVEL_CHECK(check_types(*columns, asset_names));
  parts& kept = *decoded.parts_;
  kept.columns = std::move(*columns);
  // Columns stored as msgpack arrays were gathered into vectors of their own: the rest of the decoded value
  // goes at once rather than wait for the bricks to be built.
  std::uint64_t value_bytes = budget.used();
  if (!kept.columns.borrows()) {
    kept.value = schema_value{};
    value_bytes = 0;
  }
  kept.held_bytes = value_bytes + kept.columns.owned_bytes();
  return decoded;
}

std::uint64_t brick_chunk_columns::held_bytes() const { return parts_ ? parts_->held_bytes : 0; }

std::uint64_t brick_chunk_columns::brick_count() const { return parts_ ? parts_->columns.types.size() : 0; }

void brick_chunk_columns::build(std::span<brick> out, chunk_coord chunk,
                                const brick_asset_names& asset_names) const {
  std::ranges::fill(out, brick{});
  if (parts_) fill_bricks(out, parts_->columns, chunk, asset_names);
}

}  // namespace kovel
