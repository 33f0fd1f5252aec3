#pragma once

#include "viewer/camera/camera.hpp"
#include "viewer/menu/menu_state.hpp"
#include "viewer/menu/overlay_batch.hpp"
#include "viewer/menu/shading_mode.hpp"
#include "viewer/render/frame_plan/draw_list.hpp"
#include "viewer/render/frame_plan/fill_planner.hpp"
#include "viewer/render/frame_selection.hpp"
#include "viewer/render/gpu_buffer.hpp"
#include "viewer/render/pass_breaks.hpp"
#include "viewer/render/pipeline.hpp"
#include "viewer/render/render_targets.hpp"
#include "viewer/render/swapchain.hpp"
#include "viewer/render/vulkan.hpp"
#include "viewer/window/window_waits.hpp"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

namespace zinta {

class gpu_context;
class window;
struct input_state;
struct mouse_input;

// Render sizes in pixels, width then height.
using render_size = framebuffer_extent;

// Toon and ssao finish the picture in a post pass that reads the scene's colour, depth and normals.
inline bool uses_post_pass(shading_mode mode) {
  return mode == shading_mode::toon || mode == shading_mode::ssao;
}

// The viewer's drawing object: every GPU object drawing needs, the camera, the menu and its overlay, and
// the frame counters. Built once by `main` after the context (and the window) and destroyed before them.
// Members are released in reverse order after the device has gone idle. Everything runs on the main
// thread. Construction and scene upload live in renderer.cpp, the frame loop in frame_loop.cpp, the
// recording of one frame in frame_recording.cpp and screenshots in screenshot.cpp.
class renderer {
 public:
  // Headless: no window and no swapchain; the render size is pinned to `size`.
  // The renderer takes the scene's batches and rotations over; pass a scene no longer needed as an rvalue.
  static std::unique_ptr<renderer> create_headless(const gpu_context& context, scene shown, render_size size);
  // Presents into `target`. With a requested size the render size is pinned to it; otherwise it follows
  // the window's framebuffer.
  static std::unique_ptr<renderer> create_windowed(zinta::window& target, const gpu_context& context,
                                                   scene shown, std::optional<render_size> requested_size);
  ~renderer();
  renderer(const renderer&) = delete;
  renderer& operator=(const renderer&) = delete;

  // Replaces the drawn scene; the camera is framed on it but keeps its speed. A failed upload leaves no
  // scene drawn until the next one is set.
  void set_scene(scene shown);

  // Feeds the queued key presses to the menu, oldest first, applies its actions and, while the menu is
  // closed, moves the camera by the held keys and the mouse. A press that chooses a save stops it there:
  // true, with the save as the pending load, the later presses still queued and the camera not moved, so
  // that the caller performs the load (which changes the page shown) before it calls again for the rest.
  bool update_frame(input_state& input, const mouse_input& mouse, float dt);
  // Waits for the frame slot, acquires a window image, records, submits and presents one frame. An
  // out-of-date swapchain is rebuilt and the frame skipped.
  void draw_frame();

  // A mode whose render targets cannot be made is refused with an exception and changes nothing.
  void set_shading_mode(zinta::shading_mode mode);
  // Stops the render size from following the window and makes it `size`. A size beyond the device's
  // largest image is refused before anything changes, as is one whose images cannot be made.
  void pin_render_size(render_size size);
  std::optional<std::filesystem::path> take_pending_load();

  // Writes the last frame's output image as a PNG file, drawing a frame first when none was drawn since the
  // scene, the shading mode or the render targets last changed. Throws when no frame can be drawn.
  void take_screenshot(const std::filesystem::path& path);

  // Recording of one frame; they set `drawn_instances`, `draw_calls` and `left_out_instances`.
  void record_frame(const vk::raii::CommandBuffer& commands, std::optional<std::uint32_t> image_index);
  // The scene's draws, within the frame's fill budget.
  void record_scene(const vk::raii::CommandBuffer& commands, const matrix4& view_projection);
  // Ends the scene pass, waits for what it wrote (on lavapipe, for every triangle it has queued) and goes
  // on drawing into the same attachments. Bound pipelines, buffers and push constants stay bound.
  void break_scene_pass(const vk::raii::CommandBuffer& commands);
  void record_output_copy(const vk::raii::CommandBuffer& commands);
  void record_post_pass(const vk::raii::CommandBuffer& commands, const matrix4& view_projection);
  void record_overlay(const vk::raii::CommandBuffer& commands);

  // Uploads the instances and takes the batches and rotations over, within the bound of the scene's load
  // when it has one: a scene whose buffers and frames' commands would pass it is refused with a
  // load_error, before they are made, which leaves the scene shown as it was. The scene's instances are
  // gone on return.
  void upload_scene(scene& shown);
  // Lets go of the scene shown: its buffers, draws and what its frames' commands took.
  void release_scene();
  void update_descriptors();
  void rebuild_swapchain();
  // Makes the render size and the shading mode `size` and `mode`, rebuilding the render targets when their
  // sizes or the post pass change; a failure throws and changes nothing.
  void resize_targets(render_size size, zinta::shading_mode mode);

  // Not owned: they outlive the renderer. `window` is null when headless.
  zinta::window* window = nullptr;
  const gpu_context* context = nullptr;
  bool size_pinned = false;
  zinta::shading_mode shading_mode = shading_mode::basic;
  std::uint32_t render_width = 0;
  std::uint32_t render_height = 0;
  std::uint32_t pixel_scale = 1;  // the render targets as last built
  bool post_enabled = false;
  render_targets targets;
  pipeline scene_pipeline;
  pipeline turned_scene_pipeline;  // for the instances that carry their own rotation
  pipeline overlay_pipeline;
  vk::raii::DescriptorSetLayout post_set_layout;
  vk::raii::Sampler post_sampler;
  vk::raii::DescriptorPool descriptor_pool;
  vk::raii::DescriptorSets post_sets;  // exactly one
  pipeline post_pipeline;
  std::optional<zinta::swapchain> swapchain;  // only when windowed
  vk::raii::CommandPool command_pool;
  zinta::camera camera;
  std::optional<gpu_buffer> vertex_buffer;  // uploaded once, kept for the renderer's life
  std::optional<gpu_buffer> index_buffer;
  std::optional<gpu_buffer> instance_buffer;  // absent while the scene has no instance
  std::optional<gpu_buffer> rotation_buffer;  // of the instances from draws.first_turned on, if any
  draw_list draws;
  std::uint64_t scene_serial = 0;  // one more for each scene uploaded
  fill_planner planner;            // keeps the last frame's plan, made again when anything it rests on changed
  std::vector<frame_selection> selections;  // one per frame slot while the scene has instances
  vk::raii::CommandBuffers command_buffers;          // one per frame slot
  std::vector<vk::raii::Semaphore> image_available;  // one per frame slot
  std::vector<vk::raii::Semaphore> render_finished;  // one per swapchain image
  std::vector<vk::raii::Fence> frame_fences;         // one per frame slot, created signalled
  std::uint64_t frame_slot = 0;
  std::uint64_t frame_count = 0;
  std::uint64_t drawn_instances = 0;  // of the last recorded frame that drew a scene
  std::uint32_t draw_calls = 0;
  std::uint64_t left_out_instances = 0;  // of the visible ones, for the frame's fill budget
  // Pixels a frame may fill; frame_fill_budget of the scene size unless set (tests).
  std::optional<double> fill_budget;
  std::uint64_t pass_break_triangles = triangles_between_breaks;  // see pass_breaks.hpp
  bool frame_drawn = false;  // since the scene, the shading mode or the render targets last changed
  bool quit_requested = false;
  std::optional<std::filesystem::path> pending_load;
  menu_state menu;
  overlay_batch overlay;
  std::vector<gpu_buffer> overlay_buffers;  // one mapped buffer per frame slot

 private:
  renderer(zinta::window* target, const gpu_context& context, scene& shown, render_size size, bool pinned);
};

}  // namespace zinta
