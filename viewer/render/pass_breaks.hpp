#pragma once

#include <algorithm>
#include <cstdint>

namespace zinta {

// Lavapipe bins a frame's triangles on one thread while its other threads fill them in, and keeps up to 64
// binned scenes of up to 36 MiB each waiting in between. Millions of small triangles on a few cores are
// binned faster than they are filled, so the waiting scenes grow towards gigabytes, in the program's
// memory. A pipeline barrier makes the driver finish all it has queued: the scene pass is broken by one
// after every `triangles_between_breaks` triangles, which bounds the queue to what those bin. A frame that
// draws fewer triangles is recorded as before.
inline constexpr std::uint64_t triangles_between_breaks = 1 << 20;

// Counts the triangles a pass has drawn since its last break.
class pass_breaks {
 public:
  explicit pass_breaks(std::uint64_t limit = triangles_between_breaks) : limit_(limit) {}

  // Draws `count` instances from `first` of a mesh of `triangles` triangles as `draw(first, count)` calls,
  // calling `pass_break()` before any piece that would take the pass past the limit: a piece holds as many
  // instances as the pass has room for, and at least one.
  template <class Draw, class Break>
  void draw(std::uint32_t triangles, std::uint32_t first, std::uint32_t count, Draw&& draw,
            Break&& pass_break) {
    const std::uint64_t each = std::max<std::uint64_t>(triangles, 1);
    while (count > 0) {
      std::uint64_t room = limit_ > drawn_ ? (limit_ - drawn_) / each : 0;
      if (room == 0 && drawn_ > 0) {
        pass_break();
        drawn_ = 0;
        room = limit_ / each;
      }
      const auto piece = static_cast<std::uint32_t>(std::clamp<std::uint64_t>(room, 1, count));
      draw(first, piece);
      drawn_ += each * piece;
      first += piece;
      count -= piece;
    }
  }

 private:
  std::uint64_t limit_;
  std::uint64_t drawn_ = 0;
};

}  // namespace zinta
