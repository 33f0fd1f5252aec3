#pragma once

#include <cstdint>
#include <functional>
#include <optional>

namespace zinta {

// A framebuffer's size in pixels; a minimised window has a zero side.
struct framebuffer_extent {
  std::uint32_t width = 0;
  std::uint32_t height = 0;

  friend bool operator==(const framebuffer_extent&, const framebuffer_extent&) = default;
};

// What the waits below need of the window system. The window hands in GLFW's calls; tests hand in
// scripted ones, since no virtual display can be minimised to a zero size.
struct window_event_source {
  std::function<framebuffer_extent()> framebuffer_size;
  std::function<bool()> should_close;
  std::function<double()> now;                            // seconds on a monotonic clock
  std::function<void()> wait_events;                      // until the next event
  std::function<void(double seconds)> wait_events_until;  // until the next event or the timeout
};

// Returns once the framebuffer has the wanted size or `timeout_seconds` have passed (plus at most one
// 5 ms wait).
void wait_for_size(const window_event_source& events, framebuffer_extent wanted, double timeout_seconds);

// Waits while the framebuffer has a zero side. Returns its non-zero size, or nothing when the window is
// asked to close meanwhile: a minimised window can still be closed, and then its size never returns.
std::optional<framebuffer_extent> wait_while_minimized(const window_event_source& events);

}  // namespace zinta
