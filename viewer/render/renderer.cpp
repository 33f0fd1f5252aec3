#include "viewer/render/renderer.hpp"

#include "viewer/render/frame_plan/draw_culling.hpp"
#include "viewer/render/frame_plan/fill_budget.hpp"
#include "viewer/render/frame_objects.hpp"
#include "viewer/render/gpu_context.hpp"
#include "viewer/render/pipeline_descs.hpp"
#include "viewer/render/swapchain_choice.hpp"
#include "viewer/scene/scene.hpp"
#include "viewer/scene/shape_meshes.hpp"
#include "viewer/window/window.hpp"

#include <algorithm>
#include <array>
#include <memory>
#include <span>
#include <utility>

namespace zinta {

namespace {

// The most draws culling may leave a frame before it joins runs across culled batches, and what the driver
// takes to record one draw with its push constants: lavapipe's second command buffer of 6 million draws
// took 2.8 GB, about 470 bytes a draw.
constexpr std::uint32_t culled_draw_cap = 16384;
constexpr std::uint64_t bytes_per_recorded_draw = 512;

template <class T>
std::span<const std::uint8_t> byte_span(const std::vector<T>& items) {
  return {reinterpret_cast<const std::uint8_t*>(items.data()), items.size() * sizeof(T)};
}

vk::SamplerCreateInfo nearest_clamped_sampler() {
  return vk::SamplerCreateInfo({}, vk::Filter::eNearest, vk::Filter::eNearest,
                               vk::SamplerMipmapMode::eNearest, vk::SamplerAddressMode::eClampToEdge,
                               vk::SamplerAddressMode::eClampToEdge, vk::SamplerAddressMode::eClampToEdge,
                               0.0f, VK_FALSE, 0.0f, VK_FALSE, vk::CompareOp::eNever, 0.0f, 0.0f,
                               vk::BorderColor::eFloatTransparentBlack, VK_FALSE);
}

// Room for the post pass's one set of three sampled images.
vk::raii::DescriptorPool create_post_descriptor_pool(const vk::raii::Device& device) {
  const vk::DescriptorPoolSize size(vk::DescriptorType::eCombinedImageSampler, 3);
  return {device,
          vk::DescriptorPoolCreateInfo(vk::DescriptorPoolCreateFlagBits::eFreeDescriptorSet, 1, size)};
}

std::optional<swapchain> create_window_swapchain(const gpu_context& context, const zinta::window* target) {
  if (!target) return std::nullopt;
  const framebuffer_extent framebuffer = target->framebuffer_size();
  return std::optional<swapchain>(std::in_place, context,
                                  vk::Extent2D{framebuffer.width, framebuffer.height});
}

}  // namespace

std::unique_ptr<renderer> renderer::create_headless(const gpu_context& context, scene shown,
                                                    render_size size) {
  return std::unique_ptr<renderer>(new renderer(nullptr, context, shown, size, true));
}

std::unique_ptr<renderer> renderer::create_windowed(zinta::window& target, const gpu_context& context,
                                                    scene shown, std::optional<render_size> requested_size) {
  const std::uint32_t side = largest_image_side(context);
  const framebuffer_extent framebuffer = target.framebuffer_size();
  const vk::Extent2D fitted = clamp_extent({framebuffer.width, framebuffer.height}, {side, side});
  const render_size size = requested_size ? *requested_size : render_size{fitted.width, fitted.height};
  return std::unique_ptr<renderer>(new renderer(&target, context, shown, size, requested_size.has_value()));
}

renderer::renderer(zinta::window* target, const gpu_context& gpu, scene& shown, render_size size, bool pinned)
    : window(target),
      context(&gpu),
      size_pinned(pinned),
      render_width(size.width),
      render_height(size.height),
      targets(gpu, vk::Extent2D{size.width, size.height}, 1, false),
      scene_pipeline(create_pipeline(gpu.device, scene_pipeline_desc())),
      turned_scene_pipeline(create_pipeline(gpu.device, turned_scene_pipeline_desc())),
      overlay_pipeline(create_pipeline(gpu.device, overlay_pipeline_desc())),
      post_set_layout(create_post_set_layout(gpu.device)),
      post_sampler(gpu.device, nearest_clamped_sampler()),
      descriptor_pool(create_post_descriptor_pool(gpu.device)),
      post_sets(gpu.device, vk::DescriptorSetAllocateInfo(*descriptor_pool, *post_set_layout)),
      post_pipeline(create_pipeline(gpu.device, post_pipeline_desc(*post_set_layout))),
      swapchain(create_window_swapchain(gpu, target)),
      command_pool(gpu.device, vk::CommandPoolCreateInfo(vk::CommandPoolCreateFlagBits::eResetCommandBuffer,
                                                         gpu.graphics_family)),
      camera(camera::frame_scene(shown)),
      command_buffers(allocate_frame_command_buffers(gpu.device, command_pool)),
      image_available(create_semaphores(gpu.device, frames_in_flight)),
      render_finished(
          swapchain ? create_semaphores(gpu.device, static_cast<std::uint32_t>(swapchain->images().size()))
                    : std::vector<vk::raii::Semaphore>{}),
      frame_fences(create_frame_fences(gpu.device)),
      overlay_buffers(create_overlay_buffers(gpu)) {
  update_descriptors();
  upload_scene(shown);
}

renderer::~renderer() {
  // Frames in flight may still read any of the members.
  context->device.waitIdle();
}

void renderer::upload_scene(scene& shown) {
  const shape_catalogue catalogue = build_shape_meshes();
  if (!vertex_buffer) {
    // Both or neither: a failed index upload must not leave a vertex buffer that skips the next attempt.
    gpu_buffer vertices = upload_buffer(*context, command_pool, byte_span(catalogue.vertices),
                                        vk::BufferUsageFlagBits::eVertexBuffer);
    gpu_buffer indices = upload_buffer(*context, command_pool, byte_span(catalogue.indices),
                                       vk::BufferUsageFlagBits::eIndexBuffer);
    vertex_buffer.emplace(std::move(vertices));
    index_buffer.emplace(std::move(indices));
  }
  const std::shared_ptr<scene_budget> budget = std::move(shown.budget);
  draw_list taken;
  taken.batches = std::move(shown.batches);
  taken.rotations = std::move(shown.rotations);
  taken.shapes = catalogue.ranges;
  taken.reaches = shape_reaches(catalogue);
  taken.points = shape_points(catalogue);
  taken.first_turned = shown.first_turned();
  // Every frame records at most this many draws, in each of its command buffers.
  taken.draw_cap =
      std::max(joined_draw_count(taken),
               static_cast<std::uint32_t>(std::min<std::size_t>(taken.batches.size(), culled_draw_cap)));
  // The driver's memory is no allocation of the program: the buffers (with the staging piece beside them)
  // and the commands of the frames are taken from the load's bound before any of them is made.
  const std::uint64_t instance_bytes = shown.instances.size() * sizeof(instance);
  const std::uint64_t rotation_bytes = shown.instance_rotations.size() * sizeof(quaternion);
  if (budget) {
    const std::uint64_t staged =
        std::min<std::uint64_t>(std::max(instance_bytes, rotation_bytes), upload_piece_size);
    const std::uint64_t measures = fill_measure_bytes(shown.instances.size(), taken.batches.size(),
                                                      taken.rotations.size(),
                                                      selection_room(shown.instances.size()), taken.draw_cap);
    // The piece staging the uploads is gone before the first frame measures anything: the measures' room
    // holds it too.
    budget->take(instance_bytes + rotation_bytes + (staged > measures ? staged - measures : 0),
                 "the scene's GPU buffers");
    budget->take(std::uint64_t{taken.draw_cap} * bytes_per_recorded_draw * frames_in_flight,
                 "the draws of the frames");
    budget->take(selection_bytes(shown.instances.size(), shown.instance_rotations.size()) * frames_in_flight,
                 "the instances the frames past their fill budget copy");
    budget->take(measures, "the measures of the frames' fill");
  }
  // The scene shown goes only now: one its bound refuses leaves it drawn as it was.
  release_scene();
  if (shown.instances.empty()) {
    instance_buffer.reset();
  } else {
    gpu_buffer instances = upload_buffer(*context, command_pool, byte_span(shown.instances),
                                         vk::BufferUsageFlagBits::eVertexBuffer);
    instance_buffer.reset();
    instance_buffer.emplace(std::move(instances));
  }
  rotation_buffer.reset();
  if (!shown.instance_rotations.empty())
    rotation_buffer.emplace(upload_buffer(*context, command_pool, byte_span(shown.instance_rotations),
                                          vk::BufferUsageFlagBits::eVertexBuffer));
  if (!shown.instances.empty()) {
    std::vector<frame_selection> made;
    made.reserve(frames_in_flight);
    for (std::uint32_t slot = 0; slot < frames_in_flight; ++slot)
      made.push_back(create_frame_selection(*context, shown.instances.size(), shown.instance_rotations.size()));
    selections = std::move(made);
  }
  // Every frame measures what it fills from the instances, which stay counted against the load's bound.
  taken.instances = std::move(shown.instances);
  taken.instance_rotations = std::move(shown.instance_rotations);
  draws = std::move(taken);
  ++scene_serial;
}

void renderer::set_scene(scene shown) {
  context->device.waitIdle();
  const float speed = camera.speed;
  upload_scene(shown);
  camera = camera::frame_scene(shown);
  camera.set_speed(speed);
  frame_drawn = false;
  drawn_instances = 0;
  draw_calls = 0;
  left_out_instances = 0;
}

void renderer::release_scene() {
  // The frames recorded for the old scene keep what the driver took to record them; a smaller scene would
  // never need it again.
  for (const vk::raii::CommandBuffer& commands : command_buffers)
    commands.reset(vk::CommandBufferResetFlagBits::eReleaseResources);
  instance_buffer.reset();
  rotation_buffer.reset();
  selections.clear();
  draws = draw_list{};
  planner.forget();
  ++scene_serial;
}

void renderer::update_descriptors() {
  const render_attachment& scene_colour =
      targets.scene_colour().empty() ? targets.output() : targets.scene_colour();
  const std::array<vk::DescriptorImageInfo, 3> images{
      vk::DescriptorImageInfo(*post_sampler, *scene_colour.view, vk::ImageLayout::eShaderReadOnlyOptimal),
      vk::DescriptorImageInfo(*post_sampler, *targets.depth().view, vk::ImageLayout::eDepthReadOnlyOptimal),
      vk::DescriptorImageInfo(*post_sampler, *targets.normals().view,
                              vk::ImageLayout::eShaderReadOnlyOptimal),
  };
  std::array<vk::WriteDescriptorSet, 3> writes;
  for (std::uint32_t binding = 0; binding < 3; ++binding)
    writes[binding] = vk::WriteDescriptorSet(*post_sets.front(), binding, 0,
                                             vk::DescriptorType::eCombinedImageSampler, images[binding]);
  context->device.updateDescriptorSets(writes, {});
}

}  // namespace zinta
