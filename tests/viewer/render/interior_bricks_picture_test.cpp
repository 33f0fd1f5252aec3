#include <gtest/gtest.h>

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
    {"framed", true, 0.0f, 0.0f, 1.0f},
    {"from below, behind", false, 2.6f, 0.7f, 1.0f},
    {"down along +x", false, 0.0f, -1.2f, 2.5f},
    {"down along -y", false, -1.5708f, -0.6f, 2.0f},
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

// Leaving out the bricks shut inside a build changes no pixel, from any side, with a cavity, a ramp's slope
// or staggered and mixed bricks showing what lies behind, in the plain mode and the one whose post pass
// reads the depth around each pixel.
TEST_F(interior_bricks_picture, solid_builds_draw_the_same_picture_without_their_inside) {
  for (const kovel::support::solid_build& build : kovel::support::solid_builds()) {
    SCOPED_TRACE(build.name);
    auto world = kovel::load_world(kovel::support::place_save(build.save.files(), 0));
    ASSERT_TRUE(world);
    for (const shading_mode mode : {shading_mode::basic, shading_mode::ssao}) {
      SCOPED_TRACE(shading_mode_name(mode));
      const std::vector<rgba_image> whole = pictures(build_scene(*world, interior_bricks::kept), mode);
      const std::vector<rgba_image> culled = pictures(build_scene(*world), mode);
      for (std::size_t v = 0; v < whole.size(); ++v) {
        EXPECT_EQ(culled[v].pixels, whole[v].pixels) << views[v].name;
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
