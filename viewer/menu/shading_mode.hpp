#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace zinta {

enum class shading_mode : std::int32_t { basic = 0, retro = 1, dithered = 2, toon = 3, ssao = 4 };

// The five modes in menu order.
std::span<const shading_mode> shading_mode_list();

// "basic" for values outside the five modes.
std::string_view shading_mode_name(shading_mode mode);

// Case-insensitive over ASCII letters; nothing else is trimmed or folded.
std::optional<shading_mode> parse_shading_mode(std::string_view text);

// Divisor between the output size and the size the scene is drawn at: "retro" draws at a quarter.
std::uint32_t pixel_scale(shading_mode mode);

}  // namespace zinta
