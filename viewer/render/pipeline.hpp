#pragma once

#include "viewer/render/shader_program.hpp"
#include "viewer/render/vulkan.hpp"

#include <cstdint>
#include <span>

namespace zinta {

// What tells the three graphics pipelines apart. The vertex layouts are borrowed: they must outlive the
// description (they are constant data of the program).
struct pipeline_desc {
  vk::Format colour_format = vk::Format::eUndefined;
  vk::Format second_colour_format = vk::Format::eUndefined;  // undefined: a single colour attachment
  vk::Format depth_format = vk::Format::eUndefined;          // undefined: no depth attachment
  bool depth_test = false;                                   // test and write; only with a depth format
  bool alpha_blend = false;  // source-alpha blending on every colour attachment
  zinta::pipeline_kind pipeline_kind = pipeline_kind::scene;
  std::span<const vk::VertexInputBindingDescription> vertex_bindings{};
  std::span<const vk::VertexInputAttributeDescription> vertex_attributes{};
  std::uint32_t push_constant_size = 0;  // one range for both stages; 0 means none
  vk::DescriptorSetLayout set_layout{};  // the layout's only set; null means none
  vk::FrontFace front_face = vk::FrontFace::eClockwise;
  vk::CullModeFlags cull_mode = vk::CullModeFlagBits::eNone;
};

// A graphics pipeline and its layout; the pipeline is destroyed first.
struct pipeline {
  vk::raii::PipelineLayout layout{nullptr};
  vk::raii::Pipeline handle{nullptr};
};

// A pipeline for dynamic rendering with dynamic viewport and scissor, triangle lists, LESS depth and the
// embedded shaders of its kind. Nothing in it depends on the picture's size. Failures throw the Vulkan
// binding's exceptions; whatever was made before is released.
pipeline create_pipeline(const vk::raii::Device& device, const pipeline_desc& desc);

// The post pass's one set: scene colour, depth and normals, each a combined image sampler read by the
// fragment stage, at bindings 0, 1 and 2.
vk::raii::DescriptorSetLayout create_post_set_layout(const vk::raii::Device& device);

}  // namespace zinta
