/*
 * Builds graphics pipelines for dynamic rendering from a pipeline_desc. A layout is made from the
 * optional set layout and push range, and shader modules from the kind's embedded code. The fixed
 * state covers triangle lists, one sample and LESS depth, with viewport and scissor left dynamic.
 * Also builds the post pass's descriptor set layout of three combined image samplers.
 */
#include "viewer/render/pipeline.hpp"

#include <array>
#include <vector>

namespace zinta {
namespace {

// The size is given in bytes, and the code is passed as 32-bit words.
vk::raii::ShaderModule create_shader_module(const vk::raii::Device& device,
                                            std::span<const std::uint32_t> words) {
  return device.createShaderModule(vk::ShaderModuleCreateInfo({}, words.size_bytes(), words.data()));
}

}  // namespace

pipeline create_pipeline(const vk::raii::Device& device, const pipeline_desc& desc) {
  pipeline result;
  // The range starts at offset 0 and spans both stages. It is built even when unused but attached
  // only when its size is non-zero, since Vulkan does not allow a zero-sized range.
  const vk::PushConstantRange push_range(
      vk::ShaderStageFlagBits::eVertex | vk::ShaderStageFlagBits::eFragment, 0, desc.push_constant_size);
  vk::PipelineLayoutCreateInfo layout_info;
  // A null set layout leaves the pipeline layout with no sets.
  if (desc.set_layout) layout_info.setSetLayouts(desc.set_layout);
  if (desc.push_constant_size != 0) layout_info.setPushConstantRanges(push_range);
  result.layout = device.createPipelineLayout(layout_info);

  // The modules are needed only while the pipeline is created.
  const shader_code code = shader_program(desc.pipeline_kind);
  const vk::raii::ShaderModule vertex_module = create_shader_module(device, code.vertex);
  const vk::raii::ShaderModule fragment_module = create_shader_module(device, code.fragment);
  const std::array stages{
      vk::PipelineShaderStageCreateInfo({}, vk::ShaderStageFlagBits::eVertex, *vertex_module, "main"),
      vk::PipelineShaderStageCreateInfo({}, vk::ShaderStageFlagBits::eFragment, *fragment_module, "main"),
  };

  const vk::PipelineVertexInputStateCreateInfo vertex_input({}, desc.vertex_bindings, desc.vertex_attributes);
  const vk::PipelineInputAssemblyStateCreateInfo input_assembly({}, vk::PrimitiveTopology::eTriangleList,
                                                                false);
  // Viewport and scissor are set while recording, so a new picture size never needs a new pipeline.
  const vk::PipelineViewportStateCreateInfo viewport({}, 1, nullptr, 1, nullptr);
  // Depth clamp, rasteriser discard and depth bias are off, and the line width is 1.
  const vk::PipelineRasterizationStateCreateInfo rasterisation({}, false, false, vk::PolygonMode::eFill,
                                                               desc.cull_mode, desc.front_face, false, 0.0f,
                                                               0.0f, 0.0f, 1.0f);
  const vk::PipelineMultisampleStateCreateInfo multisample({}, vk::SampleCountFlagBits::e1, false, 0.0f,
                                                           nullptr, false, false);
  // Depth test and write need both a depth format and depth_test. depth_test without a depth
  // format is dropped.
  const bool depth = desc.depth_format != vk::Format::eUndefined && desc.depth_test;
  const vk::PipelineDepthStencilStateCreateInfo depth_stencil({}, depth, depth, vk::CompareOp::eLess, false,
                                                              false, {}, {}, 0.0f, 1.0f);

  // The colour formats fix the attachment count at one or two, and blends holds one identical
  // state per attachment to match that count.
  std::vector<vk::Format> colour_formats{desc.colour_format};
  if (desc.second_colour_format != vk::Format::eUndefined)
    colour_formats.push_back(desc.second_colour_format);
  const vk::PipelineColorBlendAttachmentState blend(
      desc.alpha_blend, vk::BlendFactor::eSrcAlpha, vk::BlendFactor::eOneMinusSrcAlpha, vk::BlendOp::eAdd,
      vk::BlendFactor::eOne, vk::BlendFactor::eOneMinusSrcAlpha, vk::BlendOp::eAdd,
      vk::ColorComponentFlagBits::eR | vk::ColorComponentFlagBits::eG | vk::ColorComponentFlagBits::eB |
          vk::ColorComponentFlagBits::eA);
  const std::vector<vk::PipelineColorBlendAttachmentState> blends(colour_formats.size(), blend);
  // Logic ops are off, so eClear has no effect.
  const vk::PipelineColorBlendStateCreateInfo colour_blend({}, false, vk::LogicOp::eClear, blends,
                                                           {0, 0, 0, 0});

  const std::array dynamic_states{vk::DynamicState::eViewport, vk::DynamicState::eScissor};
  const vk::PipelineDynamicStateCreateInfo dynamic({}, dynamic_states);

  // An undefined stencil format means there is no stencil attachment.
  const vk::PipelineRenderingCreateInfo rendering(0, colour_formats, desc.depth_format,
                                                  vk::Format::eUndefined);
  // There is no tessellation state, render pass or base pipeline. The chained rendering info
  // supplies the attachment formats instead.
  const vk::GraphicsPipelineCreateInfo info({}, stages, &vertex_input, &input_assembly, nullptr, &viewport,
                                            &rasterisation, &multisample, &depth_stencil, &colour_blend,
                                            &dynamic, *result.layout, nullptr, 0, nullptr, 0, &rendering);
  result.handle = device.createGraphicsPipeline(nullptr, info);
  return result;
}

vk::raii::DescriptorSetLayout create_post_set_layout(const vk::raii::Device& device) {
  std::array<vk::DescriptorSetLayoutBinding, 3> bindings;
  // Bindings 0, 1 and 2 each hold exactly one sampler.
  for (std::uint32_t binding = 0; binding < bindings.size(); ++binding) {
    bindings[binding] = vk::DescriptorSetLayoutBinding(binding, vk::DescriptorType::eCombinedImageSampler, 1,
                                                       vk::ShaderStageFlagBits::eFragment, nullptr);
  }
  return device.createDescriptorSetLayout(vk::DescriptorSetLayoutCreateInfo({}, bindings));
}

}  // namespace zinta
