#pragma once

#include <cstdint>
#include <span>

namespace zinta {

// Which of the three pipelines, and so which pair of shaders.
enum class pipeline_kind : std::uint8_t { scene = 0, post = 1, overlay = 2, turned_scene = 3 };

// A vertex and a fragment module, each complete SPIR-V 1.6 with its entry point "main".
struct shader_code {
  std::span<const std::uint32_t> vertex;
  std::span<const std::uint32_t> fragment;
};

// The modules compiled into the program for a pipeline; any value other than post and overlay gives the
// scene pair.
shader_code shader_program(pipeline_kind kind);

}  // namespace zinta
