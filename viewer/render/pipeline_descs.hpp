#pragma once

#include "viewer/render/pipeline.hpp"

namespace zinta {

// The renderer's four pipelines, for the formats of its render targets.

// Unit-shape meshes, one instance per brick or entity, into scene colour and normals with depth; back
// faces culled.
pipeline_desc scene_pipeline_desc();
// The same for instances that each carry their own rotation, read from a third stream.
pipeline_desc turned_scene_pipeline_desc();
// One full-screen triangle without vertex input that reads the scene through `post_set_layout`.
pipeline_desc post_pipeline_desc(vk::DescriptorSetLayout post_set_layout);
// Instanced rectangles of the menu, blended over the output.
pipeline_desc overlay_pipeline_desc();

}  // namespace zinta
