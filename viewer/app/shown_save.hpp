#pragma once

#include <filesystem>
#include <optional>

namespace zinta {

class renderer;

// Performs the load chosen in the menu, if any: the new scene is drawn from then on, the menu closes and
// `shown` becomes the new save's path. A failure leaves the old scene drawn, `shown` as it was and the
// menu open with its notice. True when a new scene was set.
bool run_pending_load(renderer& renderer, std::optional<std::filesystem::path>& shown);

// Throws when `screenshot` names the file of `save`, or the journal, write-ahead log or log index SQLite
// keeps beside it (beside the path given or the file a link leads to), existing or not, also through a
// link or in another spelling (its folder reached through a link or a bind mount), `save` in any spelling
// that opens it ("w.brdb/", "gone/../w.brdb" included): the viewer never writes over a world it shows. Any
// other path passes, an existing file included.
void check_screenshot_spares_save(const std::filesystem::path& screenshot,
                                  const std::optional<std::filesystem::path>& save);

}  // namespace zinta
