#include "viewer/app/start_up_scene.hpp"

#include <exception>
#include <system_error>

#include "viewer/app/standard_error.hpp"
#include "viewer/scene/load_report.hpp"
#include "viewer/scene/open_save.hpp"

namespace zinta {

std::optional<scene> load_start_up_scene(const options& options) {
  if (options.save_given) return load_and_report(options.save);
  // A failing existence test is no proof of absence: the load then says what is wrong.
  std::error_code error;
  const bool exists = std::filesystem::exists(options.save, error);
  if (!exists && !error) return std::nullopt;
  try {
    return load_and_report(options.save);
  } catch (const std::exception& e) {
    print_error_line({"warning: could not load default save ", utf8_text(options.save), ": ", e.what()});
    return std::nullopt;
  }
}

}  // namespace zinta
