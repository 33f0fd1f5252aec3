#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "save/world/world_loader.hpp"
#include "tests/support/scratch_folder.hpp"
#include "tests/viewer/render/render_checks.hpp"
#include "tools/save_builder/save_placement.hpp"
#include "tools/save_builder/solid_builds.hpp"
#include "viewer/menu/shading_mode.hpp"
#include "viewer/render/renderer.hpp"
#include "viewer/scene/scene_builder.hpp"

namespace zinta {
namespace {

using testing::rgba_image;

// Where the camera looks from: the framed view, or one turned to `yaw` and `pitch` and zoomed in.
struct view {
  const char* name;
  bool framed;
  float yaw;
  float pitch;
  float zoom;  // the framed view's height divided by this
};

constexpr view views[] = {
    {"framed", true, 0.0f, 0.0f, 1.0f},          {"from below, behind", false, 2.6f, 0.7f, 1.0f},
    {"down along +x", false, 0.0f, -1.2f, 2.5f}, {"down along -y", false, -1.5708f, -0.6f, 2.0f},
    {"from above", false, 3.9f, -1.3f, 1.6f},
};

class interior_bricks_picture : public testing::headless_render_test {
 protected:
  // The pictures of every view of `shown`, in the shading mode `mode`.
  std::vector<rgba_image> pictures(scene shown, shading_mode mode) {
    const auto r = renderer::create_headless(*context, std::move(shown), {160, 90});
    r->set_shading_mode(mode);
    const camera framed = r->camera;
    std::vector<rgba_image> out;
    for (const view& v : views) {
      r->camera = framed;
      if (!v.framed) {
        r->camera.yaw = v.yaw;
        r->camera.pitch = v.pitch;
        r->camera.view_height /= v.zoom;
      }
      r->draw_frame();
      const std::string path = folder.file("shot.png");
      r->take_screenshot(path);
      testing::keep_for_inspection(path);
      std::string error;
      const auto image = testing::read_png(path, &error);
      EXPECT_TRUE(image) << error;
      out.push_back(image ? *image : rgba_image{});
    }
    return out;
  }

  kovel::support::scratch_folder folder;
};

struct shown_build {
  std::string name;
  kovel::support::test_save save;
  std::uint64_t shut_in;
  bool turned = false;
};

// The solid builds, and a block of plates in a grid turned 34 degrees and a staggered block listed again
// and again, whose insides are left out too.
std::vector<shown_build> builds() {
  std::vector<shown_build> out;
  for (kovel::support::solid_build& build : kovel::support::solid_builds())
    out.push_back({build.name, std::move(build.save), build.shut_in});
  out.push_back({"plate block turned 34 degrees",
                 kovel::support::carried_plate_cube(8, 6, 10, {0, 0, 0.29237170f, 0.95630476f}), 6 * 4 * 8,
                 true});
  kovel::support::test_save listed = kovel::support::staggered_block(8, 6, 4, false, true);
  auto& index = listed.grid("1").index;
  index.resize(40, index.front());
  out.push_back({"staggered block listed 40 times", std::move(listed), 52});
  return out;
}

// Leaving out the bricks shut inside a build changes no pixel (but for a turned grid's cracks), from any
// side, with a cavity, a ramp's slope or staggered and mixed bricks showing what lies behind, in the plain
// mode and the one whose post pass reads the depth around each pixel.
TEST_F(interior_bricks_picture, solid_builds_draw_the_same_picture_without_their_inside) {
  for (const shown_build& build : builds()) {
    SCOPED_TRACE(build.name);
    auto world = kovel::load_world(kovel::support::place_save(build.save.files(), 0));
    ASSERT_TRUE(world);
    EXPECT_EQ(build_scene(*world).interior, build.shut_in);
    for (const shading_mode mode : {shading_mode::basic, shading_mode::ssao}) {
      SCOPED_TRACE(shading_mode_name(mode));
      const std::vector<rgba_image> whole = pictures(build_scene(*world, interior_bricks::kept), mode);
      const std::vector<rgba_image> culled = pictures(build_scene(*world), mode);
      for (std::size_t v = 0; v < whole.size(); ++v) {
        std::size_t differ = 0, opened = 0;
        for (std::uint32_t y = 0; y < whole[v].height; ++y) {
          for (std::uint32_t x = 0; x < whole[v].width; ++x) {
            const std::size_t at = 4 * (std::size_t{y} * whole[v].width + x);
            differ += std::memcmp(&culled[v].pixels[at], &whole[v].pixels[at], 4) != 0;
            opened += testing::is_background(culled[v], x, y) && !testing::is_background(whole[v], x, y);
          }
        }
        // A turned grid's bricks are placed rounded after turning, which may part them by less than a unit:
        // through such a crack the kept bricks' inner faces show where the inside was, never what lies
        // beyond the build.
        EXPECT_LE(differ, build.turned ? whole[v].pixels.size() / 4 / 200 : 0) << views[v].name;
        EXPECT_EQ(opened, 0u) << views[v].name;
        std::size_t drawn = 0;
        for (std::uint32_t y = 0; y < whole[v].height; ++y)
          for (std::uint32_t x = 0; x < whole[v].width; ++x) drawn += !testing::is_background(whole[v], x, y);
        EXPECT_GT(drawn, 200u) << views[v].name;  // the build is in the picture
      }
    }
  }
}

}  // namespace
}  // namespace zinta
