#include "viewer/app/shown_save.hpp"

#include <cstdint>
#include <cstdio>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <sys/stat.h>

#include "save/containers/sqlite_handle.hpp"
#include "save/containers/sqlite_long_paths.hpp"
#include "viewer/app/heap_tuning.hpp"
#include "viewer/app/standard_error.hpp"
#include "viewer/render/png_writer.hpp"
#include "viewer/render/renderer.hpp"
#include "viewer/scene/load_report.hpp"
#include "viewer/scene/open_save.hpp"
#include "viewer/scene/text_output.hpp"

namespace zinta {

namespace {

// The path made absolute, its links and dot components resolved as far as it exists.
std::filesystem::path resolved(const std::filesystem::path& path) {
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(path, error).lexically_normal();
  // Made absolute first: a relative path none of whose folders exists would stay relative.
  std::filesystem::path result = std::filesystem::weakly_canonical(absolute, error);
  return error ? absolute : result;
}

// The path as SQLite reads it: absolute, with dot components, ".." after a missing folder and trailing
// slashes dropped, so that "w.brdb/" and "gone/../w.brdb" name w.brdb.
std::filesystem::path lexically_whole(const std::filesystem::path& path) {
  std::error_code error;
  const std::filesystem::path normal = std::filesystem::absolute(path, error).lexically_normal();
  return normal.has_filename() || !normal.has_relative_path() ? normal : normal.parent_path();
}

// The world's file and those SQLite keeps beside it while it reads or writes it: the rollback journal,
// the write-ahead log and the log's index. SQLite puts them beside the file it opens, which it names
// with its own reading of the path given, links followed (the same names the reader checks for pipes);
// beside the path given, or the file a link leads to, counts too.
std::vector<std::filesystem::path> files_of_world(const std::filesystem::path& save) {
  const std::optional<std::string> opened = kovel::sqlite_full_path(kovel::sqlite_file_name(save.native()));
  std::vector<std::filesystem::path> bases{save, lexically_whole(save), lexically_whole(resolved(save))};
  if (opened) bases.emplace_back(*opened);
  std::vector<std::filesystem::path> files;
  for (const std::filesystem::path& base : bases) {
    files.push_back(base);
    for (const char* suffix : {"-journal", "-wal", "-shm"}) files.push_back(base.native() + suffix);
  }
  return files;
}

// A file named by its folder's device and inode and its name there: one name for every spelling of the
// folder (a link, a bind mount), whether the file exists yet or not.
struct file_place {
  dev_t device = 0;
  ino_t inode = 0;
  std::string name;

  bool operator==(const file_place&) const = default;
};

// Where a write to `path` lands, the folder read by the system as an open would read it; none for a path
// that names no entry of a folder (a trailing slash, "." or "..") or whose folder cannot be examined.
std::optional<file_place> place_of(const std::filesystem::path& path) {
  const std::filesystem::path name = path.filename();
  if (name.empty() || name == "." || name == "..") return std::nullopt;
  const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
  struct stat status {};
  if (::stat(folder.c_str(), &status) != 0) return std::nullopt;
  return file_place{status.st_dev, status.st_ino, name.native()};
}

// The bytes of the instances drawn: the size of the world shown, as far as the heap of its load goes.
std::uint64_t instance_bytes(const renderer& renderer) {
  return renderer.instance_buffer ? renderer.instance_buffer->size : 0;
}

}  // namespace

void show_scene(renderer& renderer, reported_scene loaded) {
  renderer.set_scene(std::move(loaded.loaded));
  print_now(stdout, loaded.report);
}

bool run_pending_load(renderer& renderer, std::optional<std::filesystem::path>& shown) {
  const std::optional<std::filesystem::path> path = renderer.take_pending_load();
  if (!path) return false;
  const std::uint64_t replaced = instance_bytes(renderer);
  try {
    show_scene(renderer, load_with_report(*path));
    renderer.menu.close();
    shown = *path;
  } catch (const std::exception& e) {
    renderer.menu.mark_load_failed();
    print_error_line({"load failed: ", e.what()});
    return false;
  }
  // The heap a load leaves free serves the next load of a world as large, at the same speed; after a smaller
  // world has replaced a larger one, most of it would stay idle for the rest of the run.
  if (instance_bytes(renderer) < replaced) give_back_freed_memory();
  return true;
}

bool update_frame_with_loads(renderer& renderer, input_state& input, const mouse_input& mouse, float dt,
                             std::optional<std::filesystem::path>& shown) {
  bool loaded = false;
  while (renderer.update_frame(input, mouse, dt)) loaded = run_pending_load(renderer, shown) || loaded;
  return loaded;
}

void check_screenshot_spares_save(const std::filesystem::path& screenshot,
                                  const std::optional<std::filesystem::path>& save) {
  if (!save) return;
  const std::filesystem::path target = png_target(screenshot);
  const std::filesystem::path written = resolved(target);
  const std::optional<file_place> written_place = place_of(target);
  for (const std::filesystem::path& file : files_of_world(*save)) {
    // The same device and inode names an existing file in any spelling, a hard link too; a file not made
    // yet is named by its resolved path, and by its folder's device and inode with its name.
    std::error_code error;
    if (std::filesystem::equivalent(screenshot, file, error) || written == resolved(file) ||
        (written_place && written_place == place_of(file)))
      throw std::runtime_error(fmt::format("cannot write {}: it is the open save", utf8_text(screenshot)));
  }
}

}  // namespace zinta
