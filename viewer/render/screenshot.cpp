/*
 * Saves the rendered output image as a PNG file. read_back_frame makes a read-back buffer of the
 * output's byte size and records, in one-shot commands, a copy of the whole output image into it,
 * followed by a barrier from the copy's writes to host reads. After those commands run,
 * mapped_pixels maps the buffer's memory and keeps it mapped until the PNG has been written, then
 * unmaps it.
 */
#include "viewer/render/screenshot.hpp"

#include "viewer/render/gpu_buffer.hpp"
#include "viewer/render/gpu_context.hpp"
#include "viewer/render/one_shot_commands.hpp"
#include "viewer/render/png_writer.hpp"
#include "viewer/render/render_targets.hpp"

#include <cstdint>
#include <span>

namespace zinta {

namespace {

// The read-back buffer's bytes, mapped while it lives.
class mapped_pixels {
 public:
  // Maps `size` bytes from offset 0 in the constructor, so the mapping lasts exactly as long as
  // the object; the span only views those bytes.
  mapped_pixels(const vk::raii::DeviceMemory& memory, vk::DeviceSize size)
      : memory_(memory), bytes_(static_cast<const std::uint8_t*>(memory.mapMemory(0, size)), size) {}
  // Also runs when write_png throws, so the memory is never left mapped.
  ~mapped_pixels() { memory_.unmapMemory(); }
  // Copying is deleted so that only one object unmaps the memory.
  mapped_pixels(const mapped_pixels&) = delete;
  mapped_pixels& operator=(const mapped_pixels&) = delete;

  std::span<const std::uint8_t> bytes() const { return bytes_; }

 private:
  // A reference, so the memory must outlive this object: in read_back_frame, `buffer` is declared
  // before `pixels` and is destroyed after it.
  const vk::raii::DeviceMemory& memory_;
  std::span<const std::uint8_t> bytes_;
};

}  // namespace

void read_back_frame(const gpu_context& context, const render_targets& targets,
                     const vk::raii::CommandPool& command_pool, const std::filesystem::path& path) {
  const vk::DeviceSize size = targets.output_byte_size();
  const readback_buffer buffer = create_readback_buffer(context, size);
  const render_target_sizes& sizes = targets.sizes();
  run_one_shot_commands(context, command_pool, [&](const vk::raii::CommandBuffer& commands) {
    // Buffer offset 0 and a row length and image height of 0 mean rows packed tightly at the
    // image's own width; mip 0, layer 0, one layer, the full output extent.
    const vk::BufferImageCopy region(0, 0, 0,
                                     vk::ImageSubresourceLayers(vk::ImageAspectFlagBits::eColor, 0, 0, 1),
                                     {0, 0, 0}, {sizes.output_width, sizes.output_height, 1});
    commands.copyImageToBuffer(*targets.output().image, vk::ImageLayout::eTransferSrcOptimal, *buffer.buffer,
                               region);
    // Makes the copy's transfer writes visible to host reads, so the mapped bytes show the
    // finished copy.
    const vk::MemoryBarrier2 to_host(vk::PipelineStageFlagBits2::eCopy, vk::AccessFlagBits2::eTransferWrite,
                                     vk::PipelineStageFlagBits2::eHost, vk::AccessFlagBits2::eHostRead);
    commands.pipelineBarrier2(vk::DependencyInfo({}, to_host, {}, {}));
  });
  // Encoded straight from the mapped buffer, a few rows at a time: the picture is held once.
  const mapped_pixels pixels(buffer.memory, size);
  write_png(path, pixels.bytes(), sizes.output_width, sizes.output_height);
}

}  // namespace zinta
