/*
 * Works out where a prefab's main grid sits. It finds the "addedGlobalGridOffset" object in the
 * text of Meta/Prefab.json and reads its x, y and z with find_json_integer. When the main grid's
 * bricks turn out re-centred around the origin, it adds 1024 to every axis. The text is only
 * scanned, never parsed as JSON.
 */
#include "viewer/scene/prefab_offset.hpp"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <string>

namespace zinta {
namespace {

std::array<std::int32_t, 3> stated_offset(std::string_view text) {
  // Only the first occurrence of the key counts. The object runs from the next '{' to the first
  // '}' after it.
  const std::size_t key = text.find("\"addedGlobalGridOffset\"");
  if (key == std::string_view::npos) return {};
  const std::size_t open = text.find('{', key);
  if (open == std::string_view::npos) return {};
  const std::size_t close = text.find('}', open);
  if (close == std::string_view::npos) return {};
  const std::string_view object = text.substr(open, close - open + 1);
  const auto x = find_json_integer(object, "\"x\"");
  const auto y = find_json_integer(object, "\"y\"");
  const auto z = find_json_integer(object, "\"z\"");
  // One axis missing or unreadable gives a zero offset on all three axes, not a partial one.
  if (!x || !y || !z) return {};
  return {*x, *y, *z};
}

const kovel::brick_grid* first_main_grid(const kovel::world& world) {
  for (const kovel::brick_grid& grid : world.grids)
    if (grid.is_main_grid()) return &grid;
  return nullptr;
}

// Prefabs saved around the origin store their bricks re-centred: the main grid's centre, with the stated
// offset and the chunk centre added, lies within 256 units of zero on at least two axes.
bool is_recentred(const kovel::brick_grid& grid, const std::array<std::int32_t, 3>& offset) {
  // Requires at least one brick; prefab_offset checks this before calling.
  std::array<std::int32_t, 3> low = grid.bricks.front().position;
  std::array<std::int32_t, 3> high = low;
  for (const kovel::brick& b : grid.bricks) {
    for (std::size_t a = 0; a < 3; ++a) {
      low[a] = std::min(low[a], b.position[a]);
      high[a] = std::max(high[a], b.position[a]);
    }
  }
  int near_axes = 0;
  for (std::size_t a = 0; a < 3; ++a) {
    // The midpoint is taken in 64 bits, so two large int32 values cannot overflow. Example: low
    // -100, high 300 and offset -1024 give 100 - 1024 + 1024 = 100, which counts as near.
    const std::int64_t centre = (std::int64_t{low[a]} + high[a]) / 2 + offset[a] + 1024;
    if (std::llabs(centre) < 257) ++near_axes;
  }
  return near_axes >= 2;
}

}  // namespace

std::optional<std::int32_t> find_json_integer(std::string_view text, std::string_view key) {
  // Text of two characters or fewer yields nothing.
  if (text.size() <= 2) return std::nullopt;
  const std::size_t at = text.find(key);
  if (at == std::string_view::npos) return std::nullopt;
  // The colon is the first one after the key; anything may lie between them.
  std::size_t i = text.find(':', at + key.size());
  if (i == std::string_view::npos) return std::nullopt;
  ++i;
  while (i < text.size() && (text[i] == '\t' || text[i] == '\n' || text[i] == '\r' || text[i] == ' ')) ++i;
  if (i == text.size()) return std::nullopt;
  const bool negative = text[i] == '-';
  // A lone '-' at the end yields nothing. A '-' followed by a non-digit fails the digits check
  // below.
  if (negative && ++i == text.size()) return std::nullopt;
  std::uint64_t value = 0;
  std::size_t digits = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i, ++digits) {
    value = value * 10 + static_cast<std::uint64_t>(text[i] - '0');
    // Stops as soon as the value passes 2^32 - 1, so the uint64 never overflows. "-2147483648"
    // still fits; "2147483648" is then rejected as too large for int32.
    if (value > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
  }
  if (digits == 0) return std::nullopt;
  const std::int64_t signed_value =
      negative ? -static_cast<std::int64_t>(value) : static_cast<std::int64_t>(value);
  if (signed_value < std::numeric_limits<std::int32_t>::min() ||
      signed_value > std::numeric_limits<std::int32_t>::max()) {
    return std::nullopt;
  }
  return static_cast<std::int32_t>(signed_value);
}

std::array<std::int32_t, 3> prefab_offset(const kovel::world& world) {
  const kovel::shared_bytes* prefab = world.other_files.find(std::string_view("Meta/Prefab.json"));
  if (prefab == nullptr) return {};
  const kovel::byte_vector& bytes = *prefab;
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  std::array<std::int32_t, 3> offset = stated_offset(text);
  const kovel::brick_grid* main_grid = first_main_grid(world);
  if (main_grid != nullptr && !main_grid->bricks.empty() && is_recentred(*main_grid, offset)) {
    // Adding through uint32 wraps instead of overflowing a signed value. {0, 0, 0} becomes {1024,
    // 1024, 1024}.
    for (std::int32_t& c : offset) c = static_cast<std::int32_t>(static_cast<std::uint32_t>(c) + 1024u);
  }
  return offset;
}

}  // namespace zinta
