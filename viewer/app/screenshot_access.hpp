#pragma once

#include <filesystem>

namespace zinta {

// Throws the error the screenshot's write would give ("cannot open PATH for writing: REASON") when this user
// may not write its file, decided as a shell's `>` decides: an existing file (through a link, the file it
// leads to) by its own write permission, a file not made yet by its folder's write and search permission.
// For before anything is loaded or drawn for the screenshot; a path whose file or folder cannot be
// examined passes, for the write to name its reason, and the write checks again.
void check_screenshot_writable(const std::filesystem::path& path);

}  // namespace zinta
