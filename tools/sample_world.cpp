// Writes the sample world, or with a brick count the generated world of that size the benchmarks use
// (packed columns, or msgpack arrays with --msgpack, either world). The format follows the extension as the
// viewer reads it: ".brz" in any letter case writes a prefab archive, anything else a world database.
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "save/containers/save_extension.hpp"
#include "tools/save_builder/sample_world.hpp"
#include "tools/save_builder/save_placement.hpp"

namespace {

constexpr const char* usage = "usage: sample_world [--msgpack] OUTPUT.brdb|OUTPUT.brz [BRICK_COUNT]\n";

// The count of the command line, or none after saying why it is refused. A count too large to build is
// refused before anything is generated.
std::optional<std::uint64_t> brick_count(std::string_view text) {
  using kovel::support::max_generated_bricks;
  std::uint64_t bricks = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), bricks);
  const bool whole = end == text.data() + text.size();
  if (whole &&
      (error == std::errc::result_out_of_range || (error == std::errc{} && bricks > max_generated_bricks))) {
    std::fprintf(stderr, "sample_world: %.*s bricks is more than a generated world holds (%llu)\n",
                 static_cast<int>(text.size()), text.data(),
                 static_cast<unsigned long long>(max_generated_bricks));
    return std::nullopt;
  }
  if (error != std::errc{} || !whole || bricks == 0) {
    std::fprintf(stderr, "sample_world: not a brick count: %.*s\n", static_cast<int>(text.size()),
                 text.data());
    return std::nullopt;
  }
  return bricks;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace kovel::support;
  std::vector<std::string_view> arguments(argv + 1, argv + argc);
  const bool msgpack = !arguments.empty() && arguments.front() == "--msgpack";
  if (msgpack) arguments.erase(arguments.begin());
  for (const std::string_view argument : arguments) {
    if (argument == "-h" || argument == "--help") {
      std::fputs(usage, stdout);
      return 0;
    }
  }
  // A word that looks like an option is never taken for a file name (./-h names such a file).
  bool option_like = false;
  for (const std::string_view argument : arguments)
    option_like = option_like || argument.empty() || argument[0] == '-';
  if (arguments.empty() || arguments.size() > 2 || option_like) {
    if (std::ranges::find(arguments, "--msgpack") != arguments.end())
      std::fputs("sample_world: --msgpack goes before the path\n", stderr);
    std::fputs(usage, stderr);
    return 2;
  }
  std::optional<std::uint64_t> bricks;
  if (arguments.size() == 2) {
    bricks = brick_count(arguments[1]);
    if (!bricks) return 2;
  }
  try {
    const std::filesystem::path output = arguments[0];
    world_shape shape = benchmark_world_shape(bricks.value_or(1));
    if (msgpack) shape.encoding = column_encoding::msgpack;
    const test_save save = bricks ? generate_world(shape) : sample_world(shape.encoding);
    // Both writers put the file in place only once it is complete, over whatever was there.
    if (kovel::is_brz_extension(output.extension().string())) {
      write_save_brz(save.files(), output.string());
    } else {
      write_save_brdb(save.files(), output.string());
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "sample_world: %s\n", e.what());
    return 1;
  }
  return 0;
}
