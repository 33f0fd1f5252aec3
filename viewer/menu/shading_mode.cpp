/*
 * Maps the five shading modes to and from their lower-case names through two arrays kept in the
 * same order, and gives the divisor that makes retro draw at a lower resolution.
 */
#include "viewer/menu/shading_mode.hpp"

#include <algorithm>
#include <array>
#include <string>

#include "viewer/menu/ascii_case.hpp"

namespace zinta {
namespace {

// Position i of modes pairs with position i of names, and each enum value equals its position,
// which shading_mode_name relies on when it indexes names by value.
constexpr std::array<shading_mode, 5> modes = {
    shading_mode::basic, shading_mode::retro, shading_mode::dithered, shading_mode::toon, shading_mode::ssao};
constexpr std::array<std::string_view, 5> names = {"basic", "retro", "dithered", "toon", "ssao"};

}  // namespace

std::span<const shading_mode> shading_mode_list() { return modes; }

std::string_view shading_mode_name(shading_mode mode) {
  const auto value = static_cast<std::int32_t>(mode);
  return value >= 0 && value < static_cast<std::int32_t>(names.size())
             ? names[static_cast<std::size_t>(value)]
             : names[0];
}

std::optional<shading_mode> parse_shading_mode(std::string_view text) {
  std::string lowered(text);
  // Lowering the copy first lets "SSAO" or "Toon" match the lower-case names; anything else, such
  // as surrounding spaces, still fails to match.
  std::ranges::transform(lowered, lowered.begin(), ascii_lower);
  for (std::size_t i = 0; i < names.size(); ++i)
    if (lowered == names[i]) return modes[i];
  return std::nullopt;
}

std::uint32_t pixel_scale(shading_mode mode) { return mode == shading_mode::retro ? 4 : 1; }

}  // namespace zinta
