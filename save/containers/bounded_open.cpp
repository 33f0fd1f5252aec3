/*
 * Opens a save under a load bound, choosing the archive reader or the database reader by the
 * prefab flag.
 */
#include "save/containers/bounded_open.hpp"

#include "save/containers/brdb_reader.hpp"
#include "save/containers/brz_reader.hpp"

namespace kovel {

save_result<virtual_fs> open_save_in(load_bound& bound, const std::string& path, bool prefab) {
  return bound.run("the tables of the save", [&] { return prefab ? open_brz(path) : open_brdb(path); });
}

}  // namespace kovel
