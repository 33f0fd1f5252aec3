#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "save/world/world.hpp"
#include "viewer/scene/load_error.hpp"
#include "viewer/scene/scene_budget.hpp"

namespace zinta {

// The path as UTF-8 text, exactly as given: neither made absolute nor normalised.
std::string utf8_text(const std::filesystem::path& path);

// True when the extension is exactly ".brz", or is ".brz" in another case (".BRZ", as the save browser
// lists it) and the file does not begin with SQLite's header: such a name is an archive, with an archive's
// errors, unless it holds a database. Everything else opens as a world database. Reading the header never
// waits on a pipe or a device.
bool opens_as_prefab(const std::filesystem::path& path);

// Opens the save by its extension (opens_as_prefab) and loads the whole world; the opened container is gone
// on return. Throws load_error, also when memory runs out ("reading PATH: out of memory").
kovel::world open_save(const std::filesystem::path& path);

// A world with the bound it was loaded in, which goes on to hold what is built from it.
struct bounded_world {
  kovel::world world;
  std::shared_ptr<scene_budget> budget;
};

// open_save, whose bound outlives the load.
bounded_world open_bounded_save(const std::filesystem::path& path);

}  // namespace zinta
