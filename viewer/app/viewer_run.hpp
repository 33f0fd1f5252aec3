#pragma once

#include "viewer/app/options.hpp"

namespace zinta {

// The viewer from start-up to teardown: loads the first save, creates the window (unless headless), the
// GPU context and the renderer, runs the main loop until the window closes, the frame limit is reached,
// the menu or the control channel asks to quit, or standard input ends in control mode, then writes the
// final screenshot. Failures escape as exceptions after everything made so far is destroyed (renderer,
// GPU context, window, in that order). Returns false when a control reply found the reader of standard
// output gone; nothing runs after that reply.
[[nodiscard]] bool run_viewer(const options& options);

}  // namespace zinta
