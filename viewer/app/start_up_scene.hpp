#pragma once

#include <optional>

#include "viewer/app/options.hpp"
#include "viewer/scene/load_report.hpp"

namespace zinta {

class renderer;

// The save to show first, loaded but neither shown nor reported: the save named by --save (its failure is
// fatal), else the default save unless it is known to be absent. A default save that fails to load prints
// a warning and gives nothing, as does its absence.
std::optional<reported_scene> load_start_up_scene(const options& options);

// Shows the save load_start_up_scene gave (show_scene): true once it is drawn and reported. A --save the
// renderer refuses is fatal (the exception passes); a default save it refuses prints the warning of one
// that fails to load, and the renderer stays on the empty scene it was made with. So a default save refused
// at any step, the load, scene building, its upload or the GPU, starts the viewer empty with its menu open.
bool show_start_up_scene(renderer& renderer, reported_scene loaded, const options& options);

}  // namespace zinta
