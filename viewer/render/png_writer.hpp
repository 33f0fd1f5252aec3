#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

namespace zinta {

// Writes an 8-bit RGBA PNG: `pixels` holds width x height pixels of R, G, B, A, rows top to bottom with
// no gap between rows. The rows are compressed a few at a time straight from `pixels` into one IDAT chunk,
// so that the picture is held once more only as compressed bytes. The file is assembled in memory and put at
// `path` by kovel::write_whole_file: through a link, in place of an existing file whose owner, group and
// mode it keeps, refusing one the user may not write or one whose name changed while it was written, and so
// that a failed write leaves an existing file as it was. Throws std::runtime_error, naming the system's reason
// for a file that cannot be opened or written, and refuses a path as check_png_path does before writing
// anything.
void write_png(const std::filesystem::path& path, std::span<const std::uint8_t> pixels, std::uint32_t width,
               std::uint32_t height);

// Throws the error write_png gives for a path it refuses outright: one holding a NUL byte, which the
// operating system would read only up to that byte, so that it would name another file, one in a folder
// that does not exist, and a link in a shared folder or a loop of links (kovel::check_folder_exists), so that
// nothing is drawn or loaded for it.
void check_png_path(const std::filesystem::path& path);

// The file a screenshot at `path` lands on, through its links (kovel::link_target); throws as write_png
// would for a link it refuses.
std::filesystem::path png_target(const std::filesystem::path& path);

// Appends one chunk: length, the 4-character type, the data and the CRC-32 of type and data.
void write_png_chunk(std::vector<std::uint8_t>& file, std::string_view type,
                     std::span<const std::uint8_t> data);

// Appends `value` most significant byte first.
void append_be32(std::vector<std::uint8_t>& bytes, std::uint32_t value);

}  // namespace zinta
