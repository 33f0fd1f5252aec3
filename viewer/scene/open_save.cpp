#include "viewer/scene/open_save.hpp"

#include <new>
#include <optional>
#include <string_view>

#include "save/containers/bounded_open.hpp"
#include "save/containers/brdb_reader.hpp"
#include "save/containers/printable_text.hpp"
#include "save/containers/save_extension.hpp"
#include "save/containers/save_size.hpp"
#include "save/world/world_loader.hpp"

namespace zinta {

namespace {

// The value of one step of a load; its failure, or an allocation that fails in it, is a load_error "<step>
// <shown>: ...".
template <typename Step>
auto load_step(std::string_view step, const std::string& shown, Step&& run) {
  const auto failed = [&](std::string_view why) {
    return load_error(std::string(step) + " " + shown + ": " + std::string(why));
  };
  try {
    auto result = run();
    if (!result) throw failed(kovel::error_message(result.error()));
    return std::move(*result);
  } catch (const std::bad_alloc&) {
    throw failed("out of memory");
  }
}

}  // namespace

std::string utf8_text(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

bool opens_as_prefab(const std::filesystem::path& path) {
  const std::filesystem::path extension = path.extension();
  if (extension == std::filesystem::path(".brz")) return true;
  return kovel::is_brz_extension(utf8_text(extension)) && !kovel::has_sqlite_header(utf8_text(path));
}

bounded_world open_bounded_save(const std::filesystem::path& path) {
  const std::string text = utf8_text(path);
  // The file's own name may hold control characters too (a download keeps whatever name it was given).
  std::string shown = kovel::printable_text(text);
  const bool prefab = opens_as_prefab(path);
  // One bound, from the bytes the save holds, for reading the container, decoding the world and all that
  // is built from it.
  auto budget = std::make_shared<scene_budget>(kovel::save_held_bytes(text, !prefab), std::move(shown));
  kovel::load_bound& bound = budget->bound();
  std::optional<kovel::virtual_fs> fs(
      load_step("reading", budget->shown(), [&] { return kovel::open_save_in(bound, text, prefab); }));
  kovel::world world = load_step("decoding", budget->shown(),
                                 [&] { return kovel::load_world(*fs, kovel::usable_cores(), bound); });
  // The container is closed inside the bound, so that what it held is the load's to use again.
  {
    const kovel::memory_account_scope charged(&bound.budget().memory());
    fs.reset();
  }
  return {std::move(world), std::move(budget)};
}

kovel::world open_save(const std::filesystem::path& path) { return std::move(open_bounded_save(path).world); }

}  // namespace zinta
