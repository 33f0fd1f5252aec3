#include "viewer/render/frame_objects.hpp"
#include "viewer/render/gpu_context.hpp"
#include "viewer/render/one_shot_commands.hpp"
#include "viewer/render/renderer.hpp"
#include "viewer/render/screenshot.hpp"
#include "viewer/render/swapchain_choice.hpp"
#include "viewer/window/input_state.hpp"
#include "viewer/window/mouse_input.hpp"
#include "viewer/window/window.hpp"

#include <fmt/format.h>

#include <limits>
#include <stdexcept>

namespace zinta {

namespace {

constexpr std::uint64_t no_timeout = std::numeric_limits<std::uint64_t>::max();

// A frame can be skipped (an out-of-date window) or undone (a rebuild of the render targets after it);
// a few tries get past both.
constexpr int screenshot_draw_attempts = 4;

}  // namespace

void renderer::draw_frame() {
  const std::uint64_t slot = frame_slot;
  try {
    wait_for_fence(context->device, frame_fences[slot]);
    std::optional<std::uint32_t> image_index;
    // A window too large for any swapchain image still gets its frames drawn, without presenting them.
    if (swapchain && swapchain->usable()) {
      const auto [result, index] = swapchain->handle().acquireNextImage(no_timeout, *image_available[slot]);
      if (result == vk::Result::eNotReady || result == vk::Result::eTimeout) return;
      image_index = index;
    }
    const vk::raii::CommandBuffer& commands = command_buffers[slot];
    commands.reset();
    record_frame(commands, image_index);

    const vk::CommandBufferSubmitInfo command_info(*commands, 0);
    vk::SubmitInfo2 submit({}, {}, command_info, {});
    vk::SemaphoreSubmitInfo wait_acquired;
    vk::SemaphoreSubmitInfo signal_finished;
    if (image_index) {
      // The blit into the swapchain image is the image's first use.
      wait_acquired =
          vk::SemaphoreSubmitInfo(*image_available[slot], 0, vk::PipelineStageFlagBits2::eTransfer, 0);
      signal_finished = vk::SemaphoreSubmitInfo(*render_finished[*image_index], 0,
                                                vk::PipelineStageFlagBits2::eAllCommands, 0);
      submit.setWaitSemaphoreInfos(wait_acquired).setSignalSemaphoreInfos(signal_finished);
    }
    // Reset only once the frame is recorded: a recording that throws leaves the fence signalled, so the
    // next frame in this slot does not wait forever for a submit that never came.
    context->device.resetFences(*frame_fences[slot]);
    context->graphics_queue.submit2(submit, *frame_fences[slot]);
    ++frame_count;
    frame_drawn = true;
    frame_slot = (slot + 1) % frames_in_flight;

    if (image_index) {
      const bool resized = window->take_resized();
      const vk::SwapchainKHR handle = *swapchain->handle();
      const vk::Semaphore finished = *render_finished[*image_index];
      const vk::Result result =
          context->present_queue.presentKHR(vk::PresentInfoKHR(finished, handle, *image_index));
      if (result == vk::Result::eSuboptimalKHR || resized) rebuild_swapchain();
    } else if (swapchain && window->take_resized()) {
      rebuild_swapchain();
    }
  } catch (const vk::OutOfDateKHRError&) {
    rebuild_swapchain();
  }
}

void renderer::rebuild_swapchain() {
  if (!window || !swapchain) return;
  // Nothing to draw into while minimised; a close request ends the wait and the program.
  if (!window->wait_while_minimized()) return;
  context->device.waitIdle();
  const framebuffer_extent framebuffer = window->framebuffer_size();
  swapchain->recreate(vk::Extent2D{framebuffer.width, framebuffer.height});
  if (!size_pinned) {
    // A window the user made larger than any image the device or the surface allows is drawn at the
    // largest size they allow, each side clamped on its own: only a size asked for is refused.
    const std::uint32_t side = largest_image_side(*context);
    const vk::Extent2D size = clamp_extent(
        clamp_extent({framebuffer.width, framebuffer.height}, swapchain->largest_extent()), {side, side});
    if (size.width != render_width || size.height != render_height)
      resize_targets({size.width, size.height}, shading_mode);
  }
  render_finished =
      create_semaphores(context->device, static_cast<std::uint32_t>(swapchain->images().size()));
}

bool renderer::update_frame(input_state& input, const mouse_input& mouse, float dt) {
  while (const std::optional<key_code> key = input.take_press()) {
    const bool fullscreen = window && window->is_fullscreen();
    const menu_action action = menu.handle_key(*key, shading_mode, camera.speed, fullscreen);
    if (action.shading_mode) set_shading_mode(*action.shading_mode);
    if (action.speed) camera.set_speed(*action.speed);
    if (action.fullscreen && window) window->set_fullscreen(*action.fullscreen);
    if (action.quit_requested) {
      quit_requested = true;
      if (window) window->request_close();
    }
    // The presses after it are meant for the page the load leaves shown: they wait for it.
    if (action.load_path) {
      pending_load = *action.load_path;
      return true;
    }
  }
  if (menu.is_open) return false;
  // In picture heights, so a drag pans by the same share of the view at any render size.
  const float height = render_height == 0 ? 1.0f : static_cast<float>(render_height);
  mouse_input scaled = mouse;
  scaled.pan.x /= height;
  scaled.pan.y /= height;
  camera.update(input, scaled, dt);
  return false;
}

void renderer::set_shading_mode(zinta::shading_mode mode) {
  if (mode == shading_mode) return;
  resize_targets({render_width, render_height}, mode);
  // The last frame shows the old mode even when the targets are kept (basic to dithered, toon to ssao).
  frame_drawn = false;
}

void renderer::pin_render_size(render_size size) {
  check_render_size(*context, size.width, size.height);
  resize_targets(size, shading_mode);
  size_pinned = true;
}

void renderer::resize_targets(render_size size, zinta::shading_mode mode) {
  const std::uint32_t scale = zinta::pixel_scale(mode);
  const bool post = uses_post_pass(mode);
  const render_target_sizes& built = targets.sizes();
  if (built.output_width != size.width || built.output_height != size.height || scale != pixel_scale ||
      post != post_enabled) {
    context->device.waitIdle();
    // Throws before anything changes when an image cannot be made: the size and the mode are taken only
    // once their targets exist, so a failed change leaves all as it was and a retry builds them anew.
    targets.resize(vk::Extent2D{size.width, size.height}, scale, post);
    pixel_scale = scale;
    post_enabled = post;
    update_descriptors();
    frame_drawn = false;
  }
  render_width = size.width;
  render_height = size.height;
  shading_mode = mode;
}

std::optional<std::filesystem::path> renderer::take_pending_load() {
  return std::exchange(pending_load, std::nullopt);
}

void renderer::take_screenshot(const std::filesystem::path& path) {
  for (int attempt = 0; !frame_drawn && attempt < screenshot_draw_attempts; ++attempt) draw_frame();
  // Without a drawn frame the output image holds nothing defined.
  if (!frame_drawn)
    throw std::runtime_error(
        fmt::format("screenshot: no frame could be drawn after {} attempts", screenshot_draw_attempts));
  context->device.waitIdle();
  read_back_frame(*context, targets, command_pool, path);
}

}  // namespace zinta
