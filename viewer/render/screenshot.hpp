#pragma once

#include "viewer/render/vulkan.hpp"

#include <filesystem>

namespace zinta {

class gpu_context;
class render_targets;

// Copies the output image, which every recorded frame leaves in TRANSFER_SRC_OPTIMAL, into host memory
// and writes it as a PNG file at `path`. Waits for the copy; the caller makes sure the frame that drew
// the image has finished. Everything it creates is gone when it returns or throws.
void read_back_frame(const gpu_context& context, const render_targets& targets,
                     const vk::raii::CommandPool& command_pool, const std::filesystem::path& path);

}  // namespace zinta
