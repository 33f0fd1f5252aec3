#include "viewer/scene/load_report.hpp"

#include <chrono>
#include <utility>

#include <fmt/format.h>

#include "save/containers/printable_text.hpp"
#include "viewer/scene/open_save.hpp"
#include "viewer/scene/scene_builder.hpp"

namespace zinta {

namespace {

// The name of the file a save path opens: "w.brdb/", "w.brdb/." and "gone/../w.brdb" open w.brdb.
std::filesystem::path file_name(const std::filesystem::path& path) {
  const std::filesystem::path normal = path.lexically_normal();
  return normal.has_filename() ? normal.filename() : normal.parent_path().filename();
}

}  // namespace

std::string load_report(const std::filesystem::path& path, const scene& loaded, double seconds) {
  // Repeats and shut-in bricks left out of the drawing are bricks and entities of the save all the same.
  const std::uint64_t bricks =
      loaded.instances.size() + loaded.repeats + loaded.interior - loaded.standalone_entities;
  // A file's name may hold any byte but '/': the report stays one line among the control replies.
  return fmt::format(
      "{}: {} bricks and {} standalone entities in {:.1f}s ({} hidden)\n"
      "bounds ({:.0f} {:.0f} {:.0f}) .. ({:.0f} {:.0f} {:.0f})\n",
      kovel::printable_text(utf8_text(file_name(path))), bricks, loaded.standalone_entities, seconds,
      loaded.hidden, loaded.bounds_min[0], loaded.bounds_min[1], loaded.bounds_min[2], loaded.bounds_max[0],
      loaded.bounds_max[1], loaded.bounds_max[2]);
}

reported_scene load_with_report(const std::filesystem::path& path) {
  const auto start = std::chrono::steady_clock::now();
  scene loaded = build_scene(path);
  const auto end = std::chrono::steady_clock::now();
  const auto nanoseconds = std::chrono::duration_cast<std::chrono::nanoseconds>(end - start).count();
  // Made now: the upload takes the instances the report counts.
  std::string report = load_report(path, loaded, static_cast<double>(nanoseconds) / 1e9);
  return {std::move(loaded), std::move(report)};
}

}  // namespace zinta
