#include "viewer/app/viewer_run.hpp"

#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <utility>

#include <fmt/format.h>

#include "save/containers/printable_text.hpp"
#include "viewer/app/control_channel.hpp"
#include "viewer/app/heap_tuning.hpp"
#include "viewer/app/screenshot_access.hpp"
#include "viewer/app/shown_save.hpp"
#include "viewer/app/start_up_scene.hpp"
#include "viewer/render/gpu_context.hpp"
#include "viewer/render/png_writer.hpp"
#include "viewer/render/renderer.hpp"
#include "viewer/scene/open_save.hpp"
#include "viewer/scene/text_output.hpp"
#include "viewer/window/window.hpp"

namespace zinta {
namespace {

using clock = std::chrono::steady_clock;

constexpr float wall_clock_step_cap = 0.1f;  // seconds: a stall never makes the camera jump further
constexpr int headless_poll_timeout_ms = 50;

float frame_step(const options& options, clock::time_point& last_frame_time) {
  const clock::time_point now = clock::now();
  const std::int64_t elapsed =
      std::chrono::duration_cast<std::chrono::nanoseconds>(now - last_frame_time).count();
  last_frame_time = now;
  if (options.fixed_step) return *options.fixed_step;
  const float seconds = static_cast<float>(elapsed) / 1'000'000'000.0f;
  return seconds > wall_clock_step_cap ? wall_clock_step_cap : seconds;
}

void run_main_loop(const options& options, renderer& renderer, window* window, control_channel& channel,
                   control_context& context) {
  const bool animated = options.frames != 0 || window != nullptr;
  const int poll_timeout = window != nullptr ? 0 : headless_poll_timeout_ms;
  clock::time_point last_frame_time = clock::now();
  for (;;) {
    if (*context.quit_flag) return;
    if (window != nullptr) {
      window->poll_events();
      if (window->should_close()) return;
    }
    channel.poll(context, poll_timeout);
    const bool loaded = run_pending_load(renderer, context.shown_save);
    // The load's time is not the next frame's step.
    if (std::exchange(context.loaded_scene, false) || loaded) last_frame_time = clock::now();
    if (*context.quit_flag) return;
    if (animated) {
      const float dt = frame_step(options, last_frame_time);
      const mouse_input mouse = window != nullptr ? window->take_mouse_input() : mouse_input{};
      if (update_frame_with_loads(renderer, *context.input, mouse, dt, context.shown_save))
        last_frame_time = clock::now();
      renderer.draw_frame();
      if (options.frames != 0 && renderer.frame_count >= options.frames) return;
    }
    if (renderer.quit_requested) return;
  }
}

}  // namespace

void run_viewer(const options& options) {
  // Before anything is loaded or drawn for it; a save loaded from the menu is checked again at the end.
  if (options.screenshot) {
    check_png_path(*options.screenshot);
    check_screenshot_spares_save(*options.screenshot, options.save);
    check_screenshot_writable(*options.screenshot);
  }
  std::optional<reported_scene> start_up = load_start_up_scene(options);
  give_back_loader_arenas();

  // Declared in creation order, so that they are destroyed renderer first, window last, on every path.
  // The renderer is made with the empty scene and given the save's after: a default save it refuses is then
  // told apart from a renderer that cannot be made, and the viewer starts empty as without one.
  std::unique_ptr<window> window;
  std::unique_ptr<gpu_context> context;
  std::unique_ptr<renderer> renderer;
  if (options.headless) {
    context = gpu_context::create_headless();
    renderer = zinta::renderer::create_headless(*context, scene{}, {options.width, options.height});
  } else {
    window = std::make_unique<zinta::window>(static_cast<std::int32_t>(options.width),
                                             static_cast<std::int32_t>(options.height), "zinta");
    context = gpu_context::create_windowed(*window);
    const std::optional<render_size> requested =
        options.size_given ? std::optional<render_size>({options.width, options.height}) : std::nullopt;
    renderer = zinta::renderer::create_windowed(*window, *context, scene{}, requested);
  }
  const bool nothing_loaded = !start_up || !show_start_up_scene(*renderer, std::move(*start_up), options);
  start_up.reset();  // the renderer holds the instances on the GPU, and the batches

  renderer->set_shading_mode(options.shading_mode);
  renderer->camera.set_speed(options.speed);
  if (nothing_loaded) renderer->menu.open();

  input_state headless_input;
  bool quit = false;
  control_channel channel(options.control);
  control_context control{.renderer = renderer.get(),
                          .window = window.get(),
                          .input = window ? &window->input() : &headless_input,
                          .quit_flag = &quit,
                          .step = options.fixed_step.value_or(1.0f / 60.0f),
                          .shown_save = nothing_loaded ? std::nullopt : std::optional(options.save)};
  run_main_loop(options, *renderer, window.get(), channel, control);

  if (options.screenshot) {
    check_screenshot_spares_save(*options.screenshot, control.shown_save);
    renderer->take_screenshot(*options.screenshot);
    // Escaped as the replies are: a path's line break would print a line a script takes for one of them.
    print_now(stdout, fmt::format("screenshot: {}\n", kovel::printable_text(utf8_text(*options.screenshot))));
  }
}

}  // namespace zinta
