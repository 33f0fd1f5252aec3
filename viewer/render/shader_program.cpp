/*
 * Picks the embedded vertex and fragment SPIR-V for each pipeline kind; both scene kinds share the
 * scene fragment shader.
 */
#include "viewer/render/shader_program.hpp"

#include "viewer/render/embedded_shaders.hpp"

namespace zinta {

shader_code shader_program(pipeline_kind kind) {
  switch (kind) {
    case pipeline_kind::post: return {shaders::post_vert, shaders::post_frag};
    case pipeline_kind::overlay: return {shaders::overlay_vert, shaders::overlay_frag};
    case pipeline_kind::turned_scene: return {shaders::scene_turned_vert, shaders::scene_frag};
    // Covers scene and any value with no case of its own.
    default: return {shaders::scene_vert, shaders::scene_frag};
  }
}

}  // namespace zinta
