/*
 * Parses the command-line arguments into an options value, starting from default_options and
 * reading the arguments left to right, so a repeated option overwrites its earlier value. Numbers
 * go through parse_decimal_u32 or parse_decimal_float, which return a status, and check_parsed
 * turns that status into an option_error. The rules that tie options together are checked after
 * the loop, so the order of the arguments does not affect them. Every failure is an option_error
 * whose text names the option and the offending value.
 */
#include "viewer/app/options.hpp"

#include <charconv>
#include <cmath>
#include <string>

#include <fmt/format.h>

#include "viewer/menu/environment_folders.hpp"

namespace zinta {
namespace {

constexpr std::string_view default_save_name = "brickadia-city-ea2-2881.brdb";

[[noreturn]] void fail_not_a_number(std::string_view name, std::string_view text) {
  throw option_error(fmt::format("{}: not a number: {}", name, text));
}

[[noreturn]] void fail_out_of_range(std::string_view name, std::string_view text) {
  throw option_error(fmt::format("{}: out of range: {}", name, text));
}

// Returns quietly only when the status is parsed; out_of_range is tested first so it gets its own
// message.
void check_parsed(parse_status status, std::string_view name, std::string_view text) {
  if (status == parse_status::out_of_range) fail_out_of_range(name, text);
  if (status != parse_status::parsed) fail_not_a_number(name, text);
}

// "800x600" sets 800 by 600. "x600" and "800x" name the whole value as not a number, and "800x0"
// is a zero extent. Only the first 'x' splits, so "8x6x4" fails with "--size: not a number: 6x4".
void parse_size(std::string_view value, options& result) {
  const std::size_t x = value.find('x');
  if (value.empty() || x == std::string_view::npos)
    throw option_error(fmt::format("--size: expected WIDTHxHEIGHT, got {}", value));
  // An empty side would be named as nothing at all: the whole value names it.
  if (x == 0 || x + 1 == value.size()) fail_not_a_number("--size", value);
  result.width = parse_option_uint(value.substr(0, x), "--size");
  result.height = parse_option_uint(value.substr(x + 1), "--size");
  if (result.width == 0 || result.height == 0) throw option_error("--size: zero extent");
  result.size_given = true;
}

// The rate's reciprocal must be a number too: a tiny rate would make the step infinite.
float parse_fixed_step(std::string_view value) {
  // "--fixed-step 60" gives a step of 1/60, 0.016666668 seconds. A rate small enough that its
  // reciprocal overflows to infinity is reported as out of range.
  const float step = 1.0f / parse_option_float(value, "--fixed-step");
  if (!std::isfinite(step)) fail_out_of_range("--fixed-step", value);
  return step;
}

}  // namespace

options default_options() {
  options result;
  result.save = downloads_folder() / default_save_name;
  return result;
}

// frames_given records an explicit --frames, so that the headless default of one frame does not
// override "--frames 0". An explicit "--frames 0" then hits the error below.
options parse_options(std::span<const char* const> arguments) {
  options result = default_options();
  bool frames_given = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    // The lambda advances i past the value, so the value is not read as the next argument. Only
    // options that take a value call it.
    const auto value = [&] { return next_option_value(arguments, i, argument); };
    if (argument == "-h" || argument == "--help") {
      result.help = true;
    } else if (argument == "--headless") {
      result.headless = true;
    } else if (argument == "--control") {
      result.control = true;
    } else if (argument == "--dump-bricks") {
      result.dump_bricks = true;
    } else if (argument == "--size") {
      parse_size(value(), result);
    } else if (argument == "--save") {
      result.save = std::filesystem::path(std::string(value()));
      result.save_given = true;
    } else if (argument == "--speed") {
      // The option's own spelling is passed as the name, so parse errors read, for example,
      // "--speed: must be positive".
      result.speed = parse_option_float(value(), argument);
    } else if (argument == "--frames") {
      result.frames = parse_option_uint(value(), argument);
      frames_given = true;
    } else if (argument == "--shader") {
      const std::string_view name = value();
      const std::optional<zinta::shading_mode> mode = parse_shading_mode(name);
      if (!mode) throw option_error(fmt::format("--shader: unknown mode: {}", name));
      result.shading_mode = *mode;
    } else if (argument == "--fixed-step") {
      result.fixed_step = parse_fixed_step(value());
    } else if (argument == "--screenshot") {
      result.screenshot = std::filesystem::path(std::string(value()));
    } else {
      throw option_error(fmt::format("unknown argument: {}", argument));
    }
  }
  // The dump ends the program before anything is drawn.
  if (result.dump_bricks && result.screenshot && !result.help)
    throw option_error("--dump-bricks and --screenshot conflict: the dump draws no picture");
  // A plain headless run draws one frame and ends.
  if (!frames_given && result.headless && !result.control) result.frames = 1;
  // Without a window, a frame limit or commands, nothing would draw a frame or end the run.
  if (result.headless && !result.control && result.frames == 0 && !result.help && !result.dump_bricks)
    throw option_error("--frames 0: a headless run without --control needs a frame limit to end");
  return result;
}

std::string_view next_option_value(std::span<const char* const> arguments, std::size_t& index,
                                   std::string_view name) {
  // Reached when the option is the last argument and has no value after it.
  if (index + 1 >= arguments.size()) throw option_error(fmt::format("{}: missing value", name));
  return arguments[++index];
}

std::uint32_t parse_option_uint(std::string_view text, std::string_view name) {
  std::uint32_t value = 0;
  check_parsed(parse_decimal_u32(text, value), name, text);
  return value;
}

float parse_option_float(std::string_view text, std::string_view name) {
  float value = 0.0f;
  check_parsed(parse_decimal_float(text, value), name, text);
  if (!(value > 0.0f)) throw option_error(fmt::format("{}: must be positive", name));  // also nan, -inf
  // "inf" is a number, but no usable speed or rate.
  if (std::isinf(value)) throw option_error(fmt::format("{}: must be finite", name));
  return value;
}

// The digit scan makes the whole text count. from_chars alone would stop at the first non-digit
// and succeed on "12ab", and it would never see a sign or a space. "4294967296" is all digits but
// overflows, so it returns out_of_range.
parse_status parse_decimal_u32(std::string_view text, std::uint32_t& out) {
  if (text.empty()) return parse_status::not_a_number;
  for (char c : text)
    if (c < '0' || c > '9') return parse_status::not_a_number;
  const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), out);
  return error == std::errc::result_out_of_range ? parse_status::out_of_range : parse_status::parsed;
}

// General format accepts an exponent, inf and nan. "1e50" consumes its whole text but overflows,
// giving out_of_range. "1.5x" stops early and empty text stops at once; both give not_a_number.
parse_status parse_decimal_float(std::string_view text, float& out) {
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, out, std::chars_format::general);
  // A value beyond the type's range still consumes its whole text; only then is it out of range.
  if (stop != end) return parse_status::not_a_number;
  if (error == std::errc::result_out_of_range) return parse_status::out_of_range;
  return error == std::errc() ? parse_status::parsed : parse_status::not_a_number;
}

}  // namespace zinta
