#include "viewer/render/renderer.hpp"
#include "tests/support/scratch_folder.hpp"
#include "tests/viewer/render/render_checks.hpp"
#include "viewer/scene/load_error.hpp"
#include "viewer/window/input_state.hpp"
#include "viewer/window/mouse_input.hpp"

#include <gtest/gtest.h>

#include <cstring>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace zinta {
namespace {

using testing::is_background;
using testing::rgba_image;

constexpr std::array<std::uint8_t, 4> white{255, 255, 255, 255};
constexpr std::array<std::uint8_t, 4> red{255, 0, 0, 255};

// Within one step of a stored level: the GPU's sRGB encoding may round the other way.
bool on_a_level(std::uint8_t value) {
  for (const std::uint8_t level : testing::quantised_levels())
    if (std::abs(int{value} - int{level}) <= 1) return true;
  return false;
}

class headless_renderer : public testing::headless_render_test {
 protected:
  std::unique_ptr<renderer> make(const scene& shown, render_size size = {64, 64}) {
    return renderer::create_headless(*context, shown, size);
  }

  rgba_image screenshot(renderer& r) {
    const std::string path = folder.file("shot.png");
    r.take_screenshot(path);
    testing::keep_for_inspection(path);
    std::string error;
    auto image = testing::read_png(path, &error);
    EXPECT_TRUE(image) << error;
    return image ? *image : rgba_image{};
  }

  void press(renderer& r, std::initializer_list<key_code> keys) {
    input_state input;
    for (const key_code key : keys) input.key_down(key);
    r.update_frame(input, {}, 0.0f);
  }

  // Renders the sample world close up in a quantising mode; every drawn channel must lie on one of the
  // five levels, and at least 500 pixels must be drawn.
  rgba_image quantised(renderer& r, shading_mode mode);

  kovel::support::scratch_folder folder;
};

void expect_pixel_near(const rgba_image& image, std::uint32_t x, std::uint32_t y, std::array<int, 3> rgb,
                       int tolerance = 3) {
  const std::uint8_t* p = image.at(x, y);
  for (std::size_t c = 0; c < 3; ++c)
    EXPECT_NEAR(p[c], rgb[c], tolerance) << "pixel " << x << "," << y << " channel " << c;
  EXPECT_EQ(p[3], 255) << "pixel " << x << "," << y;
}

TEST_F(headless_renderer, empty_scene_shows_only_the_cleared_background) {
  const auto r = make(scene{}, {32, 16});
  EXPECT_FALSE(r->instance_buffer);
  EXPECT_TRUE(r->draws.batches.empty());
  EXPECT_TRUE(r->size_pinned);
  EXPECT_TRUE(r->render_finished.empty());
  const rgba_image image = screenshot(*r);
  ASSERT_EQ(image.width, 32u);
  ASSERT_EQ(image.height, 16u);
  for (std::uint32_t y = 0; y < 16; ++y)
    for (std::uint32_t x = 0; x < 32; ++x) ASSERT_TRUE(is_background(image, x, y)) << x << "," << y;
  EXPECT_EQ(r->draw_calls, 0u);
  EXPECT_EQ(r->drawn_instances, 0u);
}

// A white box of side 100 framed by the default camera: the top face (normal +z) gets
// 0.5 + 0.1 + 0.4 x 0.64 = 0.856 linear, sRGB 238; the two visible sides face away from the light and get
// 0.5, sRGB 188. The top face lies above the centre, the -x side to the lower right, the -y side to the
// lower left. A normal of the wrong sign would give the top face 0.4 (sRGB 170).
TEST_F(headless_renderer, white_box_shows_the_lit_top_and_two_shaded_sides) {
  const auto r = make(testing::single_box_scene(50, white));
  const rgba_image image = screenshot(*r);
  expect_pixel_near(image, 32, 18, {238, 238, 238});
  expect_pixel_near(image, 45, 40, {188, 188, 188});
  expect_pixel_near(image, 19, 40, {188, 188, 188});
  EXPECT_TRUE(is_background(image, 1, 1));
  EXPECT_TRUE(is_background(image, 62, 62));
  EXPECT_EQ(r->draw_calls, 1u);
  EXPECT_EQ(r->drawn_instances, 1u);
}

TEST_F(headless_renderer, records_outside_the_view_are_not_drawn) {
  const auto r = make(testing::single_box_scene(50, white));
  r->draw_frame();
  EXPECT_EQ(r->draw_calls, 1u);
  r->camera.target = {100000, 0, 0};
  r->draw_frame();
  EXPECT_EQ(r->draw_calls, 0u);
  EXPECT_EQ(r->drawn_instances, 0u);
  const rgba_image image = screenshot(*r);
  EXPECT_TRUE(is_background(image, 32, 18));
}

rgba_image headless_renderer::quantised(renderer& r, shading_mode mode) {
  r.camera = testing::sample_world_close_up();
  r.set_shading_mode(mode);
  const rgba_image image = screenshot(r);
  int drawn = 0;
  for (std::uint32_t y = 0; y < image.height; ++y)
    for (std::uint32_t x = 0; x < image.width; ++x) {
      if (is_background(image, x, y)) continue;
      ++drawn;
      for (int c = 0; c < 3; ++c)
        EXPECT_TRUE(on_a_level(image.at(x, y)[c])) << x << "," << y << ": " << int{image.at(x, y)[c]};
    }
  EXPECT_GT(drawn, 500);
  return image;
}

TEST_F(headless_renderer, retro_pixels_come_in_uniform_four_by_four_blocks_on_five_levels) {
  const auto r = make(testing::sample_world_scene(), {96, 64});
  const rgba_image image = quantised(*r, shading_mode::retro);
  ASSERT_EQ(image.width, 96u);
  for (std::uint32_t y = 0; y < image.height; ++y)
    for (std::uint32_t x = 0; x < image.width; ++x)
      ASSERT_TRUE(std::equal(image.at(x, y), image.at(x, y) + 4, image.at(x & ~3u, y & ~3u)))
          << x << "," << y;
}

TEST_F(headless_renderer, dithered_channels_lie_on_five_levels) {
  const auto r = make(testing::sample_world_scene(), {96, 64});
  quantised(*r, shading_mode::dithered);
}

// Toon shading of the white box: the sides get the band 0.55 (the top 0.85); a side's outline pixels, next
// to the background, are darkened by the post pass far below the side's inside, while the background keeps
// its colour exactly.
TEST_F(headless_renderer, toon_outlines_the_silhouette_and_keeps_the_background) {
  const auto r = make(testing::single_box_scene(50, white));
  r->set_shading_mode(shading_mode::toon);
  const rgba_image image = screenshot(*r);
  EXPECT_TRUE(is_background(image, 1, 1));
  EXPECT_TRUE(is_background(image, 1, 40));
  // Along the row through the two sides, the first drawn pixel from the left is on the silhouette.
  std::uint32_t x = 0;
  while (x < 32 && is_background(image, x, 40)) ++x;
  ASSERT_LT(x, 24u);
  const std::uint8_t inside = image.at(x + 8, 40)[0];
  EXPECT_LE(inside, testing::linear_to_srgb(0.55f) + 2);
  EXPECT_GT(inside, testing::linear_to_srgb(0.55f * 0.6f));
  EXPECT_LT(image.at(x, 40)[0] + 100, inside) << "silhouette at " << x;
  EXPECT_GT(image.at(32, 18)[0], inside) << "the top is in a brighter band";
}

TEST_F(headless_renderer, ambient_occlusion_darkens_by_at_most_seventy_percent) {
  const auto r = make(testing::sample_world_scene(), {96, 64});
  r->camera = testing::sample_world_close_up();
  const rgba_image basic = screenshot(*r);
  r->set_shading_mode(shading_mode::ssao);
  const rgba_image occluded = screenshot(*r);
  bool darkened = false;
  for (std::uint32_t y = 0; y < basic.height; ++y)
    for (std::uint32_t x = 0; x < basic.width; ++x) {
      if (is_background(basic, x, y)) {
        EXPECT_TRUE(is_background(occluded, x, y)) << x << "," << y;
        continue;
      }
      for (int c = 0; c < 3; ++c) {
        const float before = testing::srgb_to_linear(basic.at(x, y)[c]);
        const float after = testing::srgb_to_linear(occluded.at(x, y)[c]);
        EXPECT_GE(after, 0.3f * before - 0.004f) << x << "," << y << " channel " << c;
        darkened = darkened || after < before - 0.02f;
      }
    }
  EXPECT_TRUE(darkened) << "no pixel was occluded";
}

// A pass broken after every instance (a limit of one triangle: a break falls between instances, never inside
// one, whatever a mesh's triangles) goes on where it stopped: the picture, depth and normals the post pass
// reads are the same as unbroken.
TEST_F(headless_renderer, a_scene_pass_broken_between_instances_draws_the_same_picture) {
  const auto r = make(testing::sample_world_scene(), {96, 64});
  r->camera = testing::sample_world_close_up();
  for (const shading_mode mode : {shading_mode::basic, shading_mode::ssao}) {
    r->set_shading_mode(mode);
    r->pass_break_triangles = triangles_between_breaks;
    r->draw_frame();
    const rgba_image whole = screenshot(*r);
    r->pass_break_triangles = 1;
    r->draw_frame();
    EXPECT_EQ(screenshot(*r).pixels, whole.pixels) << shading_mode_name(mode);
  }
}

// Every real mode change asks for a fresh frame, also when it keeps the targets: the last frame shows the
// old mode.
TEST_F(headless_renderer, mode_changes_rebuild_targets_only_when_sizes_or_post_pass_change) {
  const auto r = make(testing::single_box_scene(50, white));
  r->draw_frame();
  const vk::Image first = *r->targets.output().image;

  r->pin_render_size({64, 64});
  r->set_shading_mode(shading_mode::dithered);
  EXPECT_EQ(*r->targets.output().image, first);
  EXPECT_FALSE(r->frame_drawn);
  r->draw_frame();
  r->set_shading_mode(shading_mode::dithered);
  EXPECT_TRUE(r->frame_drawn);

  r->set_shading_mode(shading_mode::basic);
  r->set_shading_mode(shading_mode::retro);
  EXPECT_NE(*r->targets.output().image, first);
  EXPECT_EQ(r->pixel_scale, 4u);
  EXPECT_EQ(r->targets.sizes().scene_width, 16u);
  EXPECT_FALSE(r->frame_drawn);

  r->set_shading_mode(shading_mode::basic);
  r->draw_frame();
  const vk::Image before_toon = *r->targets.output().image;
  r->set_shading_mode(shading_mode::toon);
  EXPECT_NE(*r->targets.output().image, before_toon);
  EXPECT_TRUE(r->post_enabled);
  EXPECT_FALSE(r->targets.scene_colour().empty());
  EXPECT_FALSE(r->frame_drawn);

  // The menu's choice goes the same way: Escape, Enter (the shader page, on toon), Down to ssao, Enter.
  r->draw_frame();
  const vk::Image before_ssao = *r->targets.output().image;
  press(*r, {keys::escape, keys::enter, keys::down, keys::enter});
  EXPECT_EQ(r->shading_mode, shading_mode::ssao);
  EXPECT_EQ(*r->targets.output().image, before_ssao);
  EXPECT_FALSE(r->frame_drawn);
}

TEST_F(headless_renderer, pinning_a_size_beyond_the_device_changes_nothing) {
  const auto r = make(scene{});
  const std::uint32_t limit = context->physical_device.getProperties().limits.maxImageDimension2D;
  const vk::Image before = *r->targets.output().image;
  EXPECT_THROW(r->pin_render_size({limit + 1, 64}), std::runtime_error);
  EXPECT_EQ(r->render_width, 64u);
  EXPECT_EQ(r->render_height, 64u);
  EXPECT_EQ(*r->targets.output().image, before);

  r->pin_render_size({40, 24});
  const rgba_image image = screenshot(*r);
  EXPECT_EQ(image.width, 40u);
  EXPECT_EQ(image.height, 24u);
}

// A size or a mode whose images cannot be made is refused and changes nothing, so that asking again
// really tries again.
TEST_F(headless_renderer, a_change_whose_images_cannot_be_made_changes_nothing_until_it_can) {
  const auto r = make(testing::single_box_scene(50, white), {64, 64});
  r->draw_frame();
  const vk::Image before = *r->targets.output().image;
  // Room for the colour or depth of 64 x 64 pixels (16 KiB each), not for their normals (32 KiB), which toon
  // makes anew, nor for any image of 128 x 128.
  context->largest_allocation = 24 << 10;
  for (int attempt = 0; attempt < 2; ++attempt) {
    EXPECT_THROW(r->pin_render_size({128, 128}), vk::OutOfDeviceMemoryError);
    EXPECT_THROW(r->set_shading_mode(shading_mode::toon), vk::OutOfDeviceMemoryError);
    EXPECT_EQ(r->render_width, 64u);
    EXPECT_EQ(r->shading_mode, shading_mode::basic);
    EXPECT_FALSE(r->post_enabled);
    EXPECT_EQ(*r->targets.output().image, before);
    EXPECT_TRUE(r->frame_drawn);
  }
  context->largest_allocation = std::numeric_limits<vk::DeviceSize>::max();
  r->pin_render_size({128, 128});
  r->set_shading_mode(shading_mode::toon);
  EXPECT_EQ(r->targets.sizes().output_width, 128u);
  EXPECT_EQ(r->shading_mode, shading_mode::toon);
  EXPECT_TRUE(r->post_enabled);
  EXPECT_FALSE(r->targets.scene_colour().empty());
  EXPECT_FALSE(r->frame_drawn);
}

TEST_F(headless_renderer, a_new_scene_keeps_the_meshes_and_the_speed_and_asks_for_a_fresh_frame) {
  const auto r = make(testing::single_box_scene(50, white));
  const vk::Buffer vertices = *r->vertex_buffer->buffer;
  const vk::Buffer indices = *r->index_buffer->buffer;
  r->camera.set_speed(2.5f);
  r->draw_frame();
  const std::uint64_t frames = r->frame_count;

  r->set_scene(testing::single_box_scene(500, {255, 0, 0, 255}));
  EXPECT_EQ(*r->vertex_buffer->buffer, vertices);
  EXPECT_EQ(*r->index_buffer->buffer, indices);
  EXPECT_EQ(r->camera.speed, 2.5f);
  EXPECT_FALSE(r->frame_drawn);
  EXPECT_EQ(r->draw_calls, 0u);

  const rgba_image image = screenshot(*r);
  EXPECT_EQ(r->frame_count, frames + 1);
  // The red box is framed as the white one was: its top face is at the same place.
  EXPECT_GT(image.at(32, 18)[0], 200);
  EXPECT_LT(image.at(32, 18)[1], 10);

  r->set_scene(scene{});
  EXPECT_FALSE(r->instance_buffer);
  EXPECT_TRUE(is_background(screenshot(*r), 32, 18));
}

// The GPU buffers of a scene are taken from the bound of its load before they are made: past it the scene is
// refused, and the scene shown stays drawn until a scene that fits is set.
TEST_F(headless_renderer, a_scene_whose_buffers_would_pass_its_load_s_bound_is_refused) {
  const auto r = make(testing::single_box_scene(50, white));
  scene large = testing::single_box_scene(500, white);
  large.instances.resize(1000, large.instances.front());  // 24,000 bytes
  large.budget = std::make_shared<scene_budget>(1000, 20'000, "large.brdb");
  try {
    r->set_scene(std::move(large));
    ADD_FAILURE() << "no refusal";
  } catch (const load_error& e) {
    EXPECT_EQ(std::string(e.what()).rfind(
                  "decoding large.brdb: too large to load: the scene's GPU buffers need", 0),
              0u)
        << e.what();
  }
  ASSERT_TRUE(r->instance_buffer);
  EXPECT_EQ(r->draws.batches.size(), 1u);
  EXPECT_FALSE(is_background(screenshot(*r), 32, 18));

  scene fits = testing::single_box_scene(500, {255, 0, 0, 255});
  fits.budget = std::make_shared<scene_budget>(1000, 1 << 20, "fits.brdb");
  r->set_scene(std::move(fits));
  EXPECT_GT(screenshot(*r).at(32, 18)[0], 200);
}

// Boxes nested around one point, each in a batch of its own, the outermost (red) listed last: each covers
// much of the picture, and the outermost hides all the others.
scene nested_boxes(int count) {
  scene s;
  for (int k = 0; k < count; ++k) {
    const auto half = static_cast<std::uint16_t>(100 + 5 * k);
    const bool outermost = k == count - 1;
    s.instances.push_back({{0, 0, 0}, {half, half, half}, 16, 0, outermost ? red : white});
    const float h = half;
    s.batches.push_back({{-h, -h, -h}, {h, h, h}, static_cast<std::uint32_t>(k), 1, 0, shape_kind::box});
    s.bounds_min = {-h, -h, -h};
    s.bounds_max = {h, h, h};
  }
  s.rotations.push_back({});
  return s;
}

// A frame whose instances would fill more pixels than its budget leaves out what the boxes it keeps nearer
// hide: of boxes nested around one point only the outermost is drawn, none is counted as left out (none
// that shows is), and the picture is the same.
TEST_F(headless_renderer, a_frame_past_its_fill_budget_leaves_out_what_is_hidden) {
  const auto r = make(nested_boxes(20));
  const rgba_image whole = screenshot(*r);
  EXPECT_EQ(r->drawn_instances, 20u);
  EXPECT_EQ(r->left_out_instances, 0u);

  r->fill_budget = 3.0 * 64 * 64;
  r->draw_frame();
  const rgba_image budgeted = screenshot(*r);
  EXPECT_EQ(r->drawn_instances, 1u);
  EXPECT_EQ(r->left_out_instances, 0u);
  EXPECT_EQ(budgeted.pixels, whole.pixels);
  EXPECT_GT(budgeted.at(32, 32)[0], budgeted.at(32, 32)[1] + 50);  // the outermost box's red
}

// A camera looking along +y at the origin, 100 units of world across a square picture.
camera along_y(float target_x = 0.0f) {
  camera c;
  c.yaw = 1.5707964f;
  c.pitch = 0.0f;
  c.view_height = 100.0f;
  c.target = {target_x, 0.0f, 0.0f};
  return c;
}

// Adds one instance in a batch of its own, its box the batch's.
void add_box(scene& s, std::array<std::int32_t, 3> at, std::array<std::uint16_t, 3> half,
             std::array<std::uint8_t, 4> colour, shape_kind kind = shape_kind::box) {
  vec3 low{}, high{};
  for (std::size_t a = 0; a < 3; ++a) {
    low[a] = static_cast<float>(at[a] - half[a]);
    high[a] = static_cast<float>(at[a] + half[a]);
    s.bounds_min[a] = std::min(s.bounds_min[a], low[a]);
    s.bounds_max[a] = std::max(s.bounds_max[a], high[a]);
  }
  s.batches.push_back({low, high, static_cast<std::uint32_t>(s.instances.size()), 1, 0, kind});
  s.instances.push_back({at, half, 16, 0, colour});
  if (s.rotations.empty()) s.rotations.push_back({});
}

// Past its budget a frame draws what shows, from every side: a marker beside a pile of cubes a unit apart,
// the same zoomed in, a marker behind a hole through hundreds of layers, a lattice beside a pile, a block
// of cubes each reaching over its neighbours and a pile turned 34 degrees, orbited a quarter turn at a time
// and seen from above, each draw the picture drawn with no budget (but for the shading of a stack's steps
// where the budget still binds on what shows), never the background where that picture has geometry, and
// the marker keeps its red.
TEST_F(headless_renderer, past_its_budget_a_frame_draws_what_shows_from_every_side) {
  const float turn = std::sin(0.2967060f), keep = std::cos(0.2967060f);  // 34 degrees about z
  const auto pile = [](scene& s, std::array<std::int32_t, 3> at, std::uint16_t half, int count) {
    for (int k = 0; k < count; ++k) add_box(s, {at[0] + k % 10, at[1] + k / 10 % 10, at[2] + k / 100}, {half, half, half}, white);
  };
  struct layout {
    const char* name;
    scene s;
    double budget = 20;  // pictures: less than all of it fills, more than what shows
    bool marker = true;
    float zoom = 1.0f;
  };
  std::vector<layout> layouts;
  {
    scene s;
    pile(s, {0, 0, 0}, 20, 800);
    add_box(s, {45, 0, 0}, {5, 5, 5}, red);
    layouts.push_back({"a marker beside a pile", std::move(s)});
  }
  {
    // Zoomed in, each cube of the pile fills much of the picture and what shows passes the budget: the
    // slivers of its edges that the budget leaves out must not open the background.
    scene s;
    pile(s, {0, 0, 0}, 20, 800);
    add_box(s, {45, 0, 0}, {5, 5, 5}, red);
    layouts.push_back({"a marker beside a pile, zoomed in", std::move(s), 48, false, 2.0f});
  }
  {
    scene s;
    // Layers stepping toward the framed view's eye, along (-1, -1, 1): each covers what the one behind it
    // does but the hole in the middle, where the marker shows.
    for (int k = 0; k < 300; ++k) {
      for (const auto& [x, y, z] : {std::array{28, -28, 0}, std::array{-28, 28, 0}, std::array{16, 16, 32},
                                    std::array{-16, -16, -32}})
        add_box(s, {x - k, y - k, z + k}, {10, 10, 10}, white);
    }
    add_box(s, {20, 20, -20}, {4, 4, 4}, red);
    layouts.push_back({"a marker behind a hole through a stack", std::move(s), 1});
  }
  {
    scene s;
    for (int k = 0; k < 125; ++k) add_box(s, {-48 + 24 * (k % 5), -48 + 24 * (k / 5 % 5), -48 + 24 * (k / 25)}, {3, 3, 3}, red);
    pile(s, {0, 0, 0}, 14, 600);
    layouts.push_back({"a lattice beside a pile", std::move(s), 3});
  }
  {
    scene s;
    for (int k = 0; k < 4096; ++k) add_box(s, {-32 + 4 * (k % 16), -32 + 4 * (k / 16 % 16), -32 + 4 * (k / 256)}, {5, 5, 5}, white);
    layouts.push_back({"a block of overlapping cubes", std::move(s), 5, false});
  }
  {
    scene s;
    pile(s, {0, 0, 0}, 20, 800);
    for (batch& b : s.batches) b.rotation = 1;
    s.rotations.push_back({0, 0, turn, keep});
    for (batch& b : s.batches) {
      b.bounds_min = {-60, -60, -60};
      b.bounds_max = {60, 60, 60};
    }
    add_box(s, {50, 0, 0}, {5, 5, 5}, red);
    layouts.push_back({"a marker beside a turned pile", std::move(s), 40});
  }
  for (layout& l : layouts) {
    SCOPED_TRACE(l.name);
    const auto r = make(l.s, {96, 64});
    const camera framed = r->camera;
    std::size_t seen_red = 0;
    int planned = 0;  // views past the budget
    for (const auto& [yaw, pitch] : {std::pair{0.0f, 0.0f}, std::pair{1.5708f, 0.0f}, std::pair{3.1416f, 0.0f},
                                     std::pair{4.7124f, 0.0f}, std::pair{0.0f, -1.0f}}) {
      SCOPED_TRACE(yaw);
      SCOPED_TRACE(pitch);
      r->camera = framed;
      r->camera.yaw += yaw;
      r->camera.pitch += pitch;
      r->camera.view_height /= l.zoom;
      r->fill_budget = 1e12;
      r->draw_frame();
      const rgba_image whole = screenshot(*r);
      r->fill_budget = l.budget * 96 * 64;
      r->draw_frame();
      const rgba_image budgeted = screenshot(*r);
      planned += r->drawn_instances < l.s.instances.size();
      std::size_t differ = 0, opened = 0, red_whole = 0, red_kept = 0;
      for (std::uint32_t y = 0; y < whole.height; ++y) {
        for (std::uint32_t x = 0; x < whole.width; ++x) {
          const auto a = whole.at(x, y), b = budgeted.at(x, y);
          differ += std::memcmp(a, b, 4) != 0;
          opened += is_background(budgeted, x, y) && !is_background(whole, x, y);
          const bool was_red = a[0] > a[1] + 50;
          red_whole += was_red;
          red_kept += was_red && b[0] > b[1] + 50;
        }
      }
      // Where the budget still binds on what shows, a stack's left-out slivers show the next behind.
      if (r->left_out_instances == 0) {
        EXPECT_LE(differ, whole.width * whole.height / 200);
      }
      EXPECT_EQ(opened, 0u) << r->left_out_instances << " left out of " << r->drawn_instances;
      EXPECT_EQ(red_kept, red_whole);
      seen_red += red_whole;
    }
    if (l.marker) {
      EXPECT_GT(seen_red, 0u);
    }
    EXPECT_GE(planned, 4);
  }
}

// Boxes nested around the eye draw nothing (their near faces lie before it, their sides edge on), so they
// take none of the budget from the marker they surround.
TEST_F(headless_renderer, boxes_nested_around_the_eye_leave_the_marker_drawn) {
  scene s;
  for (std::int32_t k = 0; k < 200; ++k) {
    const auto half = static_cast<std::uint16_t>(1010 + 10 * k);
    add_box(s, {0, -1002, 0}, {half, half, half}, white);
  }
  add_box(s, {0, 0, 0}, {10, 10, 10}, red);
  const auto r = make(s);
  r->camera = along_y();
  r->fill_budget = 64.0 * 64;
  const rgba_image image = screenshot(*r);
  EXPECT_EQ(r->left_out_instances, 0u);
  EXPECT_GT(image.at(32, 32)[0], image.at(32, 32)[1] + 50);
}

// A ramp thinner than its slope, its box just outside the picture, draws what its slope reaches into it.
TEST_F(headless_renderer, a_thin_ramp_whose_box_lies_just_outside_draws_its_slope) {
  scene s;
  add_box(s, {0, 0, 0}, {0, 20, 20}, white, shape_kind::ramp);
  const auto r = make(s);
  r->camera = along_y(55.0f);
  const rgba_image image = screenshot(*r);
  EXPECT_EQ(r->draw_calls, 1u);
  int drawn = 0;
  for (std::uint32_t y = 0; y < image.height; ++y)
    for (std::uint32_t x = 0; x < image.width; ++x) drawn += is_background(image, x, y) ? 0 : 1;
  EXPECT_GT(drawn, 0);
}

// A frame of the same scene, view and size takes the last plan over, and each frame slot keeps the copy it
// holds: no measure, and the same picture from either slot; a moved view is planned again.
TEST_F(headless_renderer, an_unchanged_frame_reuses_its_plan) {
  const auto r = make(nested_boxes(20));
  r->fill_budget = 3.0 * 64 * 64;
  const rgba_image first = screenshot(*r);
  const std::uint64_t made = r->planner.plans_made();
  ASSERT_EQ(r->drawn_instances, 1u);  // the plan's copy
  for (int frame = 0; frame < 3; ++frame) r->draw_frame();
  EXPECT_EQ(r->planner.plans_made(), made);
  EXPECT_EQ(screenshot(*r).pixels, first.pixels);
  r->camera.yaw += 0.1f;
  r->draw_frame();
  EXPECT_EQ(r->planner.plans_made(), made + 1);
}

// Bricks of three shapes in several orientations, all turned by one rotation: in batches of that rotation
// (a grid of its own), or in batches whose instances each carry it (a turned grid among others).
scene bricks_turned_alike(bool each_its_own) {
  const quaternion rotation{0.2f, -0.3f, 0.5f, 0.787400787f};
  scene s;
  const vec3 low{-65, -65, -40}, high{65, 65, 55};
  for (const shape_kind kind : {shape_kind::box, shape_kind::ramp, shape_kind::wedge}) {
    const auto first = static_cast<std::uint32_t>(s.instances.size());
    for (std::int32_t i = 0; i < 4; ++i) {
      const auto k = static_cast<std::int32_t>(kind);
      s.instances.push_back(
          {{30 * i - 45, 12 * k - 30, 5 * i},
           {16, 12, 8},
           static_cast<std::uint8_t>((5 * i + 7 * k) % 24),
           0,
           {static_cast<std::uint8_t>(60 * i), 200, static_cast<std::uint8_t>(40 * k), 255}});
    }
    s.batches.push_back({low, high, first, 4, each_its_own ? rotation_per_instance : 0, kind});
  }
  s.rotations.push_back(rotation);
  if (each_its_own) s.instance_rotations.assign(s.instances.size(), rotation);
  s.bounds_min = low;
  s.bounds_max = high;
  return s;
}

// A grid's bricks turned each by the grid's rotation draw the picture that the grid turned as a whole does.
TEST_F(headless_renderer, instances_turned_each_draw_as_their_batch_turned) {
  const auto whole = make(bricks_turned_alike(false), {96, 96});
  const auto each = make(bricks_turned_alike(true), {96, 96});
  const rgba_image expected = screenshot(*whole);
  const rgba_image drawn = screenshot(*each);
  EXPECT_EQ(each->draw_calls, whole->draw_calls);
  ASSERT_EQ(drawn.pixels.size(), expected.pixels.size());
  EXPECT_TRUE(drawn.pixels == expected.pixels);
  std::size_t covered = 0;
  for (std::uint32_t y = 0; y < 96; ++y)
    for (std::uint32_t x = 0; x < 96; ++x) covered += !is_background(drawn, x, y);
  EXPECT_GT(covered, 1000u);
}

TEST_F(headless_renderer, screenshots_draw_a_frame_only_when_none_was_drawn) {
  const auto r = make(scene{});
  screenshot(*r);
  EXPECT_EQ(r->frame_count, 1u);
  screenshot(*r);
  EXPECT_EQ(r->frame_count, 1u);
  r->draw_frame();
  r->draw_frame();
  EXPECT_EQ(r->frame_count, 3u);
  EXPECT_EQ(r->frame_slot, 1u);
}

TEST_F(headless_renderer, the_open_menu_is_part_of_the_screenshot) {
  const auto r = make(scene{}, {160, 120});
  press(*r, {keys::escape});
  EXPECT_TRUE(r->menu.is_open);
  const rgba_image image = screenshot(*r);
  int menu_pixels = 0;
  for (std::uint32_t y = 0; y < image.height; ++y)
    for (std::uint32_t x = 0; x < image.width; ++x) menu_pixels += is_background(image, x, y) ? 0 : 1;
  EXPECT_GT(menu_pixels, 1000);
}

TEST_F(headless_renderer, menu_actions_apply_in_the_frame_update) {
  const auto r = make(testing::single_box_scene(50, white));
  // Escape opens the menu, Enter the shader page (on basic), Down moves to retro, Enter chooses it.
  press(*r, {keys::escape, keys::enter, keys::down, keys::enter});
  EXPECT_EQ(r->shading_mode, shading_mode::retro);
  EXPECT_EQ(r->pixel_scale, 4u);

  // While the menu is open, held keys and drags do not move the camera.
  const vec3 target = r->camera.target;
  input_state held;
  held.held.insert('w');
  r->update_frame(held, mouse_input{{30, 0}, {}, 0}, 1.0f);
  EXPECT_EQ(r->camera.target, target);

  // Back to the main page, Up wraps to QUIT.
  press(*r, {keys::escape, keys::up, keys::enter});
  EXPECT_TRUE(r->quit_requested);
  EXPECT_FALSE(r->menu.is_open);
  r->update_frame(held, {}, 1.0f);
  EXPECT_NE(r->camera.target, target);
  EXPECT_FALSE(r->take_pending_load());
}

// A press that chooses a save ends the update there: the presses after it stay queued for the page the load
// will show, and the camera is not moved until they are handled.
TEST_F(headless_renderer, a_press_that_chooses_a_save_leaves_the_later_presses_queued) {
  const std::string downloads = folder.file("Downloads");
  std::filesystem::create_directory(downloads);
  kovel::support::write_bytes(downloads + "/a.brdb", kovel::support::text_bytes("listed, never read here"));
  const char* const home = std::getenv("USERPROFILE");
  const std::optional<std::string> saved_home = home ? std::optional<std::string>(home) : std::nullopt;
  ::setenv("USERPROFILE", folder.file("").c_str(), 1);
  const auto r = make(testing::single_box_scene(50, white));
  input_state input;
  // Escape opens the menu; LOAD, DOWNLOADS, then the first save; Escape and W come after it.
  for (const key_code key : {keys::escape, keys::down, keys::down, keys::enter, keys::down, keys::down,
                             keys::enter, keys::enter, keys::escape, key_code{'w'}})
    input.key_down(key);
  const vec3 target = r->camera.target;
  EXPECT_TRUE(r->update_frame(input, {}, 1.0f));
  EXPECT_EQ(input.presses, (std::vector<key_code>{keys::escape, 'w'}));
  EXPECT_EQ(r->take_pending_load(), std::filesystem::path(downloads + "/a.brdb"));
  // The load closes the menu, as main does; the rest then opens it again on its main page.
  r->menu.close();
  EXPECT_FALSE(r->update_frame(input, {}, 1.0f));
  EXPECT_TRUE(input.presses.empty());
  EXPECT_TRUE(r->menu.is_open);
  EXPECT_EQ(r->menu.page, menu_page::main_page);
  EXPECT_EQ(r->camera.target, target);
  if (saved_home)
    ::setenv("USERPROFILE", saved_home->c_str(), 1);
  else
    ::unsetenv("USERPROFILE");
}

// A drag of the whole picture height pans by one view height whatever the render height is.
TEST_F(headless_renderer, pan_is_measured_in_picture_heights) {
  for (const std::uint32_t height : {64u, 256u}) {
    const auto r = make(testing::single_box_scene(50, white), {64, height});
    const vec3 before = r->camera.target;
    const float view_height = r->camera.view_height;
    input_state none;
    r->update_frame(none, mouse_input{{0, static_cast<float>(height)}, {}, 0}, 0.0f);
    const float moved = std::hypot(r->camera.target[0] - before[0], r->camera.target[1] - before[1]);
    EXPECT_NEAR(moved, view_height, view_height * 1e-4f) << height;
  }
}

}  // namespace
}  // namespace zinta
