/*
 * Blocks until the framebuffer reaches a wanted size or leaves the minimised state, using only the
 * calls the event source supplies.
 */
#include "viewer/window/window_waits.hpp"

namespace zinta {

namespace {

constexpr double size_poll_seconds = 0.005;

bool is_minimized(framebuffer_extent size) { return size.width == 0 || size.height == 0; }

}  // namespace

void wait_for_size(const window_event_source& events, framebuffer_extent wanted, double timeout_seconds) {
  const double start = events.now();
  // Each pass waits at most 5 ms, so a 1 s timeout checks the size about 200 times when no events
  // arrive.
  while (events.framebuffer_size() != wanted && events.now() < start + timeout_seconds)
    events.wait_events_until(size_poll_seconds);
}

std::optional<framebuffer_extent> wait_while_minimized(const window_event_source& events) {
  framebuffer_extent size = events.framebuffer_size();
  while (is_minimized(size)) {
    if (events.should_close()) return std::nullopt;
    events.wait_events();
    size = events.framebuffer_size();
  }
  return size;
}

}  // namespace zinta
