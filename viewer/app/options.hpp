#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <stdexcept>
#include <string_view>

#include "viewer/menu/shading_mode.hpp"

namespace zinta {

// The parsed command line, the viewer's only configuration.
struct options {
  bool headless = false;
  bool control = false;
  bool help = false;
  bool dump_bricks = false;
  std::uint32_t width = 1280;
  std::uint32_t height = 720;
  bool size_given = false;   // pins the render size to width x height
  std::uint64_t frames = 0;  // 0: no limit
  std::optional<std::filesystem::path> screenshot;
  zinta::shading_mode shading_mode = zinta::shading_mode::basic;
  float speed = 1.0f;
  std::optional<float> fixed_step;  // seconds per frame: the reciprocal of the --fixed-step rate
  std::filesystem::path save;
  bool save_given = false;
};

// A bad command line; the text is what the user sees after "fatal: ".
struct option_error : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Every field at its default; the save is brickadia-city-ea2-2881.brdb in the Downloads folder.
options default_options();

// Parses the arguments after the program name. Throws option_error on the first bad argument, or for
// options that conflict.
options parse_options(std::span<const char* const> arguments);

// The argument after `index`, which is advanced to it; "NAME: missing value" when there is none.
std::string_view next_option_value(std::span<const char* const> arguments, std::size_t& index,
                                   std::string_view name);

// One or more ASCII digits with a value up to 4294967295; "NAME: out of range: TEXT" for more,
// "NAME: not a number: TEXT" for any other text.
std::uint32_t parse_option_uint(std::string_view text, std::string_view name);

// A decimal float that is finite and greater than 0; "NAME: out of range: TEXT" when its magnitude is too
// large or too small for a float, "NAME: not a number: TEXT" when the text is no float, "NAME: must be
// positive" when it is 0 or less (or NaN), "NAME: must be finite" for infinity.
float parse_option_float(std::string_view text, std::string_view name);

// How a number's text parsed: whole and in range, not a number of the kind at all, or a number of the
// kind that its type cannot hold.
enum class parse_status { parsed, not_a_number, out_of_range };

// The digit rule of parse_option_uint without an error text; `out` is meaningful only when parsed.
parse_status parse_decimal_u32(std::string_view text, std::uint32_t& out);

// The whole text as a decimal float in general notation (inf and nan included), without an error text.
parse_status parse_decimal_float(std::string_view text, float& out);

}  // namespace zinta
