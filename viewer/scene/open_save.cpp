#include "viewer/scene/open_save.hpp"

#include "save/containers/brdb_reader.hpp"
#include "save/containers/brz_reader.hpp"
#include "save/containers/printable_text.hpp"
#include "save/world/world_loader.hpp"

namespace zinta {

std::string utf8_text(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

bool opens_as_prefab(const std::filesystem::path& path) {
  return path.extension() == std::filesystem::path(".brz");
}

kovel::world open_save(const std::filesystem::path& path) {
  const std::string text = utf8_text(path);
  kovel::save_result<kovel::virtual_fs> fs =
      opens_as_prefab(path) ? kovel::open_brz(text) : kovel::open_brdb(text);
  // The file's own name may hold control characters too (a download keeps whatever name it was given).
  const std::string shown = kovel::printable_text(text);
  if (!fs) throw load_error("reading " + shown + ": " + kovel::error_message(fs.error()));
  kovel::save_result<kovel::world> world = kovel::load_world(*fs);
  if (!world) throw load_error("decoding " + shown + ": " + kovel::error_message(world.error()));
  return std::move(*world);
}

}  // namespace zinta
