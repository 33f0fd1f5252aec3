#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

#include "save/world/world.hpp"

namespace zinta {

// A save that could not be opened ("reading PATH: ...") or loaded ("decoding PATH: ...").
struct load_error : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The path as UTF-8 text, exactly as given: neither made absolute nor normalised.
std::string utf8_text(const std::filesystem::path& path);

// True when the extension is exactly ".brz" (case-sensitive); everything else opens as a world database.
bool opens_as_prefab(const std::filesystem::path& path);

// Opens the save by its extension and loads the whole world; the opened container is gone on return.
// Throws load_error.
kovel::world open_save(const std::filesystem::path& path);

}  // namespace zinta
