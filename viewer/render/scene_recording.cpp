#include "viewer/render/frame_plan/fill_budget.hpp"
#include "viewer/render/push_constants.hpp"
#include "viewer/render/renderer.hpp"

#include <array>

namespace zinta {

namespace {

constexpr std::array<float, 3> light_direction{-0.48f, -0.6f, -0.64f};

}  // namespace

void renderer::record_scene(const vk::raii::CommandBuffer& commands, const matrix4& view_projection) {
  const render_target_sizes& sizes = targets.sizes();
  commands.bindPipeline(vk::PipelineBindPoint::eGraphics, *scene_pipeline.handle);
  scene_push push{};
  push.view_projection = view_projection;
  push.light_direction = light_direction;
  push.reserved = 0.0f;
  push.rotation = {0, 0, 0, 1};
  push.shading_mode = static_cast<std::uint32_t>(shading_mode);
  // A view whose instances would fill more pixels than a frame may draws what the plan keeps of them,
  // copied into buffers of the frame's own; a view unchanged since the last frame keeps its plan, and a
  // frame slot already holding the plan's copy keeps it too.
  const double budget = fill_budget.value_or(frame_fill_budget(sizes.scene_width, sizes.scene_height));
  const fill_plan& plan = planner.plan(draws, scene_serial, view_projection, sizes.scene_width,
                                       sizes.scene_height, budget, selection_room(draws.instances.size()));
  vk::Buffer instances = *instance_buffer->buffer;
  vk::Buffer rotations = rotation_buffer ? *rotation_buffer->buffer : nullptr;
  std::uint32_t first_turned = draws.first_turned;
  if (!plan.within) {
    frame_selection& selection = selections[frame_slot];
    if (selection.plan != planner.plans_made()) {
      copy_selection(draws, plan,
                     {{static_cast<instance*>(selection.instances.mapped), selection.capacity},
                      {static_cast<quaternion*>(selection.rotations.mapped), selection.turned_capacity}});
      selection.plan = planner.plans_made();
    }
    instances = *selection.instances.buffer;
    rotations = *selection.rotations.buffer;
    first_turned = plan.first_turned;
  }

  commands.bindVertexBuffers(0, {*vertex_buffer->buffer, instances}, {0, 0});
  commands.bindIndexBuffer(*index_buffer->buffer, 0, vk::IndexType::eUint16);
  // The turned batches come last: their pipeline reads the instances from the first turned one on, beside
  // the rotation of each.
  bool turned = false;
  pass_breaks breaks(pass_break_triangles);
  const auto issue = [&](const batch& first, std::uint32_t count) {
    if (draw_list::turned(first) != turned) {
      turned = !turned;
      const pipeline& chosen = turned ? turned_scene_pipeline : scene_pipeline;
      commands.bindPipeline(vk::PipelineBindPoint::eGraphics, *chosen.handle);
      if (turned) {
        commands.bindVertexBuffers(1, {instances, rotations},
                                   {vk::DeviceSize{first_turned} * sizeof(instance), 0});
      } else {
        commands.bindVertexBuffers(1, instances, {0});
      }
    }
    const quaternion rotation = draws.rotation(first);
    push.rotation = {rotation.x, rotation.y, rotation.z, rotation.w};
    const pipeline& bound = turned ? turned_scene_pipeline : scene_pipeline;
    commands.pushConstants<scene_push>(*bound.layout, push_stages, 0, push);
    const shape_range& shape = draws.shape(first);
    breaks.draw(
        shape.index_count / 3, turned ? first.first_instance - first_turned : first.first_instance, count,
        [&](std::uint32_t first_instance, std::uint32_t piece) {
          commands.drawIndexed(shape.index_count, piece, shape.first_index,
                               static_cast<std::int32_t>(shape.vertex_offset), first_instance);
        },
        [&] { break_scene_pass(commands); });
  };
  const draw_totals totals = plan.within ? cull_and_merge(draws, frustum_planes_of(view_projection), issue)
                                         : issue_selection(plan, issue);
  left_out_instances = plan.left_out;
  drawn_instances = totals.instances;
  draw_calls = totals.draw_calls;
}

}  // namespace zinta
