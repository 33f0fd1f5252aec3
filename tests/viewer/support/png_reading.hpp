#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace zinta::testing {

// An image decoded by libpng, never by the viewer's own writer: 8-bit RGBA, rows top to bottom.
struct rgba_image {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  std::vector<std::uint8_t> pixels;

  const std::uint8_t* at(std::uint32_t x, std::uint32_t y) const {
    return pixels.data() + (std::size_t{y} * width + x) * 4;
  }
};

// Nothing when libpng refuses the file; `error` then holds its reason.
std::optional<rgba_image> read_png(const std::filesystem::path& path, std::string* error = nullptr);

std::vector<std::uint8_t> file_bytes(const std::filesystem::path& path);

}  // namespace zinta::testing
