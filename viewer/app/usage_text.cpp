/*
 * Holds the help text as one compile-time constant and hands out a view of it. Because the literal
 * has static storage, the returned view stays valid for the whole run and can be printed directly,
 * with nothing built or allocated at call time.
 */
#include "viewer/app/usage_text.hpp"

namespace zinta {

std::string_view usage_text() {
  // The raw literal with the "usage" delimiter takes every byte as written: quotes, the ')' in
  // prose and each line's leading spaces need no escaping. Descriptions are aligned by hand with
  // spaces, so an edited or added line must be padded to the same column. The closing delimiter
  // sits on its own line, so the last line keeps its newline.
  static constexpr std::string_view text = R"usage(
usage: zinta [options]

  --save PATH           .brdb world or .brz prefab to draw
  --headless            render without a window, surface or swapchain
  --size WxH            window and render size (default 1280x720)
  --shader NAME         basic, retro, dithered, toon or ssao
  --speed X             multiply every key-driven camera rate (default 1)
  --fixed-step HZ       advance the camera 1/HZ per drawn frame instead of by
                        the wall clock; use it to render a sequence
  --frames N            stop after N frames (0 = until closed; default 1 headless)
  --screenshot PATH     write a PNG of the last rendered frame before exiting
  --dump-bricks         print every brick in the save and exit
  --control             read commands from stdin, one per line
  -h, --help            show this message

control commands, each answered with a single 'ok'/'err' line:

  screenshot PATH       capture now; the reply lands after the file is complete
  resize W H            resize the window and pin the render size to W x H
  key NAME down|up      hold or release a key (a-z, 0-9, space, escape, up, ...)
  shader NAME           switch shading mode, as --shader
  speed X               set the camera speed multiplier, as --speed
  frame [N]             draw N frames (default 1), each advancing the camera by
                        a fixed step so a scripted pan is reproducible
  status                report frames, sizes, held keys, shading mode, and what
                        the last frame drew after culling
  quit                  shut down

camera:

  W A S D               pan across the ground plane
  space / ctrl          raise and lower what the camera looks at
  Q E                   orbit left and right
  R F                   tilt up and down
  - =                   zoom out and in
  shift                 move four times as fast
  left drag             pan     right drag  orbit     wheel  zoom

menu:

  escape                open it, back out of a page, or close it
  arrows / W S          move the selection
  enter                 choose

  escape > shader       pick one of the shading modes above
  escape > settings     set camera speed or window display mode
  escape > load         browse Brickadia prefabs, worlds, or Downloads
  escape > quit         close the window
)usage";
  return text.substr(1);  // the literal opens with a line break for readability
}

}  // namespace zinta
