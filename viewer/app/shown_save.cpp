#include "viewer/app/shown_save.hpp"

#include <cstdio>
#include <exception>
#include <stdexcept>
#include <system_error>

#include <fmt/format.h>

#include "viewer/render/renderer.hpp"
#include "viewer/scene/load_report.hpp"
#include "viewer/scene/open_save.hpp"

namespace zinta {

bool run_pending_load(renderer& renderer, std::optional<std::filesystem::path>& shown) {
  const std::optional<std::filesystem::path> path = renderer.take_pending_load();
  if (!path) return false;
  try {
    renderer.set_scene(load_and_report(*path));
    renderer.menu.close();
    shown = *path;
    return true;
  } catch (const std::exception& e) {
    renderer.menu.mark_load_failed();
    std::fflush(stdout);
    fmt::print(stderr, "load failed: {}\n", e.what());
    return false;
  }
}

void check_screenshot_spares_save(const std::filesystem::path& screenshot,
                                  const std::optional<std::filesystem::path>& save) {
  if (!save) return;
  // The same device and inode: a path that does not exist, or cannot be looked at, names no file yet
  // and so not the save.
  std::error_code error;
  if (!std::filesystem::equivalent(screenshot, *save, error)) return;
  throw std::runtime_error(fmt::format("cannot write {}: it is the open save", utf8_text(screenshot)));
}

}  // namespace zinta
