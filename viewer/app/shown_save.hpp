#pragma once

#include <filesystem>
#include <optional>

#include "viewer/scene/load_report.hpp"

namespace zinta {

class renderer;
struct input_state;
struct mouse_input;

// Hands a loaded scene to the renderer, then prints its load report: a scene the renderer refuses (its
// load's bound, the GPU) throws before anything is printed, so that only a save shown is reported.
void show_scene(renderer& renderer, reported_scene loaded);

// Performs the load chosen in the menu, if any: the new scene is drawn from then on, the menu closes and
// `shown` becomes the new save's path. A failure leaves the old scene drawn, `shown` as it was and the
// menu open with its notice. True when a new scene was set.
bool run_pending_load(renderer& renderer, std::optional<std::filesystem::path>& shown);

// One update of the frame (renderer::update_frame) in which every save a key press chooses is loaded
// (run_pending_load) before the next press is handled: the presses after it act on the page the load
// leaves shown, so a script gives the same result whether its keys come in one batch or with frames
// between. True when a new scene was set.
bool update_frame_with_loads(renderer& renderer, input_state& input, const mouse_input& mouse, float dt,
                             std::optional<std::filesystem::path>& shown);

// Throws when `screenshot` names the file of `save`, or the journal, write-ahead log or log index SQLite
// keeps beside it (beside the path given or the file a link leads to), existing or not, also through a
// link or in another spelling (its folder reached through a link or a bind mount), `save` in any spelling
// that opens it ("w.brdb/", "gone/../w.brdb" included): the viewer never writes over a world it shows. Any
// other path passes, an existing file included.
void check_screenshot_spares_save(const std::filesystem::path& screenshot,
                                  const std::optional<std::filesystem::path>& save);

}  // namespace zinta
