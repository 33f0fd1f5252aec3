/*
 * Tests wait_while_minimized and wait_for_size against scripted_window, which plays the window
 * system through window_event_source callbacks. This lets the tests count waits and check elapsed
 * clock time with no display.
 */
#include "viewer/window/window_waits.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace zinta {
namespace {

// A window system played from a script: each wait moves to the next framebuffer size and advances the
// clock; the close flag goes up after a given number of waits.
struct scripted_window {
  std::vector<framebuffer_extent> sizes;
  int close_after_waits = -1;
  int waits = 0;
  double clock = 0;

  // Once the script runs out, the last size repeats for every later wait.
  framebuffer_extent current() const { return sizes[std::min<std::size_t>(waits, sizes.size() - 1)]; }

  window_event_source source() {
    return {
        .framebuffer_size = [this] { return current(); },
        .should_close = [this] { return close_after_waits >= 0 && waits >= close_after_waits; },
        .now = [this] { return clock; },
        .wait_events = [this] { ++waits; },
        .wait_events_until =
            [this](double seconds) {
              ++waits;
              clock += seconds;
            },
    };
  }
};

TEST(wait_while_minimized, returns_the_first_non_zero_size) {
  // The first two sizes each have a zero side, so two waits pass before 800 by 600 is returned.
  scripted_window window{.sizes = {{0, 0}, {800, 0}, {800, 600}}};
  EXPECT_EQ(wait_while_minimized(window.source()), (framebuffer_extent{800, 600}));
  EXPECT_EQ(window.waits, 2);
}

TEST(wait_while_minimized, returns_at_once_for_a_visible_window) {
  scripted_window window{.sizes = {{1, 1}}};
  EXPECT_EQ(wait_while_minimized(window.source()), (framebuffer_extent{1, 1}));
  EXPECT_EQ(window.waits, 0);
}

TEST(wait_while_minimized, stops_when_a_minimised_window_is_closed) {
  // The flag rises after the third wait, while the size is still zero. With 0, the flag is already
  // up before any wait.
  scripted_window window{.sizes = {{0, 0}}, .close_after_waits = 3};
  EXPECT_EQ(wait_while_minimized(window.source()), std::nullopt);
  EXPECT_EQ(window.waits, 3);

  scripted_window closed{.sizes = {{0, 0}}, .close_after_waits = 0};
  EXPECT_EQ(wait_while_minimized(closed.source()), std::nullopt);
  EXPECT_EQ(closed.waits, 0);
}

TEST(wait_for_size, returns_without_waiting_when_the_size_is_there) {
  scripted_window window{.sizes = {{640, 480}}};
  wait_for_size(window.source(), {640, 480}, 1.0);
  EXPECT_EQ(window.waits, 0);
}

TEST(wait_for_size, waits_until_the_size_arrives) {
  scripted_window window{.sizes = {{1280, 720}, {1280, 720}, {640, 480}}};
  wait_for_size(window.source(), {640, 480}, 1.0);
  EXPECT_EQ(window.waits, 2);
}

TEST(wait_for_size, gives_up_after_the_timeout) {
  scripted_window window{.sizes = {{1280, 720}}};
  // Each timed wait moves the clock forward by its argument, so the clock shows how long
  // wait_for_size kept waiting.
  wait_for_size(window.source(), {640, 480}, 0.1);
  EXPECT_GE(window.clock, 0.1);
  // The clock must reach the 0.1-second timeout and pass it by less than 0.005 seconds, plus a
  // little room for rounding.
  EXPECT_LT(window.clock, 0.1 + 0.005 + 1e-9);
}

}  // namespace
}  // namespace zinta
