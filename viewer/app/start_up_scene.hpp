#pragma once

#include <optional>

#include "viewer/app/options.hpp"
#include "viewer/scene/scene.hpp"

namespace zinta {

// The scene to show first, its load report printed: the save named by --save (its failure is fatal), else
// the default save unless it is known to be absent. A default save that fails to load prints a warning
// and gives nothing, as does its absence.
std::optional<scene> load_start_up_scene(const options& options);

}  // namespace zinta
