#pragma once

#include "viewer/app/options.hpp"

namespace zinta {

// The viewer from start-up to teardown: loads the first save, creates the window (unless headless), the
// GPU context and the renderer, runs the main loop until the window closes, the frame limit is reached,
// the menu or the control channel asks to quit, or standard input ends in control mode, then writes the
// final screenshot. Failures escape as exceptions after everything made so far is destroyed (renderer,
// GPU context, window, in that order); a line that cannot be printed (output_lost) ends it so too, and
// nothing runs after it.
void run_viewer(const options& options);

}  // namespace zinta
