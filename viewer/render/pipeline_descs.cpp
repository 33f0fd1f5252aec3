/*
 * Supplies the descriptions of the scene, turned scene, post and overlay pipelines. Their vertex
 * layouts are constant arrays that the descriptions borrow through spans. The turned scene
 * description copies the scene one and swaps in layouts that add a third, per-instance rotation
 * stream. The post description has no vertex input at all.
 */
#include "viewer/render/pipeline_descs.hpp"

#include "viewer/menu/overlay_batch.hpp"
#include "viewer/render/push_constants.hpp"
#include "viewer/render/render_targets.hpp"
#include "viewer/scene/instance.hpp"
#include "viewer/scene/shape_meshes.hpp"
#include "viewer/scene/vector_math.hpp"

#include <array>
#include <cstddef>

namespace zinta {
namespace {

// Narrows sizes and offsets to Vulkan's 32-bit fields.
constexpr std::uint32_t u32(std::size_t value) { return static_cast<std::uint32_t>(value); }

// Binding 0 walks the unit-shape vertices, binding 1 the scene's instance records.
constexpr std::array scene_bindings{
    vk::VertexInputBindingDescription(0, u32(sizeof(mesh_vertex)), vk::VertexInputRate::eVertex),
    vk::VertexInputBindingDescription(1, u32(sizeof(instance)), vk::VertexInputRate::eInstance),
};
// Stops the build if either record changes size, which would change the binding strides above.
static_assert(sizeof(mesh_vertex) == 24 && sizeof(instance) == 24);

// Locations 0 and 1 read the mesh vertex, and locations 2 to 4 read the instance record. The
// position is read as three signed 32-bit integers.
constexpr std::array scene_attributes{
    vk::VertexInputAttributeDescription(0, 0, vk::Format::eR32G32B32Sfloat,
                                        u32(offsetof(mesh_vertex, corner))),
    vk::VertexInputAttributeDescription(1, 0, vk::Format::eR32G32B32Sfloat,
                                        u32(offsetof(mesh_vertex, offset))),
    vk::VertexInputAttributeDescription(2, 1, vk::Format::eR32G32B32Sint, u32(offsetof(instance, position))),
    // Half extents x, y, z, then orientation (low byte) and material (high byte) as one 16-bit value.
    vk::VertexInputAttributeDescription(3, 1, vk::Format::eR16G16B16A16Uint,
                                        u32(offsetof(instance, half_extents))),
    vk::VertexInputAttributeDescription(4, 1, vk::Format::eR8G8B8A8Unorm, u32(offsetof(instance, color))),
};

// The turned scene pipeline reads the same streams and, from binding 2, each instance's own rotation.
constexpr std::array turned_scene_bindings{
    scene_bindings[0],
    scene_bindings[1],
    vk::VertexInputBindingDescription(2, u32(sizeof(quaternion)), vk::VertexInputRate::eInstance),
};
static_assert(sizeof(quaternion) == 16);
// The first five attributes are the scene's own. Location 5 reads the quaternion as four floats
// from offset 0 of binding 2.
constexpr std::array turned_scene_attributes{
    scene_attributes[0], scene_attributes[1],
    scene_attributes[2], scene_attributes[3],
    scene_attributes[4], vk::VertexInputAttributeDescription(5, 2, vk::Format::eR32G32B32A32Sfloat, 0),
};

// One overlay rectangle per instance: x, y, width and height as 16-bit integers, then R, G, B, A bytes.
// The six corners come from the vertex index.
constexpr std::array overlay_bindings{
    vk::VertexInputBindingDescription(0, u32(sizeof(overlay_rect)), vk::VertexInputRate::eInstance),
};
// Location 0 reads four 16-bit fields starting at x, so x, y, width and height are taken as
// consecutive in overlay_rect.
constexpr std::array overlay_attributes{
    vk::VertexInputAttributeDescription(0, 0, vk::Format::eR16G16B16A16Sint, u32(offsetof(overlay_rect, x))),
    vk::VertexInputAttributeDescription(1, 0, vk::Format::eR8G8B8A8Unorm,
                                        u32(offsetof(overlay_rect, colour))),
};

}  // namespace

// Enables depth testing with a depth format and two colour attachments, colour and normals. Back
// faces are culled, with the default clockwise front face.
pipeline_desc scene_pipeline_desc() {
  return {.colour_format = render_targets::colour_format,
          .second_colour_format = render_targets::normals_format,
          .depth_format = render_targets::depth_format,
          .depth_test = true,
          .pipeline_kind = pipeline_kind::scene,
          .vertex_bindings = scene_bindings,
          .vertex_attributes = scene_attributes,
          .push_constant_size = sizeof(scene_push),
          .cull_mode = vk::CullModeFlagBits::eBack};
}

pipeline_desc turned_scene_pipeline_desc() {
  // Only the kind and the vertex layouts differ, so formats, push size and culling stay the
  // scene's.
  pipeline_desc desc = scene_pipeline_desc();
  desc.pipeline_kind = pipeline_kind::turned_scene;
  desc.vertex_bindings = turned_scene_bindings;
  desc.vertex_attributes = turned_scene_attributes;
  return desc;
}

// No depth, one colour attachment and no vertex input. The set layout handle is borrowed and must
// still exist when the pipeline is created.
pipeline_desc post_pipeline_desc(vk::DescriptorSetLayout post_set_layout) {
  return {.colour_format = render_targets::colour_format,
          .pipeline_kind = pipeline_kind::post,
          .push_constant_size = sizeof(post_push),
          .set_layout = post_set_layout};
}

// No depth and no set layout, with alpha blending over a single colour attachment.
pipeline_desc overlay_pipeline_desc() {
  return {.colour_format = render_targets::colour_format,
          .alpha_blend = true,
          .pipeline_kind = pipeline_kind::overlay,
          .vertex_bindings = overlay_bindings,
          .vertex_attributes = overlay_attributes,
          .push_constant_size = sizeof(overlay_push)};
}

}  // namespace zinta
