/*
 * Checks the viewer's command-line parser, its whole-number reader and its help text. Each
 * argument list is turned into C string pointers and given to parse_options. The test then either
 * inspects the returned options or compares the text of the option_error it throws. Most cases sit
 * in tables of arguments paired with a check or an exact message, so a new option or message is
 * one more row. The help text is compared byte for byte against a literal copy.
 */
#include "viewer/app/options.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "viewer/app/usage_text.hpp"

namespace zinta {
namespace {

// The pointers borrow from the strings in `arguments`, so they are valid only during this call. No
// program name is put in front: the first element is read as an option, which is why {""} is
// reported as an unknown argument.
options parse(const std::vector<std::string>& arguments) {
  std::vector<const char*> pointers;
  for (const std::string& argument : arguments) pointers.push_back(argument.c_str());
  return parse_options(pointers);
}

// Only option_error is caught; any other exception escapes and fails the test. "(no error)" never
// equals an expected message, so a list that parses shows up as a mismatch naming that text.
std::string parse_error(const std::vector<std::string>& arguments) {
  try {
    parse(arguments);
  } catch (const option_error& error) {
    return error.what();
  }
  return "(no error)";
}

// The default save is placed under USERPROFILE, so a fixed home makes the expected path below
// exact. The overwriting setenv stays in force for the rest of the test process.
TEST(parse_options, no_arguments_gives_the_defaults) {
  ::setenv("USERPROFILE", "/home/kim", 1);
  const options o = parse({});
  // One check covers every flag that must start false, so an added flag belongs here too.
  EXPECT_FALSE(o.headless || o.control || o.help || o.dump_bricks || o.size_given || o.save_given);
  EXPECT_EQ(o.width, 1280u);
  EXPECT_EQ(o.height, 720u);
  // 0 with no --headless means run until closed; --headless alone turns it into 1 (see the next
  // test).
  EXPECT_EQ(o.frames, 0u);
  EXPECT_FALSE(o.screenshot.has_value());
  EXPECT_EQ(o.shading_mode, shading_mode::basic);
  EXPECT_EQ(o.speed, 1.0f);
  EXPECT_FALSE(o.fixed_step.has_value());
  // The default save is Downloads/brickadia-city-ea2-2881.brdb under USERPROFILE; the test's home
  // of /home/kim makes this exact path.
  EXPECT_EQ(o.save, std::filesystem::path("/home/kim/Downloads/brickadia-city-ea2-2881.brdb"));
}

TEST(parse_options, accepts_every_option) {
  struct good_case {
    std::vector<std::string> arguments;
    std::function<void(const options&)> check;
  };
  // Notable rows: --headless defaults to one frame unless --control is given, in either order. A
  // repeated --size keeps the last value. --save takes the next argument as its value even when it
  // looks like an option. Shader names ignore case. --fixed-step stores 1/HZ: 30 gives
  // 0.033333335f, the float nearest 1/30. --speed and --fixed-step accept any float up to 3e38.
  const good_case cases[] = {
      {{"-h"}, [](const options& o) { EXPECT_TRUE(o.help); }},
      {{"--help"}, [](const options& o) { EXPECT_TRUE(o.help); }},
      {{"--dump-bricks"}, [](const options& o) { EXPECT_TRUE(o.dump_bricks); }},
      {{"--headless"}, [](const options& o) { EXPECT_EQ(o.frames, 1u); }},
      {{"--headless", "--control"}, [](const options& o) { EXPECT_EQ(o.frames, 0u); }},
      {{"--control", "--headless"},
       [](const options& o) { EXPECT_TRUE(o.control && o.headless && o.frames == 0); }},
      {{"--headless", "--frames", "0", "--control"}, [](const options& o) { EXPECT_EQ(o.frames, 0u); }},
      // Help and the brick dump never reach the loop that would not end.
      {{"--headless", "--frames", "0", "-h"}, [](const options& o) { EXPECT_TRUE(o.help); }},
      {{"--headless", "--frames", "0", "--dump-bricks"},
       [](const options& o) { EXPECT_TRUE(o.dump_bricks); }},
      // Help is all that is printed, whatever else is asked.
      {{"--dump-bricks", "--screenshot", "x.png", "-h"}, [](const options& o) { EXPECT_TRUE(o.help); }},
      {{"--frames", "4294967295"}, [](const options& o) { EXPECT_EQ(o.frames, 4294967295u); }},
      {{"--frames", "007"}, [](const options& o) { EXPECT_EQ(o.frames, 7u); }},
      {{"--size", "1920x1080"},
       [](const options& o) { EXPECT_TRUE(o.width == 1920 && o.height == 1080 && o.size_given); }},
      {{"--size", "10x20", "--size", "30x40"},
       [](const options& o) { EXPECT_TRUE(o.width == 30 && o.height == 40); }},
      {{"--save", "a b.brz"},
       [](const options& o) { EXPECT_TRUE(o.save == std::filesystem::path("a b.brz") && o.save_given); }},
      {{"--save", "--headless"},
       [](const options& o) { EXPECT_TRUE(o.save == std::filesystem::path("--headless") && !o.headless); }},
      {{"--screenshot", "out/shot.png"},
       [](const options& o) { EXPECT_EQ(o.screenshot, std::filesystem::path("out/shot.png")); }},
      {{"--shader", "TOON"}, [](const options& o) { EXPECT_EQ(o.shading_mode, shading_mode::toon); }},
      {{"--shader", "Toon"}, [](const options& o) { EXPECT_EQ(o.shading_mode, shading_mode::toon); }},
      {{"--shader", "ssao"}, [](const options& o) { EXPECT_EQ(o.shading_mode, shading_mode::ssao); }},
      {{"--speed", "2.5e0"}, [](const options& o) { EXPECT_EQ(o.speed, 2.5f); }},
      {{"--speed", ".5"}, [](const options& o) { EXPECT_EQ(o.speed, 0.5f); }},
      {{"--speed", "3e38"}, [](const options& o) { EXPECT_EQ(o.speed, 3e38f); }},
      {{"--fixed-step", "30"}, [](const options& o) { EXPECT_EQ(o.fixed_step, 0.033333335f); }},
      {{"--fixed-step", "3e38"}, [](const options& o) { EXPECT_EQ(o.fixed_step, 1.0f / 3e38f); }},
  };
  // SCOPED_TRACE labels any failing check with the argument list that produced it.
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.arguments));
    c.check(parse(c.arguments));
  }
}

TEST(parse_options, rejects_bad_arguments_with_their_texts) {
  struct bad_case {
    std::vector<std::string> arguments;
    std::string error;
  };
  // Only the first error is reported, in argument order: {"-h", "--bogus"} still fails, so help
  // does not stop the parse. {"--speed", "0", "--bogus"} names the speed. Numbers take no sign,
  // space, fraction or hex. "1280x720x2" is split at its first x, leaving "720x2" as the height.
  // Trailing characters are reported before range, as with "1e40x". The frame-limit rule for
  // --headless is checked only after all arguments, since adding --control later is accepted. The
  // dump/screenshot conflict holds in any order, but -h overrides it, as the accepted cases show.
  const bad_case cases[] = {
      {{""}, "unknown argument: "},
      {{"--Help"}, "unknown argument: --Help"},
      {{"--size=1x1"}, "unknown argument: --size=1x1"},
      {{"-h", "--bogus"}, "unknown argument: --bogus"},
      {{"--save"}, "--save: missing value"},
      {{"--headless", "--frames"}, "--frames: missing value"},
      {{"--size", "1920X1080"}, "--size: expected WIDTHxHEIGHT, got 1920X1080"},
      {{"--size", ""}, "--size: expected WIDTHxHEIGHT, got "},
      // An empty side: the value names what was given.
      {{"--size", "x720"}, "--size: not a number: x720"},
      {{"--size", "1280x"}, "--size: not a number: 1280x"},
      {{"--size", "x"}, "--size: not a number: x"},
      {{"--size", "0x720"}, "--size: zero extent"},
      {{"--size", "1280x0"}, "--size: zero extent"},
      {{"--size", "4294967296x1"}, "--size: out of range: 4294967296"},
      {{"--size", "1x99999999999999999999"}, "--size: out of range: 99999999999999999999"},
      {{"--size", "1280x720x2"}, "--size: not a number: 720x2"},
      {{"--size", "-1x2"}, "--size: not a number: -1"},
      {{"--headless", "--frames", "0"},
       "--frames 0: a headless run without --control needs a frame limit to end"},
      {{"--frames", "+1"}, "--frames: not a number: +1"},
      {{"--frames", " 1"}, "--frames: not a number:  1"},
      {{"--frames", "1.0"}, "--frames: not a number: 1.0"},
      {{"--frames", ""}, "--frames: not a number: "},
      {{"--frames", "4294967296"}, "--frames: out of range: 4294967296"},
      {{"--shader", "cel"}, "--shader: unknown mode: cel"},
      {{"--shader", " toon"}, "--shader: unknown mode:  toon"},
      {{"--speed", "0"}, "--speed: must be positive"},
      {{"--speed", "-0"}, "--speed: must be positive"},
      {{"--speed", "-1"}, "--speed: must be positive"},
      {{"--speed", "+2"}, "--speed: not a number: +2"},
      {{"--speed", " 2"}, "--speed: not a number:  2"},
      {{"--speed", "2x"}, "--speed: not a number: 2x"},
      {{"--speed", "0x10"}, "--speed: not a number: 0x10"},
      {{"--speed", ""}, "--speed: not a number: "},
      // Numbers a float cannot hold, too large or too small.
      {{"--speed", "1e40"}, "--speed: out of range: 1e40"},
      {{"--speed", "-1e40"}, "--speed: out of range: -1e40"},
      {{"--speed", "1e-50"}, "--speed: out of range: 1e-50"},
      {{"--speed", "1e40x"}, "--speed: not a number: 1e40x"},
      {{"--fixed-step", "1e39"}, "--fixed-step: out of range: 1e39"},
      // An infinite speed or rate would poison every camera step; NaN and -inf are not positive.
      {{"--speed", "inf"}, "--speed: must be finite"},
      {{"--speed", "Infinity"}, "--speed: must be finite"},
      {{"--speed", "-inf"}, "--speed: must be positive"},
      {{"--speed", "nan"}, "--speed: must be positive"},
      {{"--speed", "NaN"}, "--speed: must be positive"},
      {{"--fixed-step", "inf"}, "--fixed-step: must be finite"},
      {{"--fixed-step", "nan"}, "--fixed-step: must be positive"},
      {{"--fixed-step", "0"}, "--fixed-step: must be positive"},
      {{"--fixed-step", "-30"}, "--fixed-step: must be positive"},
      // A rate so small that one frame would last forever.
      {{"--fixed-step", "1e-39"}, "--fixed-step: out of range: 1e-39"},
      {{"--fixed-step", "1e-45"}, "--fixed-step: out of range: 1e-45"},
      {{"--speed", "0", "--bogus"}, "--speed: must be positive"},
      // The dump ends before anything is drawn: there would be no picture to write.
      {{"--dump-bricks", "--screenshot", "x.png"},
       "--dump-bricks and --screenshot conflict: the dump draws no picture"},
      {{"--screenshot", "x.png", "--save", "w.brdb", "--dump-bricks"},
       "--dump-bricks and --screenshot conflict: the dump draws no picture"},
  };
  // The argument list is streamed into the failure message so the failing row can be found.
  for (const auto& c : cases)
    EXPECT_EQ(parse_error(c.arguments), c.error) << ::testing::PrintToString(c.arguments);
}

// parse_decimal_u32 writes `value` and returns a status. Leading zeros are allowed, as in
// "0004294967295". Too many digits gives out_of_range, but any stray character makes a number
// not_a_number, even one that would also overflow.
TEST(parse_decimal_u32, accepts_only_whole_32_bit_decimals) {
  std::uint32_t value = 0;
  EXPECT_EQ(parse_decimal_u32("0", value), parse_status::parsed);
  EXPECT_EQ(value, 0u);
  EXPECT_EQ(parse_decimal_u32("0004294967295", value), parse_status::parsed);
  EXPECT_EQ(value, 4294967295u);
  for (const char* large : {"4294967296", "99999999999999999999"})
    EXPECT_EQ(parse_decimal_u32(large, value), parse_status::out_of_range) << large;
  for (const char* bad : {"", "-1", "+1", "1 ", " 1", "1e3", "0x1", "99999999999999999999x"})
    EXPECT_EQ(parse_decimal_u32(bad, value), parse_status::not_a_number) << bad;
}

// The expected size of 2329 and the count of 48 line breaks fail with a short message before the
// full comparison. Any edit to the help must update both numbers and the literal below.
TEST(usage_text, is_the_48_line_help) {
  const std::string_view text = usage_text();
  EXPECT_EQ(text.size(), 2329u);
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 48);
  const std::string_view expected =
      "usage: zinta [options]\n"
      "\n"
      "  --save PATH           .brdb world or .brz prefab to draw\n"
      "  --headless            render without a window, surface or swapchain\n"
      "  --size WxH            window and render size (default 1280x720)\n"
      "  --shader NAME         basic, retro, dithered, toon or ssao\n"
      "  --speed X             multiply every key-driven camera rate (default 1)\n"
      "  --fixed-step HZ       advance the camera 1/HZ per drawn frame instead of by\n"
      "                        the wall clock; use it to render a sequence\n"
      "  --frames N            stop after N frames (0 = until closed; default 1 headless)\n"
      "  --screenshot PATH     write a PNG of the last rendered frame before exiting\n"
      "  --dump-bricks         print every brick in the save and exit\n"
      "  --control             read commands from stdin, one per line\n"
      "  -h, --help            show this message\n"
      "\n"
      "control commands, each answered with a single 'ok'/'err' line:\n"
      "\n"
      "  screenshot PATH       capture now; the reply lands after the file is complete\n"
      "  resize W H            resize the window and pin the render size to W x H\n"
      "  key NAME down|up      hold or release a key (a-z, 0-9, space, escape, up, ...)\n"
      "  shader NAME           switch shading mode, as --shader\n"
      "  speed X               set the camera speed multiplier, as --speed\n"
      "  frame [N]             draw N frames (default 1), each advancing the camera by\n"
      "                        a fixed step so a scripted pan is reproducible\n"
      "  status                report frames, sizes, held keys, shading mode, and what\n"
      "                        the last frame drew after culling\n"
      "  quit                  shut down\n"
      "\n"
      "camera:\n"
      "\n"
      "  W A S D               pan across the ground plane\n"
      "  space / ctrl          raise and lower what the camera looks at\n"
      "  Q E                   orbit left and right\n"
      "  R F                   tilt up and down\n"
      "  - =                   zoom out and in\n"
      "  shift                 move four times as fast\n"
      "  left drag             pan     right drag  orbit     wheel  zoom\n"
      "\n"
      "menu:\n"
      "\n"
      "  escape                open it, back out of a page, or close it\n"
      "  arrows / W S          move the selection\n"
      "  enter                 choose\n"
      "\n"
      "  escape > shader       pick one of the shading modes above\n"
      "  escape > settings     set camera speed or window display mode\n"
      "  escape > load         browse Brickadia prefabs, worlds, or Downloads\n"
      "  escape > quit         close the window\n";
  // This is an exact comparison, so spacing and column alignment in usage_text are part of what is
  // tested.
  EXPECT_EQ(text, expected);
}

}  // namespace
}  // namespace zinta
