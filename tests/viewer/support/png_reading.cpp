/*
 * Decodes a PNG into 8-bit RGBA through libpng's simplified API, passing back libpng's message on
 * failure, and reads any file whole as raw bytes.
 */
#include "tests/viewer/support/png_reading.hpp"

#include <png.h>

#include <fstream>
#include <iterator>

namespace zinta::testing {

std::optional<rgba_image> read_png(const std::filesystem::path& path, std::string* error) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) {
    if (error) *error = image.message;
    return std::nullopt;
  }
  image.format = PNG_FORMAT_RGBA;
  // The size is computed after the format is set to RGBA, so the buffer holds four bytes for each
  // pixel.
  rgba_image result{image.width, image.height, std::vector<std::uint8_t>(PNG_IMAGE_SIZE(image))};
  if (!png_image_finish_read(&image, nullptr, result.pixels.data(), 0, nullptr)) {
    if (error) *error = image.message;
    png_image_free(&image);
    return std::nullopt;
  }
  return result;
}

std::vector<std::uint8_t> file_bytes(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  // A file that cannot be opened gives an empty vector, because the stream iterator starts at its
  // end.
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

}  // namespace zinta::testing
