/*
 * Loads and shows the first scene as two separate steps. A default save refused at either step
 * falls back to an empty viewer with the same warning, while a save named with --save lets the
 * exception through. load_start_up_scene runs first, and its result is handed to
 * show_start_up_scene once the renderer exists.
 */
#include "viewer/app/start_up_scene.hpp"

#include <exception>
#include <system_error>
#include <utility>

#include "viewer/app/shown_save.hpp"
#include "viewer/app/standard_error.hpp"
#include "viewer/scene/open_save.hpp"

namespace zinta {

namespace {

void warn_default_save_refused(const options& options, const std::exception& e) {
  print_error_line({"warning: could not load default save ", utf8_text(options.save), ": ", e.what()});
}

}  // namespace

std::optional<reported_scene> load_start_up_scene(const options& options) {
  // A named save gets no existence test and no catch, so a missing or broken --save fails the run.
  if (options.save_given) return load_with_report(options.save);
  // A failing existence test is no proof of absence: the load then says what is wrong.
  std::error_code error;
  const bool exists = std::filesystem::exists(options.save, error);
  // Only a clean "does not exist" skips the load silently. For example, a save in an unreadable
  // folder sets `error`, so the load below runs and its exception becomes the warning.
  if (!exists && !error) return std::nullopt;
  try {
    return load_with_report(options.save);
  } catch (const std::exception& e) {
    warn_default_save_refused(options, e);
    return std::nullopt;
  }
}

bool show_start_up_scene(renderer& renderer, reported_scene loaded, const options& options) {
  try {
    show_scene(renderer, std::move(loaded));
    return true;
  } catch (const std::exception& e) {
    // A bare rethrow keeps the exception's own type for the caller.
    if (options.save_given) throw;
    warn_default_save_refused(options, e);
    return false;
  }
}

}  // namespace zinta
