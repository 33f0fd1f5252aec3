#include "viewer/render/png_writer.hpp"

#include <fmt/format.h>
#include <zlib.h>

#include <array>
#include <limits>
#include <stdexcept>

#include "save/containers/printable_text.hpp"
#include "viewer/render/file_replacement.hpp"
#include "viewer/scene/open_save.hpp"

namespace zinta {

namespace {

constexpr std::array<std::uint8_t, 8> png_signature{0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A};

// Filter type 0 (none) before every row.
std::vector<std::uint8_t> filtered_rows(std::span<const std::uint8_t> pixels, std::uint32_t width,
                                        std::uint32_t height) {
  const std::size_t row_bytes = std::size_t{width} * 4;
  std::vector<std::uint8_t> rows;
  rows.reserve(height + row_bytes * height);
  for (std::uint32_t row = 0; row < height; ++row) {
    rows.push_back(0);
    const auto start = pixels.begin() + static_cast<std::ptrdiff_t>(row * row_bytes);
    rows.insert(rows.end(), start, start + static_cast<std::ptrdiff_t>(row_bytes));
  }
  return rows;
}

std::vector<std::uint8_t> deflate_fast(const std::vector<std::uint8_t>& data) {
  uLongf length = compressBound(static_cast<uLong>(data.size()));
  std::vector<std::uint8_t> stream(length);
  if (compress2(stream.data(), &length, data.data(), static_cast<uLong>(data.size()), 1) != Z_OK)
    throw std::runtime_error("zlib compress2 failed");
  stream.resize(length);
  return stream;
}

std::vector<std::uint8_t> encode_png(std::span<const std::uint8_t> pixels, std::uint32_t width,
                                     std::uint32_t height) {
  std::vector<std::uint8_t> header;
  append_be32(header, width);
  append_be32(header, height);
  header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, no filter choice, no interlace

  std::vector<std::uint8_t> file(png_signature.begin(), png_signature.end());
  write_png_chunk(file, "IHDR", header);
  write_png_chunk(file, "IDAT", deflate_fast(filtered_rows(pixels, width, height)));
  write_png_chunk(file, "IEND", {});
  return file;
}

}  // namespace

void check_png_path(const std::filesystem::path& path) {
  // Escaped: a message is read as a C string, which would end at the NUL byte.
  if (path.native().find('\0') != std::string::npos)
    throw std::runtime_error(
        fmt::format("cannot write {}: the path holds a NUL byte", kovel::printable_text(utf8_text(path))));
  check_folder_exists(path);
}

void append_be32(std::vector<std::uint8_t>& bytes, std::uint32_t value) {
  bytes.insert(bytes.end(), {static_cast<std::uint8_t>(value >> 24), static_cast<std::uint8_t>(value >> 16),
                             static_cast<std::uint8_t>(value >> 8), static_cast<std::uint8_t>(value)});
}

void write_png_chunk(std::vector<std::uint8_t>& file, std::string_view type,
                     std::span<const std::uint8_t> data) {
  append_be32(file, static_cast<std::uint32_t>(data.size()));
  const std::size_t type_start = file.size();
  file.insert(file.end(), type.begin(), type.end());
  file.insert(file.end(), data.begin(), data.end());
  uLong crc = crc32(0, nullptr, 0);
  crc = crc32(crc, file.data() + type_start, static_cast<uInt>(file.size() - type_start));
  append_be32(file, static_cast<std::uint32_t>(crc));
}

void write_png(const std::filesystem::path& path, std::span<const std::uint8_t> pixels, std::uint32_t width,
               std::uint32_t height) {
  check_png_path(path);
  const std::uint64_t expected = std::uint64_t{width} * height * 4;
  if (expected != pixels.size())
    throw std::runtime_error(fmt::format("png: pixel buffer does not match {}x{}", width, height));
  // zlib counts in 32 bits: the filtered rows must stay below 4 GiB.
  if (expected + height > std::numeric_limits<std::uint32_t>::max())
    throw std::runtime_error(fmt::format("png: {}x{} is too large to compress", width, height));

  write_whole_file(path, encode_png(pixels, width, height));
}

}  // namespace zinta
