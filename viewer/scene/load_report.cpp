#include "viewer/scene/load_report.hpp"

#include <chrono>

#include <fmt/format.h>

#include "save/containers/printable_text.hpp"
#include "viewer/scene/open_save.hpp"
#include "viewer/scene/scene_builder.hpp"
#include "viewer/scene/text_output.hpp"

namespace zinta {

std::string load_report(const std::filesystem::path& path, const scene& loaded, double seconds) {
  const std::uint64_t bricks = loaded.instances.size() - loaded.standalone_entities;
  // A file's name may hold any byte but '/': the report stays one line among the control replies.
  return fmt::format(
      "{}: {} bricks and {} standalone entities in {:.1f}s ({} hidden)\n"
      "bounds ({:.0f} {:.0f} {:.0f}) .. ({:.0f} {:.0f} {:.0f})\n",
      kovel::printable_text(utf8_text(path.filename())), bricks, loaded.standalone_entities, seconds,
      loaded.hidden, loaded.bounds_min[0], loaded.bounds_min[1], loaded.bounds_min[2], loaded.bounds_max[0],
      loaded.bounds_max[1], loaded.bounds_max[2]);
}

scene load_and_report(const std::filesystem::path& path) {
  const auto start = std::chrono::steady_clock::now();
  scene loaded = build_scene(path);
  const auto end = std::chrono::steady_clock::now();
  const auto nanoseconds = std::chrono::duration_cast<std::chrono::nanoseconds>(end - start).count();
  print_now(stdout, load_report(path, loaded, static_cast<double>(nanoseconds) / 1e9));
  return loaded;
}

}  // namespace zinta
