#include "tests/support/scratch_folder.hpp"
#include "tests/viewer/render/render_checks.hpp"
#include "viewer/menu/shading_mode.hpp"
#include "viewer/render/renderer.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace zinta {
namespace {

// The sample world in every shading mode, compared with pictures committed next to this file. They catch
// changes to what the viewer draws; the known-pixel tests are what say the pictures are right. Run with
// ZINTA_UPDATE_BASELINES=1 to write new baselines after a deliberate change, and look at them.
const std::filesystem::path baseline_folder =
    std::filesystem::path(ZINTA_SOURCE_ROOT) / "tests/viewer/render/baselines";

// llvmpipe draws the same picture every time; other rasterisers may round edges differently.
constexpr int channel_threshold = 8;
constexpr double allowed_outlier_share = 0.01;

class sample_world_baseline : public testing::headless_render_test {};

TEST_F(sample_world_baseline, every_shading_mode_matches_its_picture) {
  const auto r = renderer::create_headless(*context, testing::sample_world_scene(), {192, 128});
  r->camera = testing::sample_world_close_up();
  kovel::support::scratch_folder folder;
  const bool update = std::getenv("ZINTA_UPDATE_BASELINES") != nullptr;
  for (const shading_mode mode : shading_mode_list()) {
    const std::string name = "sample_world_" + std::string(shading_mode_name(mode)) + ".png";
    r->set_shading_mode(mode);
    // A mode change that rebuilds nothing keeps the last frame; the screenshot must show this mode.
    r->draw_frame();
    const std::string path = folder.file(name);
    r->take_screenshot(path);
    testing::keep_for_inspection(path);
    const std::filesystem::path baseline = baseline_folder / name;
    if (update) {
      std::filesystem::create_directories(baseline_folder);
      std::filesystem::copy_file(path, baseline, std::filesystem::copy_options::overwrite_existing);
      continue;
    }
    const auto expected = testing::read_png(baseline);
    const auto actual = testing::read_png(path);
    ASSERT_TRUE(expected) << "no baseline " << baseline;
    ASSERT_TRUE(actual);
    ASSERT_EQ(actual->width, expected->width) << name;
    ASSERT_EQ(actual->height, expected->height) << name;
    std::size_t outliers = 0;
    int largest = 0;
    for (std::size_t i = 0; i < actual->pixels.size(); i += 4) {
      int worst = 0;
      for (std::size_t c = 0; c < 4; ++c)
        worst = std::max(worst, std::abs(actual->pixels[i + c] - expected->pixels[i + c]));
      largest = std::max(largest, worst);
      outliers += worst > channel_threshold ? 1 : 0;
    }
    EXPECT_LE(static_cast<double>(outliers),
              allowed_outlier_share * static_cast<double>(actual->pixels.size() / 4))
        << name << ": " << outliers << " pixels differ, by up to " << largest;
  }
}

}  // namespace
}  // namespace zinta
