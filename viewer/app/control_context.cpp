// The control commands acting on the program's renderer, window and keys.
#include <cstdint>

#include "viewer/app/control_channel.hpp"
#include "viewer/app/screenshot_access.hpp"
#include "viewer/app/shown_save.hpp"
#include "viewer/render/renderer.hpp"
#include "viewer/window/window.hpp"

namespace zinta {
namespace {

// Adapts a control_context to the control commands. It holds references to the context and its
// renderer, so it must not outlive them; poll and handle_command build a fresh one for each call.
class context_target : public control_target {
 public:
  explicit context_target(control_context& context) : context_(context), renderer_(*context.renderer) {}

  void request_quit() override { *context_.quit_flag = true; }
  bool quit_requested() const override { return *context_.quit_flag; }

  // The shown-save check throws before the renderer is asked, so a path naming the open world or a
  // file SQLite keeps beside it fails without a frame being drawn.
  void take_screenshot(const std::filesystem::path& path) override {
    check_screenshot_spares_save(path, context_.shown_save);
    check_screenshot_writable(path);  // before a frame is drawn for it
    renderer_.take_screenshot(path);
  }

  // The render size is pinned even without a window. With a window, the size is requested and then
  // waited for, so the next frame draws at that size.
  void resize(std::uint32_t width, std::uint32_t height) override {
    renderer_.pin_render_size({width, height});
    if (context_.window == nullptr) return;
    context_.window->set_size(static_cast<std::int32_t>(width), static_cast<std::int32_t>(height));
    context_.window->wait_for_size({width, height}, 1.0);
  }

  input_state& input() override { return *context_.input; }

  void set_shading_mode(zinta::shading_mode mode) override { renderer_.set_shading_mode(mode); }

  // The return value reads camera.speed back instead of echoing the argument, so the reply shows
  // what the camera actually holds.
  float set_speed(float speed) override {
    renderer_.camera.set_speed(speed);
    return renderer_.camera.speed;
  }

  // Each frame polls window events first, then updates with the context's fixed step and an empty
  // mouse_input, so scripted frames never see mouse movement. loaded_scene is only set here, never
  // cleared.
  std::uint64_t draw_frames(std::uint32_t count) override {
    for (std::uint32_t i = 0; i < count; ++i) {
      if (context_.window != nullptr) context_.window->poll_events();
      // As the main loop does: a save chosen by this frame's keys is drawn by this frame, so a script
      // gives the same pictures however fast its lines arrive.
      if (update_frame_with_loads(renderer_, *context_.input, mouse_input{}, context_.step,
                                  context_.shown_save))
        context_.loaded_scene = true;
      renderer_.draw_frame();
    }
    return renderer_.frame_count;
  }

  // Takes a snapshot by value of the renderer's and context's current state. The window extent is
  // filled only when a window exists, which status_line prints as "none".
  control_status status() const override {
    const render_target_sizes& sizes = renderer_.targets.sizes();
    control_status status;
    status.frames = renderer_.frame_count;
    status.render_width = sizes.output_width;
    status.render_height = sizes.output_height;
    status.scene_width = sizes.scene_width;
    status.scene_height = sizes.scene_height;
    if (context_.window != nullptr) status.window = context_.window->framebuffer_size();
    status.held_keys = context_.input->held_key_names();
    status.drawn_instances = renderer_.drawn_instances;
    status.draw_calls = renderer_.draw_calls;
    status.left_out_instances = renderer_.left_out_instances;
    status.shading_mode = renderer_.shading_mode;
    status.menu_open = renderer_.menu.is_open;
    status.speed = renderer_.camera.speed;
    status.step = context_.step;
    return status;
  }

 private:
  control_context& context_;
  renderer& renderer_;
};

}  // namespace

// When the channel is disabled, this returns before a target is built.
void control_channel::poll(control_context& context, int timeout_ms) {
  if (!enabled) return;
  context_target target(context);
  poll(target, timeout_ms);
}

void control_channel::handle_command(control_context& context, std::string_view line) {
  context_target target(context);
  handle_command(target, line);
}

}  // namespace zinta
