// Compares a picture with the same view drawn with everything (no fill budget, nothing of a solid's inside
// left out), both read through libpng: the share of pixels that differ, the pixels of background where the
// picture drawn with everything shows geometry, and how many of its marker pixels (pure red bricks) and
// lattice pixels (pure green bricks) the picture keeps. Prints one line:
//
//   differ=0.012% holes=0 marker=1012/1012 lattice=0/0 pixels=230400
//
//   picture_difference EVERYTHING.png PICTURE.png [DIFFERENCE.png]
//
// DIFFERENCE.png, when named, shows the picture drawn with everything dimmed, the holes in red and the other
// pixels that differ in yellow.
#include <png.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/viewer/support/png_reading.hpp"

namespace {

using zinta::testing::rgba_image;

// A pixel differs where a channel differs by more than this: shading rounds alike on both sides, so only
// a different face or the background shows.
constexpr int tolerance = 8;

// The clear colour of the scene pass as a screenshot stores it.
bool background(const std::uint8_t* p) { return p[0] == 63 && p[1] == 69 && p[2] == 85; }

// A brick of pure red or pure green keeps its other two channels at zero in every light.
bool pure(const std::uint8_t* p, int channel) {
  for (int c = 0; c < 3; ++c) {
    if (c == channel ? p[c] < 40 : p[c] > 4) return false;
  }
  return true;
}

bool differs(const std::uint8_t* a, const std::uint8_t* b) {
  for (int c = 0; c < 3; ++c) {
    if (std::abs(a[c] - b[c]) > tolerance) return true;
  }
  return false;
}

rgba_image read_or_exit(const char* path) {
  std::string error;
  std::optional<rgba_image> image = zinta::testing::read_png(path, &error);
  if (!image) {
    std::fprintf(stderr, "picture_difference: %s: %s\n", path, error.c_str());
    std::exit(1);
  }
  return *std::move(image);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 && argc != 4) {
    std::fputs("usage: picture_difference EVERYTHING.png PICTURE.png [DIFFERENCE.png]\n", stderr);
    return 2;
  }
  const rgba_image everything = read_or_exit(argv[1]), picture = read_or_exit(argv[2]);
  if (everything.width != picture.width || everything.height != picture.height) {
    std::fprintf(stderr, "picture_difference: %ux%u against %ux%u\n", everything.width, everything.height,
                 picture.width, picture.height);
    return 1;
  }
  std::uint64_t differ = 0, holes = 0, marker = 0, marker_kept = 0, lattice = 0, lattice_kept = 0;
  std::vector<std::uint8_t> shown(everything.pixels.size());
  const std::uint64_t pixels = std::uint64_t{everything.width} * everything.height;
  for (std::uint64_t i = 0; i < pixels; ++i) {
    const std::uint8_t* full = everything.pixels.data() + 4 * i;
    const std::uint8_t* kept = picture.pixels.data() + 4 * i;
    std::uint8_t* out = shown.data() + 4 * i;
    const bool hole = !background(full) && background(kept), different = differs(full, kept);
    differ += different;
    holes += hole;
    if (pure(full, 0)) {
      ++marker;
      marker_kept += pure(kept, 0);
    }
    if (pure(full, 1)) {
      ++lattice;
      lattice_kept += pure(kept, 1);
    }
    const std::uint8_t dimmed = static_cast<std::uint8_t>((full[0] + full[1] + full[2]) / 12);
    out[0] = hole || different ? 255 : dimmed;
    out[1] = hole ? 0 : different ? 255 : dimmed;
    out[2] = hole || different ? 0 : dimmed;
    out[3] = 255;
  }
  std::printf("differ=%.3f%% holes=%llu marker=%llu/%llu lattice=%llu/%llu pixels=%llu\n",
              100.0 * static_cast<double>(differ) / static_cast<double>(pixels),
              static_cast<unsigned long long>(holes), static_cast<unsigned long long>(marker_kept),
              static_cast<unsigned long long>(marker), static_cast<unsigned long long>(lattice_kept),
              static_cast<unsigned long long>(lattice), static_cast<unsigned long long>(pixels));
  if (argc == 4) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = everything.width;
    image.height = everything.height;
    image.format = PNG_FORMAT_RGBA;
    if (!png_image_write_to_file(&image, argv[3], 0, shown.data(), 0, nullptr)) {
      std::fprintf(stderr, "picture_difference: %s: %s\n", argv[3], image.message);
      return 1;
    }
  }
  return 0;
}
