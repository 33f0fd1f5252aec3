// The whole program driven headless over standard input on the GPU, under the validation layer: the
// replies to a script, the pictures it writes, start-up without a save, and the window under Xvfb.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>

#include <csignal>
#include <filesystem>
#include <regex>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/child_process.hpp"
#include "tests/support/interrupted_save.hpp"
#include "tests/support/scratch_folder.hpp"
#include "tests/viewer/app/zinta_runner.hpp"
#include "tests/viewer/support/png_reading.hpp"
#include "tests/viewer/support/virtual_display.hpp"
#include "tools/save_builder/repeated_saves.hpp"
#include "tools/save_builder/sample_world.hpp"
#include "tools/save_builder/save_placement.hpp"
#include "tools/save_builder/world_generator.hpp"

namespace zinta {
namespace {

using namespace kovel::support;
using testing::script_input;
using testing::zinta_result;
using testing::zinta_run;

// The replies of a run: every standard output line that answers a command.
std::vector<std::string> replies_of(const std::string& out) {
  std::vector<std::string> replies;
  for (const std::string& line : testing::lines_of(out))
    if (line.starts_with("ok ") || line.starts_with("err ")) replies.push_back(line);
  return replies;
}

// A status line with its counts of drawn instances and draw calls blanked: they depend on the culling.
std::string without_draw_counts(const std::string& status) {
  return std::regex_replace(status, std::regex(" drawn=[0-9]+ calls=[0-9]+ "), " drawn=* calls=* ");
}

// The brick dump of a save, which must succeed.
std::string bricks_of(const std::string& save) {
  zinta_run run;
  run.arguments = {"--dump-bricks", "--save", save};
  const zinta_result r = testing::run_zinta(run);
  EXPECT_EQ(r.status, 0) << r.err;
  return r.out;
}

// A scratch folder holding the sample world, with the home folder (and so the default save) inside it.
class control_test : public ::testing::Test {
 protected:
  control_test() { write_save_brdb(sample_world().files(), save_path()); }

  std::string save_path() const { return folder_.file("sample.brdb"); }
  std::string file(const std::string& name) const { return folder_.file(name); }

  // Headless with the control channel at a small size, the validation layer on, the home folder in the
  // scratch folder, and the sample world unless `with_save` is false.
  zinta_result run(const std::string& script, const std::vector<std::string>& arguments = {},
                   script_input input = script_input::file, bool with_save = true) const {
    return run(settings(script, arguments, input, with_save));
  }

  zinta_run settings(const std::string& script, const std::vector<std::string>& arguments = {},
                     script_input input = script_input::file, bool with_save = true) const {
    zinta_run run;
    run.arguments = {"--headless", "--control", "--size", "160x90"};
    if (with_save) run.arguments.insert(run.arguments.end(), {"--save", save_path()});
    run.arguments.insert(run.arguments.end(), arguments.begin(), arguments.end());
    run.script = script;
    run.input = input;
    // Headless runs need no display: the window system is never started.
    run.environment = {
        {"USERPROFILE", folder_.file("home")}, {"DISPLAY", std::nullopt}, {"WAYLAND_DISPLAY", std::nullopt}};
    run.validate = true;
    return run;
  }

  zinta_result run(const zinta_run& settings) const {
    zinta_result result = testing::run_zinta(settings);
    EXPECT_EQ(result.validation, "") << "validation messages";
    return result;
  }

  scratch_folder folder_;
};

TEST_F(control_test, answers_every_command_and_error_of_a_script) {
  const std::string missing_folder = file("missing") + "/shot.png";
  struct exchange {
    std::string line;
    std::string reply;  // empty: no reply
  };
  const std::vector<exchange> script = {
      {"status",
       "ok status frames=0 render=160x90 scene=160x90 window=none keys=[] drawn=0 calls=0 shader=basic "
       "menu=closed speed=1 step=0.016666668"},
      {"", ""},
      {"   ", ""},
      {"Quit", "err unknown command: Quit"},
      {"frame 0", "ok frame 0"},
      {"frame", "ok frame 1"},
      {"frame 2\r", "ok frame 3"},
      {"frame 1 2", "err frame: expected at most a count"},
      {"frame x", "err frame: expected a count"},
      {"resize 0 600", "err resize: expected two positive integers"},
      {"resize 320 180", "ok resize 320 180"},
      {"resize 100000 90", "err resize: render size 100000x90 exceeds the device's largest image side"},
      {"key A down", "ok key a down"},
      {"key shift down", "ok key shift down"},
      {"key f1 down", "err key: unknown key f1"},
      {"key a push", "err key: expected down or up"},
      {"key a up", "ok key a up"},
      {"shader SSAO", "ok shader ssao"},
      {"shader cel", "err shader: unknown mode cel"},
      {"speed -1", "err speed: expected a non-negative number"},
      {"speed inf", "err speed: expected a non-negative number"},
      {"speed nan", "err speed: expected a non-negative number"},
      {"speed 400000", "ok speed 4e+05"},
      {"speed 0", "ok speed 0"},
      {"screenshot " + missing_folder, "err screenshot: "},
      {"screenshot " + file("shot.png"), "ok screenshot " + file("shot.png")},
      {"key escape down", "ok key escape down"},
      {"frame", "ok frame 5"},
      {"status extra",
       "ok status frames=5 render=320x180 scene=320x180 window=none keys=[escape shift] drawn=0 calls=0 "
       "shader=ssao menu=open speed=0 step=0.016666668"},
      {"quit now", "ok quit"},
      {"frame", ""},
  };
  std::string text;
  std::vector<std::string> expected;
  for (const exchange& e : script) {
    text += e.line + "\n";
    if (!e.reply.empty()) expected.push_back(e.reply);
  }
  const zinta_result r = run(text);
  EXPECT_EQ(r.status, 0) << r.err;
  const std::vector<std::string> replies = replies_of(r.out);
  ASSERT_EQ(replies.size(), expected.size()) << r.out;
  for (std::size_t i = 0; i < replies.size(); ++i) {
    SCOPED_TRACE(expected[i]);
    // Messages from the device and the file system are only checked for how they begin.
    if (expected[i].starts_with("err resize: render") || expected[i].starts_with("err screenshot: "))
      EXPECT_TRUE(replies[i].starts_with(expected[i])) << replies[i];
    else if (expected[i].starts_with("ok status"))
      EXPECT_EQ(without_draw_counts(replies[i]), without_draw_counts(expected[i]));
    else
      EXPECT_EQ(replies[i], expected[i]);
  }
  const std::optional<testing::rgba_image> shot = testing::read_png(file("shot.png"));
  ASSERT_TRUE(shot.has_value());
  EXPECT_EQ(shot->width, 320u);
  EXPECT_EQ(shot->height, 180u);
  EXPECT_FALSE(std::filesystem::exists(missing_folder));
}

TEST_F(control_test, the_first_status_of_a_headless_run_with_a_save) {
  const zinta_result r = run("status\n", {"--size", "1280x720"});
  EXPECT_EQ(r.status, 0) << r.err;
  const std::vector<std::string> replies = replies_of(r.out);
  ASSERT_EQ(replies.size(), 1u) << r.out;
  EXPECT_TRUE(
      replies[0].starts_with("ok status frames=0 render=1280x720 scene=1280x720 window=none keys=[] drawn=0 "
                             "calls=0 shader=basic menu=closed speed=1 step=0.016666668"))
      << replies[0];
}

// The end of the input runs a last line without a newline and ends the program, from a file or a pipe.
TEST_F(control_test, the_end_of_input_runs_the_last_line_and_ends) {
  for (const script_input input : {script_input::file, script_input::pipe}) {
    const zinta_result r = run("frame\r\nframe 2", {}, input);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(replies_of(r.out), (std::vector<std::string>{"ok frame 1", "ok frame 3"}));
  }
}

TEST_F(control_test, the_same_script_writes_the_same_pictures) {
  const std::string moving = "key d down\nkey e down\n";
  run(moving + "frame 30\nscreenshot " + file("a.png") + "\n");
  run(moving + "frame 30\nscreenshot " + file("b.png") + "\n");
  run(moving + "frame 15\nframe 15\nscreenshot " + file("c.png") + "\n");
  run(moving + "frame 14\nscreenshot " + file("d.png") + "\n");
  const std::vector<std::uint8_t> a = testing::file_bytes(file("a.png"));
  ASSERT_FALSE(a.empty());
  EXPECT_EQ(testing::file_bytes(file("b.png")), a);
  EXPECT_EQ(testing::file_bytes(file("c.png")), a);
  EXPECT_NE(testing::file_bytes(file("d.png")), a) << "the held keys move the camera";
}

// The animated loop steps by exactly the fixed step: three loop frames match three commanded ones.
TEST_F(control_test, a_fixed_step_advances_the_camera_by_whole_steps) {
  const std::string keys = "key d down\nkey e down\n";
  const zinta_result looped =
      run(keys, {"--fixed-step", "30", "--frames", "3", "--screenshot", file("looped.png")},
          script_input::open_pipe);
  EXPECT_EQ(looped.status, 0) << looped.err;
  EXPECT_NE(looped.out.find("screenshot: " + file("looped.png") + "\n"), std::string::npos) << looped.out;
  const zinta_result commanded =
      run(keys + "frame 3\nscreenshot " + file("commanded.png") + "\n", {"--fixed-step", "30"});
  EXPECT_EQ(commanded.status, 0) << commanded.err;
  EXPECT_NE(replies_of(commanded.out), std::vector<std::string>{});
  EXPECT_EQ(testing::file_bytes(file("looped.png")), testing::file_bytes(file("commanded.png")));
  run(keys + "frame 2\nscreenshot " + file("short.png") + "\n", {"--fixed-step", "30"});
  EXPECT_NE(testing::file_bytes(file("short.png")), testing::file_bytes(file("looped.png")));
}

// A mode change draws a fresh frame for the next screenshot, also when it keeps the render targets (basic
// to dithered, toon to ssao): the shot taken at once matches one taken a frame later. The camera stands
// still, so every frame of one mode is the same picture.
TEST_F(control_test, a_screenshot_shows_the_mode_in_force_when_it_is_taken) {
  const auto shot = [&](const std::string& name) { return "screenshot " + file(name) + "\n"; };
  const zinta_result r =
      run("frame\n" + shot("basic.png") + "shader dithered\n" + shot("dithered.png") + "frame\n" +
          shot("dithered_later.png") + "shader dithered\n" + shot("dithered_again.png") +
          "shader toon\nframe\n" + shot("toon.png") + "shader ssao\n" + shot("ssao.png") + "frame\n" +
          shot("ssao_later.png") + "status\n");
  EXPECT_EQ(r.status, 0) << r.err;
  const std::vector<std::string> replies = replies_of(r.out);
  ASSERT_EQ(replies.size(), 16u) << r.out;
  for (const std::string& reply : replies) EXPECT_TRUE(reply.starts_with("ok ")) << reply;
  // Frames: the three commanded ones and one for each changed mode's first shot; none for the same mode.
  EXPECT_TRUE(replies.back().starts_with("ok status frames=6 ")) << replies.back();

  const auto bytes = [&](const std::string& name) { return testing::file_bytes(file(name)); };
  ASSERT_FALSE(bytes("basic.png").empty());
  EXPECT_EQ(bytes("dithered.png"), bytes("dithered_later.png"));
  EXPECT_EQ(bytes("dithered_again.png"), bytes("dithered_later.png"));
  EXPECT_NE(bytes("dithered.png"), bytes("basic.png"));
  EXPECT_EQ(bytes("ssao.png"), bytes("ssao_later.png"));
  EXPECT_NE(bytes("ssao.png"), bytes("toon.png"));
}

// Replies quote the script's words escaped, so its control bytes never reach whatever shows them.
TEST_F(control_test, replies_quote_the_script_escaped) {
  const std::string odd_shot = file("odd\t\x1b.png");
  const std::string missing = file("missing\x1b");
  const zinta_result r = run("bogus\x1b[31mred\x07\nshader \xff\x7f\nkey \xc2\x9b down\nscreenshot " +
                             odd_shot + "\nscreenshot " + missing + "/a.png\n");
  EXPECT_EQ(r.status, 0) << r.err;
  const std::vector<std::string> replies = replies_of(r.out);
  ASSERT_EQ(replies.size(), 5u) << r.out;
  EXPECT_EQ(replies[0], "err unknown command: bogus\\x1b[31mred\\x07");
  EXPECT_EQ(replies[1], "err shader: unknown mode \\xff\\x7f");
  EXPECT_EQ(replies[2], "err key: unknown key \\xc2\\x9b");
  EXPECT_EQ(replies[3], "ok screenshot " + file("odd\\t\\x1b.png"));
  EXPECT_TRUE(std::filesystem::exists(odd_shot));
  EXPECT_TRUE(replies[4].starts_with("err screenshot: ")) << replies[4];
  EXPECT_NE(replies[4].find(file("missing\\x1b")), std::string::npos) << replies[4];
  EXPECT_EQ(std::ranges::count_if(r.out, [](char c) { return (c < ' ' && c != '\n') || c == '\x7f'; }), 0)
      << r.out;
}

// The system would take a path only up to a NUL byte: the save itself would be overwritten, or a file
// named as the folder was meant to be would be made. Such a path is refused before a frame is drawn.
TEST_F(control_test, a_screenshot_path_holding_a_nul_byte_writes_nothing) {
  const std::vector<std::uint8_t> save_before = testing::file_bytes(save_path());
  const std::string nul(1, '\0');
  const zinta_result r = run("screenshot " + save_path() + nul + ".png\nscreenshot " + file("sub") + nul +
                             "dir/x.png\nstatus\nquit\n");
  EXPECT_EQ(r.status, 0) << r.err;
  const std::vector<std::string> replies = replies_of(r.out);
  ASSERT_EQ(replies.size(), 4u) << r.out;
  EXPECT_EQ(replies[0],
            "err screenshot: cannot write " + save_path() + "\\x00.png: the path holds a NUL byte");
  EXPECT_EQ(replies[1],
            "err screenshot: cannot write " + file("sub") + "\\x00dir/x.png: the path holds a NUL byte");
  EXPECT_TRUE(replies[2].starts_with("ok status frames=0 ")) << replies[2];
  EXPECT_EQ(testing::file_bytes(save_path()), save_before);
  EXPECT_EQ(folder_.entries(), std::vector<std::string>{"sample.brdb"});
}

// A line beyond the limit gets one short error naming its length and the next line runs, from a file or a
// pipe; an unterminated one at the end of the input is answered the same way.
TEST_F(control_test, a_line_beyond_the_limit_is_answered_once_and_the_next_runs) {
  const std::string script =
      "frame\n" + std::string(3'000'000, 'x') + "\nstatus\n" + std::string(100'000, 'y');
  for (const script_input input : {script_input::file, script_input::pipe}) {
    const zinta_result r = run(script, {}, input);
    EXPECT_EQ(r.status, 0) << r.err;
    const std::vector<std::string> replies = replies_of(r.out);
    ASSERT_EQ(replies.size(), 4u) << r.out.substr(0, 1000);
    EXPECT_EQ(replies[0], "ok frame 1");
    EXPECT_EQ(replies[1], "err line too long: 3000000 bytes (the limit is 65536)");
    EXPECT_TRUE(replies[2].starts_with("ok status frames=1 ")) << replies[2];
    EXPECT_EQ(replies[3], "err line too long: 100000 bytes (the limit is 65536)");
  }
}

// The limit is on a line without its ending: the longest line runs ending in CR LF as in LF, though its
// bytes fill a whole piece of input and the carriage return comes in the next.
TEST_F(control_test, a_carriage_return_ending_a_line_does_not_count_towards_the_limit) {
  const auto speed_command = [](std::size_t length) { return "speed " + std::string(length - 7, '0') + "2"; };
  const std::string script = speed_command(65536) + "\r\n" + speed_command(65537) + "\r\nframe\n";
  for (const script_input input : {script_input::file, script_input::pipe}) {
    const zinta_result r = run(script, {}, input);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(replies_of(r.out),
              (std::vector<std::string>{"ok speed 2", "err line too long: 65537 bytes (the limit is 65536)",
                                        "ok frame 1"}));
  }
}

// Standard input that fails on every read (a folder) ends the commands as the end of the input does, with
// one warning naming the error, headless or in a window: the run goes on to its screenshot and ends.
TEST_F(control_test, an_input_that_cannot_be_read_ends_the_commands_with_one_warning) {
  zinta_run run;
  run.input = script_input::folder;
  run.environment = {{"USERPROFILE", file("home")}};
  run.validate = true;
  run.time_limit = std::chrono::seconds(60);  // it would otherwise spin forever
  for (const bool headless : {true, false}) {
    SCOPED_TRACE(headless ? "headless" : "windowed");
    std::optional<testing::virtual_display> display;
    if (!headless) display.emplace();
    const std::string shot = file(headless ? "headless.png" : "windowed.png");
    run.arguments = {"--control", "--save", save_path(), "--size", "96x54", "--screenshot", shot};
    if (headless) run.arguments.push_back("--headless");
    const zinta_result r = testing::run_zinta(run);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.validation, "");
    EXPECT_EQ(r.err, "warning: could not read standard input: Is a directory\n");
    EXPECT_TRUE(r.out.ends_with("screenshot: " + shot + "\n")) << r.out;
    EXPECT_TRUE(testing::read_png(shot).has_value());
  }
}

// Standard output into a file holds each line once it is printed: a viewer killed while it runs, headless
// and waiting for commands or in a window, has lost none of them.
TEST_F(control_test, printed_lines_reach_a_file_before_the_viewer_is_killed) {
  for (const bool headless : {true, false}) {
    SCOPED_TRACE(headless ? "headless" : "windowed");
    std::optional<testing::virtual_display> display;
    if (!headless) display.emplace();
    zinta_run run;
    run.arguments = {"--save", save_path(), "--size", "96x54"};
    if (headless) run.arguments.insert(run.arguments.end(), {"--headless", "--control"});
    run.script = "";
    run.input = script_input::open_pipe;
    run.environment = {{"USERPROFILE", file("home")}};
    // The report comes once the scene is shown, after the device is chosen.
    run.kill_once_out_holds = "bounds (";
    run.time_limit = std::chrono::seconds(60);
    const zinta_result r = testing::run_zinta(run);
    EXPECT_EQ(r.signal, SIGKILL) << r.err;
    const std::vector<std::string> lines = testing::lines_of(r.out);
    ASSERT_EQ(lines.size(), 3u) << r.out;
    EXPECT_TRUE(lines[0].starts_with("gpu: ")) << lines[0];
    EXPECT_EQ(lines[0].ends_with(" (headless)"), headless) << lines[0];
    EXPECT_TRUE(lines[1].starts_with("sample.brdb: 58 bricks and ")) << lines[1];
    EXPECT_TRUE(lines[2].starts_with("bounds (")) << lines[2];
  }
}

// Output that cannot be written ends the run before the next command, its screenshot included: without a
// message when the reader has gone, as text tools do, with one line otherwise; neither is a success. On a
// full disk the load report, the first line, fails already.
TEST_F(control_test, a_reply_that_cannot_be_written_ends_the_run) {
  const std::string script = "status\nscreenshot " + file("shot.png") + "\n";
  zinta_run gone = settings(script);
  gone.output_closed = true;
  zinta_run full = settings(script);
  full.output_to = "/dev/full";
  const std::pair<zinta_run, std::string> cases[] = {
      {gone, ""}, {full, "fatal: writing standard output: No space left on device\n"}};
  for (const auto& [settings, err] : cases) {
    const zinta_result r = run(settings);
    EXPECT_EQ(r.signal, 0) << err;
    EXPECT_EQ(r.status, 1) << err;
    EXPECT_EQ(r.err, err);
    EXPECT_FALSE(std::filesystem::exists(file("shot.png"))) << err;
  }
}

TEST_F(control_test, a_missing_save_is_fatal_before_any_device_is_made) {
  zinta_run run;
  run.arguments = {"--save", file("missing.brdb")};
  run.ends_before_device = true;
  run.environment = {{"DISPLAY", std::nullopt}, {"WAYLAND_DISPLAY", std::nullopt}};
  const zinta_result r = testing::run_zinta(run);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_TRUE(r.err.starts_with("fatal: reading " + file("missing.brdb") + ": ")) << r.err;
  EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
}

TEST_F(control_test, without_a_save_the_menu_opens) {
  const zinta_result empty = run("status\n", {}, script_input::file, false);
  EXPECT_EQ(empty.status, 0) << empty.err;
  EXPECT_EQ(empty.err, "");
  ASSERT_EQ(replies_of(empty.out).size(), 1u) << empty.out;
  EXPECT_NE(replies_of(empty.out)[0].find(" menu=open "), std::string::npos) << empty.out;

  // A damaged default save warns and starts the same way.
  const std::filesystem::path downloads = std::filesystem::path(file("home")) / "Downloads";
  std::filesystem::create_directories(downloads);
  const std::string default_save = (downloads / "brickadia-city-ea2-2881.brdb").string();
  write_bytes(default_save, text_bytes("not a database"));
  const zinta_result damaged = run("status\n", {}, script_input::file, false);
  EXPECT_EQ(damaged.status, 0) << damaged.err;
  EXPECT_TRUE(damaged.err.starts_with("warning: could not load default save " + default_save + ": "))
      << damaged.err;
  ASSERT_EQ(replies_of(damaged.out).size(), 1u) << damaged.out;
  EXPECT_NE(replies_of(damaged.out)[0].find(" menu=open "), std::string::npos);

  // A sound default save is loaded and the menu stays closed.
  std::filesystem::copy_file(save_path(), default_save, std::filesystem::copy_options::overwrite_existing);
  const zinta_result loaded = run("status\n", {}, script_input::file, false);
  EXPECT_EQ(loaded.err, "");
  EXPECT_NE(loaded.out.find(" menu=closed "), std::string::npos) << loaded.out;
}

// Keys sent over the channel drive the menu, which opens at start without a save: LOAD, then the
// Downloads folder, then its first save. The load runs in the main loop after the commands.
TEST_F(control_test, a_save_chosen_in_the_menu_is_loaded_or_its_failure_reported) {
  const std::string choose_first_download =
      "key down down\nkey down down\nkey enter down\nkey down down\nkey down down\nkey enter down\n"
      "key enter down\nframe\n";
  const std::filesystem::path downloads = std::filesystem::path(file("home")) / "Downloads";
  std::filesystem::create_directories(downloads);
  const std::string broken = (downloads / "broken.brdb").string();
  write_bytes(broken, text_bytes("not a database"));
  const zinta_result failed = run(choose_first_download, {}, script_input::file, false);
  EXPECT_EQ(failed.status, 0) << failed.err;
  EXPECT_TRUE(failed.err.starts_with("load failed: reading " + broken + ": ")) << failed.err;
  EXPECT_EQ(std::count(failed.err.begin(), failed.err.end(), '\n'), 1) << failed.err;

  std::filesystem::remove(broken);
  std::filesystem::copy_file(save_path(), downloads / "good.brdb");
  const zinta_result loaded = run(choose_first_download, {}, script_input::file, false);
  EXPECT_EQ(loaded.status, 0) << loaded.err;
  EXPECT_EQ(loaded.err, "");
  EXPECT_NE(loaded.out.find("good.brdb: 58 bricks"), std::string::npos) << loaded.out;

  // The browser lists ".BRZ" as a prefab, and the archive opens as one.
  std::filesystem::remove(downloads / "good.brdb");
  write_save_brz(sample_world().files(), (downloads / "Banana.BRZ").string());
  const zinta_result prefab = run(choose_first_download, {}, script_input::file, false);
  EXPECT_EQ(prefab.status, 0) << prefab.err;
  EXPECT_EQ(prefab.err, "");
  EXPECT_NE(prefab.out.find("Banana.BRZ: 58 bricks"), std::string::npos) << prefab.out;
}

// A file's name may hold any byte but '/' (a download keeps whatever name it was given): the load report
// of a save named with a line break, given on the command line or chosen in the menu, stays one line,
// escaped as the replies are, and adds no reply.
TEST_F(control_test, a_save_name_with_control_characters_is_reported_escaped) {
  const std::filesystem::path downloads = std::filesystem::path(file("home")) / "Downloads";
  std::filesystem::create_directories(downloads);
  const std::string named = (downloads / "a\nok quit\t\x1b[2J.brdb").string();
  std::filesystem::copy_file(save_path(), named);
  const zinta_result given = run("status\n", {"--save", named}, script_input::file, false);
  const zinta_result chosen =
      run("key down down\nkey down down\nkey enter down\nkey down down\nkey down down\nkey enter down\n"
          "key enter down\nframe\n",
          {}, script_input::file, false);
  for (const zinta_result* r : {&given, &chosen}) {
    EXPECT_EQ(r->status, 0) << r->err;
    EXPECT_TRUE(std::ranges::any_of(testing::lines_of(r->out), [](const std::string& line) {
      return line.starts_with("a\\nok quit\\t\\x1b[2J.brdb: 58 bricks and 8 standalone entities in ");
    })) << r->out;
    EXPECT_TRUE(std::ranges::none_of(replies_of(r->out), [](const std::string& reply) {
      return reply.starts_with("ok quit");
    })) << r->out;
    EXPECT_EQ(std::ranges::count_if(r->out, [](char c) { return (c < ' ' && c != '\n') || c == '\x7f'; }), 0)
        << r->out;
  }
}

// The keys of a frame that choose a save in the menu load it before that frame is drawn, as the main loop
// does: a script from a file, run in one go, writes the same picture as its lines sent one at a time,
// and the picture is that of the new save.
TEST_F(control_test, a_save_chosen_by_a_frame_is_drawn_by_it_however_the_script_arrives) {
  const std::filesystem::path downloads = std::filesystem::path(file("home")) / "Downloads";
  std::filesystem::create_directories(downloads);
  std::filesystem::copy_file(save_path(), downloads / "good.brdb");
  const std::string script =
      "key down down\nkey down down\nkey enter down\nkey down down\nkey down down\nkey enter down\n"
      "frame\nkey enter up\nkey enter down\nframe\nkey enter up\nscreenshot ";
  const zinta_result at_once = run(script + file("at_once.png") + "\n", {}, script_input::file, false);
  EXPECT_EQ(at_once.status, 0) << at_once.err;
  const zinta_result slowly = run(script + file("slowly.png") + "\n", {}, script_input::slow_pipe, false);
  EXPECT_EQ(slowly.status, 0) << slowly.err;
  EXPECT_NE(slowly.out.find("good.brdb: 58 bricks"), std::string::npos) << slowly.out;
  // The save itself, loaded at start and drawn once with the menu closed.
  run("frame\nscreenshot " + file("direct.png") + "\n", {"--save", (downloads / "good.brdb").string()});

  const std::optional<testing::rgba_image> first = testing::read_png(file("at_once.png"));
  const std::optional<testing::rgba_image> second = testing::read_png(file("slowly.png"));
  const std::optional<testing::rgba_image> direct = testing::read_png(file("direct.png"));
  ASSERT_TRUE(first && second && direct);
  EXPECT_TRUE(first->pixels == second->pixels) << "the script at once and slowly";
  EXPECT_TRUE(first->pixels == direct->pixels) << "the script and the chosen save itself";
  // The second frame's reply follows the report of the load it made.
  const std::size_t reply = at_once.out.find("ok frame 2");
  ASSERT_NE(reply, std::string::npos) << at_once.out;
  EXPECT_LT(at_once.out.find("good.brdb: 58 bricks"), reply) << at_once.out;
}

// One press of a key over the channel: down, then up, so that no key stays held.
std::string press(const std::string& key) { return "key " + key + " down\nkey " + key + " up\n"; }

// From the main page: LOAD, then DOWNLOADS.
std::string open_downloads() {
  return press("down") + press("down") + press("enter") + press("down") + press("down") + press("enter");
}

// A save the renderer refuses after its load was never shown: no report of it is printed. Here the
// commands of its frames (a draw for each of 20,480 plates alone in their cells) pass the allowance of its
// load, which the machine's memory, read as 24 MiB inside the program, makes 12 MiB; the load itself fits.
// Given with --save it is fatal; as the default save it warns and the viewer starts empty with its menu
// open, as for one that fails to load; chosen in the menu, "load failed:" and the menu stays open.
TEST_F(control_test, a_save_refused_after_its_load_is_not_reported) {
  const std::filesystem::path downloads = std::filesystem::path(file("home")) / "Downloads";
  std::filesystem::create_directories(downloads);
  const std::string default_save = (downloads / "brickadia-city-ea2-2881.brdb").string();
  const std::string chosen_save = (downloads / "plates.brdb").string();
  write_save_brdb(scattered_plates(5).files(), default_save);
  const auto on_a_small_machine = [](zinta_run run) {
    run.environment.emplace_back("LD_PRELOAD", MACHINE_MEMORY_SHIM);
    run.environment.emplace_back("ZINTA_TEST_MACHINE_MEMORY", std::to_string(24 << 20));
    // The shim is preloaded before a sanitizer build's runtime.
    run.environment.emplace_back("ASAN_OPTIONS", "verify_asan_link_order=0");
    return run;
  };
  const auto refusal = [](const std::string& save) {
    return "decoding " + save + ": too large to load: the draws of the frames need ";
  };
  const auto one_line = [](const std::string& text) { return std::ranges::count(text, '\n') == 1; };

  const zinta_result as_default =
      run(on_a_small_machine(settings("status\n", {}, script_input::file, false)));
  EXPECT_EQ(as_default.status, 0) << as_default.err;
  EXPECT_TRUE(as_default.err.starts_with("warning: could not load default save " + default_save + ": " +
                                         refusal(default_save)))
      << as_default.err;
  EXPECT_TRUE(one_line(as_default.err)) << as_default.err;
  EXPECT_EQ(as_default.out.find(" bricks and "), std::string::npos) << as_default.out;
  ASSERT_EQ(replies_of(as_default.out).size(), 1u) << as_default.out;
  EXPECT_NE(as_default.out.find(" drawn=0 calls=0 shader=basic menu=open "), std::string::npos);

  const zinta_result given =
      run(on_a_small_machine(settings("status\n", {"--save", default_save}, script_input::file, false)));
  EXPECT_EQ(given.status, 1);
  EXPECT_EQ(given.out.find(" bricks and "), std::string::npos) << given.out;
  EXPECT_TRUE(given.err.starts_with("fatal: " + refusal(default_save))) << given.err;
  EXPECT_TRUE(one_line(given.err)) << given.err;

  std::filesystem::rename(default_save, chosen_save);
  const zinta_result chosen = run(on_a_small_machine(
      settings(open_downloads() + press("enter") + "frame\nstatus\n", {}, script_input::file, false)));
  EXPECT_EQ(chosen.status, 0) << chosen.err;
  EXPECT_TRUE(chosen.err.starts_with("load failed: " + refusal(chosen_save))) << chosen.err;
  EXPECT_TRUE(one_line(chosen.err)) << chosen.err;
  EXPECT_EQ(chosen.out.find(" bricks and "), std::string::npos) << chosen.out;
  const std::vector<std::string> replies = replies_of(chosen.out);
  ASSERT_FALSE(replies.empty());
  EXPECT_NE(replies.back().find(" menu=open "), std::string::npos) << chosen.out;

  // On the machine as it is, the same save is shown and reported.
  const zinta_result shown = run(settings("status\n", {"--save", chosen_save}, script_input::file, false));
  EXPECT_EQ(shown.status, 0) << shown.err;
  EXPECT_NE(shown.out.find("\nplates.brdb: 20480 bricks and 0 standalone entities in "), std::string::npos)
      << shown.out;
}

// Keys after the one that chooses a save act on the page its load leaves shown, whether they come in one
// batch or with frames between: Escape then opens the menu again (not "back" in the browser) and a second
// save is chosen from it. Both load, in order, and the same picture is drawn.
TEST_F(control_test, keys_after_a_chosen_save_act_on_the_page_its_load_shows) {
  const std::filesystem::path downloads = std::filesystem::path(file("home")) / "Downloads";
  std::filesystem::create_directories(downloads);
  std::filesystem::copy_file(save_path(), downloads / "a.brdb");
  write_save_brz(generate_world({.chunks_per_grid = 1, .bricks_per_chunk = 100}).files(),
                 (downloads / "b.brz").string());
  // DOWNLOADS lists a, b and BACK.
  const std::string choose_a = open_downloads() + press("enter");
  const std::string choose_b = press("escape") + open_downloads() + press("down") + press("enter");
  const std::vector<std::pair<std::string, std::string>> scripts = {
      {"one batch", choose_a + choose_b + "frame\nstatus\nscreenshot " + file("batch.png") + "\n"},
      {"frames between",
       choose_a + "frame\n" + choose_b + "frame\nstatus\nscreenshot " + file("framed.png") + "\n"},
  };
  for (const auto& [name, script] : scripts) {
    SCOPED_TRACE(name);
    const zinta_result r = run(script, {}, script_input::file, false);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    const std::vector<std::string> lines = testing::lines_of(r.out);
    const auto report_of = [&](const std::string& save) {
      return std::ranges::find_if(lines,
                                  [&](const std::string& line) { return line.starts_with(save + ": "); });
    };
    ASSERT_NE(report_of("a.brdb"), lines.end()) << r.out;
    ASSERT_NE(report_of("b.brz"), lines.end()) << r.out;
    EXPECT_LT(report_of("a.brdb"), report_of("b.brz")) << r.out;
    const std::vector<std::string> replies = replies_of(r.out);
    ASSERT_GE(replies.size(), 2u);
    EXPECT_NE(replies[replies.size() - 2].find(" menu=closed "), std::string::npos) << r.out;
  }
  const std::optional<testing::rgba_image> batch = testing::read_png(file("batch.png"));
  const std::optional<testing::rgba_image> framed = testing::read_png(file("framed.png"));
  ASSERT_TRUE(batch && framed);
  EXPECT_TRUE(batch->pixels == framed->pixels);
}

// A screenshot never writes over the file of the save shown, whatever path names it; the load chosen in
// the menu makes its save the one shown. Nothing is drawn for a refused screenshot, and any other file,
// existing or not, is written.
TEST_F(control_test, a_screenshot_over_the_shown_save_is_refused) {
  const std::vector<std::uint8_t> save_bytes = testing::file_bytes(save_path());
  std::filesystem::create_symlink(save_path(), file("link.png"));
  std::filesystem::create_hard_link(save_path(), file("hard.png"));
  std::filesystem::create_directory(file("sub"));
  const std::string other_spelling = file("sub") + "/../sample.brdb";
  write_bytes(file("old.png"), text_bytes("an older screenshot"));
  const std::vector<std::string> refused = {save_path(), file("link.png"), file("hard.png"), other_spelling};

  std::string script;
  for (const std::string& path : refused) script += "screenshot " + path + "\n";
  script += "status\nscreenshot " + file("old.png") + "\n";
  const zinta_result commanded = run(script);
  EXPECT_EQ(commanded.status, 0) << commanded.err;
  const std::vector<std::string> replies = replies_of(commanded.out);
  ASSERT_EQ(replies.size(), refused.size() + 2) << commanded.out;
  for (std::size_t i = 0; i < refused.size(); ++i)
    EXPECT_EQ(replies[i], "err screenshot: cannot write " + refused[i] + ": it is the open save");
  EXPECT_TRUE(replies[refused.size()].starts_with("ok status frames=0 ")) << replies[refused.size()];
  EXPECT_EQ(replies.back(), "ok screenshot " + file("old.png"));
  EXPECT_TRUE(testing::read_png(file("old.png")).has_value());

  // On the command line the check comes before the save is loaded or a device made.
  for (const std::string& path : refused) {
    zinta_run command_line;
    command_line.arguments = {"--headless", "--save", save_path(), "--size", "16x16", "--screenshot", path};
    command_line.ends_before_device = true;
    const zinta_result fatal = testing::run_zinta(command_line);
    EXPECT_EQ(fatal.status, 1);
    EXPECT_EQ(fatal.out, "");
    EXPECT_EQ(fatal.err, "fatal: cannot write " + path + ": it is the open save\n");
  }
  EXPECT_EQ(testing::file_bytes(save_path()), save_bytes);
  EXPECT_TRUE(std::filesystem::is_symlink(file("link.png")));

  // A save loaded from the menu is the open one from then on, for the command and the final screenshot.
  const std::filesystem::path downloads = std::filesystem::path(file("home")) / "Downloads";
  std::filesystem::create_directories(downloads);
  const std::string chosen = (downloads / "good.brdb").string();
  std::filesystem::copy_file(save_path(), chosen);
  const zinta_result loaded =
      run("key escape down\nkey down down\nkey down down\nkey enter down\nkey down down\nkey down down\n"
          "key enter down\nkey enter down\nframe\nscreenshot " +
              chosen + "\nscreenshot " + save_path() + "\n",
          {"--screenshot", chosen});
  EXPECT_EQ(loaded.status, 1);
  const std::vector<std::string> loaded_replies = replies_of(loaded.out);
  ASSERT_GE(loaded_replies.size(), 2u) << loaded.out;
  EXPECT_EQ(loaded_replies.end()[-2], "err screenshot: cannot write " + chosen + ": it is the open save");
  EXPECT_EQ(loaded_replies.back(), "ok screenshot " + save_path());
  EXPECT_EQ(loaded.err, "fatal: cannot write " + chosen + ": it is the open save\n");
  EXPECT_TRUE(testing::read_png(save_path()).has_value()) << "no longer the open save";
  EXPECT_EQ(testing::file_bytes(chosen), save_bytes);
}

// SQLite keeps a world's journal, write-ahead log and log index beside the world's file, and beside the
// file a link to it leads to: a screenshot over one of them would lose the world's latest saves. Each is
// refused as the world's own file is, existing or not, in any spelling, through a link or a hard link;
// the worlds read as before. Here one world holds its saves only in its log and is opened through a
// link; the other was left half-written, with a hot journal.
TEST_F(control_test, a_screenshot_over_a_file_sqlite_keeps_beside_the_world_is_refused) {
  std::filesystem::create_directory(file("real"));
  const std::string logged = file("real/wal.brdb"), hot = file("hot.brdb");
  write_world_into_log(save_path(), logged);
  std::filesystem::create_symlink(logged, file("wal.brdb"));
  std::filesystem::copy_file(save_path(), hot);
  interrupt_a_save(hot);
  std::filesystem::create_symlink(logged + "-wal", file("to_log.png"));
  std::filesystem::create_symlink("real/wal.brdb-journal", file("to_absent_journal.png"));
  std::filesystem::create_hard_link(logged + "-wal", file("hard.png"));
  const std::vector<std::pair<std::string, std::vector<std::string>>> worlds = {
      {file("wal.brdb"),
       {logged + "-wal", logged + "-shm", logged + "-journal", file("wal.brdb-wal"),
        file("real") + "/../real/./wal.brdb-wal", file("real") + "/../wal.brdb-shm", file("to_log.png"),
        file("to_absent_journal.png"), file("hard.png")}},
      {hot, {hot + "-journal", hot + "-wal", file("real") + "/../hot.brdb-journal"}},
  };
  const std::string bricks = bricks_of(save_path());
  for (const auto& [world, refused] : worlds) {
    SCOPED_TRACE(world);
    std::string script;
    for (const std::string& path : refused) script += "screenshot " + path + "\n";
    const zinta_result commanded = run(script, {"--save", world}, script_input::file, false);
    EXPECT_EQ(commanded.status, 0) << commanded.err;
    const std::vector<std::string> replies = replies_of(commanded.out);
    ASSERT_EQ(replies.size(), refused.size()) << commanded.out;
    for (std::size_t i = 0; i < refused.size(); ++i)
      EXPECT_EQ(replies[i], "err screenshot: cannot write " + refused[i] + ": it is the open save");
    for (const std::string& path : refused) {
      zinta_run command_line;
      command_line.arguments = {"--headless", "--save", world, "--size", "16x16", "--screenshot", path};
      command_line.ends_before_device = true;
      const zinta_result fatal = testing::run_zinta(command_line);
      EXPECT_EQ(fatal.status, 1);
      EXPECT_EQ(fatal.out, "");
      EXPECT_EQ(fatal.err, "fatal: cannot write " + path + ": it is the open save\n");
    }
    EXPECT_EQ(bricks_of(world), bricks);
  }
  EXPECT_FALSE(std::filesystem::exists(logged + "-journal"));
  EXPECT_TRUE(std::filesystem::is_symlink(file("to_log.png")));
}

// SQLite opens "w.brdb/", "w.brdb/." and "gone/../w.brdb" (with no folder "gone") as w.brdb, and keeps
// its log and log index beside that file: a screenshot over any of them is refused in every such spelling
// of the save, relative or absolute, and the load report names w.brdb.
TEST_F(control_test, a_screenshot_over_the_world_is_refused_however_the_save_is_spelt) {
  const std::string world = file("w.brdb");
  write_world_into_log(save_path(), world);
  const std::string bricks = bricks_of(save_path());
  const std::vector<std::string> refused = {"w.brdb", "./w.brdb", world, "w.brdb-shm", world + "-wal"};
  const std::vector<std::string> spellings = {"w.brdb/",   "w.brdb/.",       "w.brdb//",
                                              "./w.brdb/", "gone/../w.brdb", world + "/"};
  // The command line's check comes before the load, for every spelling.
  for (const std::string& save : spellings) {
    zinta_run command_line;
    command_line.arguments = {"--headless", "--save", save, "--size", "16x16", "--screenshot", "w.brdb"};
    command_line.ends_before_device = true;
    command_line.working_folder = file("");
    const zinta_result fatal = testing::run_zinta(command_line);
    EXPECT_EQ(fatal.status, 1) << save;
    EXPECT_EQ(fatal.err, "fatal: cannot write w.brdb: it is the open save\n") << save;
  }
  for (const std::string& save : {spellings[1], spellings[4], spellings[5]}) {
    SCOPED_TRACE(save);
    std::string script;
    for (const std::string& path : refused) script += "screenshot " + path + "\n";
    zinta_run commanded;
    commanded.arguments = {"--headless", "--control", "--size", "16x16", "--save", save};
    commanded.script = script;
    commanded.working_folder = file("");
    const zinta_result r = testing::run_zinta(commanded);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("\nw.brdb: 58 bricks "), std::string::npos) << r.out;
    const std::vector<std::string> replies = replies_of(r.out);
    ASSERT_EQ(replies.size(), refused.size()) << r.out;
    for (std::size_t i = 0; i < refused.size(); ++i)
      EXPECT_EQ(replies[i], "err screenshot: cannot write " + refused[i] + ": it is the open save");
  }
  EXPECT_EQ(bricks_of(world), bricks);
}

TEST_F(control_test, a_plain_headless_run_draws_one_frame_and_writes_its_screenshot) {
  zinta_run run;
  run.arguments = {"--headless", "--save", save_path(),    "--size",       "96x54",
                   "--shader",   "toon",   "--screenshot", file("one.png")};
  run.validate = true;
  const zinta_result r = testing::run_zinta(run);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.validation, "");
  EXPECT_TRUE(r.out.ends_with("screenshot: " + file("one.png") + "\n")) << r.out;
  const std::optional<testing::rgba_image> shot = testing::read_png(file("one.png"));
  ASSERT_TRUE(shot.has_value());
  EXPECT_EQ(shot->width, 96u);
}

// The screenshot line is escaped as the replies are: a path's line break never prints a line of its own,
// which a script would take for a reply.
TEST_F(control_test, the_screenshot_line_quotes_the_path_escaped) {
  std::filesystem::create_directory(file("shots"));
  const std::string shot = file("shots/a\nok fake.png");
  zinta_run command_line;
  command_line.arguments = {"--headless", "--save", save_path(), "--size", "16x16", "--screenshot", shot};
  command_line.validate = true;
  const zinta_result r = run(command_line);
  EXPECT_EQ(r.status, 0) << r.err;
  const std::vector<std::string> lines = testing::lines_of(r.out);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back(), "screenshot: " + file("shots/a\\nok fake.png"));
  EXPECT_EQ(std::ranges::count(lines, std::string("ok fake.png")), 0) << r.out;
  EXPECT_TRUE(testing::read_png(shot).has_value());
}

// Under a file-size limit smaller than the picture, the write fails with its reason instead of ending the
// program by SIGXFSZ: one fatal line from the command line, an err reply over the control channel, after
// which the session goes on. The old file stays whole and no temporary file is left.
TEST_F(control_test, a_screenshot_past_the_file_size_limit_fails_with_its_reason) {
  const std::string keep = file("keep.png");
  write_bytes(keep, text_bytes("the previous screenshot"));
  const std::string message = "failed writing " + keep + ": File too large";
  zinta_run command_line;
  command_line.arguments = {"--headless", "--save",   save_path(),    "--size", "160x90",
                            "--shader",   "dithered", "--screenshot", keep};
  command_line.file_size_limit = 512;
  command_line.validate = true;
  const zinta_result fatal = run(command_line);
  EXPECT_EQ(fatal.signal, 0);
  EXPECT_EQ(fatal.status, 1);
  EXPECT_EQ(fatal.err, "fatal: " + message + "\n");

  zinta_run commanded = settings("shader dithered\nscreenshot " + keep + "\nstatus\n");
  commanded.file_size_limit = 512;
  const zinta_result r = run(commanded);
  EXPECT_EQ(r.signal, 0);
  EXPECT_EQ(r.status, 0) << r.err;
  const std::vector<std::string> replies = replies_of(r.out);
  ASSERT_EQ(replies.size(), 3u) << r.out;
  EXPECT_EQ(replies[1], "err screenshot: " + message);
  EXPECT_TRUE(replies[2].starts_with("ok status ")) << replies[2];
  EXPECT_EQ(read_bytes(keep), text_bytes("the previous screenshot"));
  EXPECT_EQ(folder_.entries(), (std::vector<std::string>{"keep.png", "sample.brdb"}));
}

// A screenshot that cannot be written names the system's reason, from the command line and over the
// control channel. One into a folder that is not there is refused before the save is loaded.
TEST_F(control_test, a_screenshot_that_cannot_be_written_names_the_reason) {
  const std::string missing = file("missing") + "/a.png";
  const std::string under_a_file = save_path() + "/a.png";
  struct refusal {
    std::string path, message;
    bool before_load;
  };
  const std::vector<refusal> cases = {
      {"/dev/full", "failed writing /dev/full: No space left on device", false},
      {missing, "cannot open " + missing + " for writing: No such file or directory", true},
      {under_a_file, "cannot open " + under_a_file + " for writing: Not a directory", true},
  };
  for (const auto& [path, message, before_load] : cases) {
    zinta_run command_line;
    command_line.arguments = {"--headless", "--save", save_path(), "--size", "16x16", "--screenshot", path};
    command_line.validate = true;
    const zinta_result fatal = testing::run_zinta(command_line);
    EXPECT_EQ(fatal.status, 1);
    EXPECT_EQ(fatal.err, "fatal: " + message + "\n");
    if (before_load) {
      EXPECT_EQ(fatal.out, "") << path;
    }
    EXPECT_EQ(fatal.validation, "");
    EXPECT_EQ(replies_of(run("screenshot " + path + "\n").out),
              std::vector<std::string>{"err screenshot: " + message});
  }
}

// A screenshot this user may not write (another user's file, or a new file in another user's folder) is
// refused as a shell's `>` would refuse it, before the save is loaded or a frame drawn for it, from the
// command line and over the control channel. The runs are made as an ordinary user, whom the permission
// bits bind (they do not bind the superuser).
TEST_F(control_test, a_screenshot_the_user_may_not_write_is_refused_before_the_load) {
  write_bytes(file("theirs.png"), text_bytes("another user's picture"));
  ASSERT_EQ(::chmod(file("theirs.png").c_str(), 0444), 0);
  std::filesystem::create_directory(file("theirs"));
  ASSERT_EQ(::chmod(file("theirs").c_str(), 0555), 0);
  const std::vector<std::string> paths = {file("theirs.png"), file("theirs") + "/new.png"};
  const int status = as_ordinary_user([&] {
    for (const std::string& path : paths) {
      const std::string message = "cannot open " + path + " for writing: Permission denied";
      zinta_run command_line;
      command_line.arguments = {"--headless", "--save", save_path(), "--size", "16x16", "--screenshot", path};
      command_line.ends_before_device = true;
      const zinta_result fatal = testing::run_zinta(command_line);
      if (fatal.status != 1 || !fatal.out.empty() || fatal.err != "fatal: " + message + "\n")
        throw std::runtime_error(path + ": status " + std::to_string(fatal.status) + ", " + fatal.out +
                                 fatal.err);
      const zinta_result channel = testing::run_zinta(settings("screenshot " + path + "\nstatus\n"));
      const std::vector<std::string> replies = replies_of(channel.out);
      if (replies.size() != 2 || replies[0] != "err screenshot: " + message ||
          !replies[1].starts_with("ok status frames=0 ") || !channel.validation.empty())
        throw std::runtime_error(path + ": " + channel.out + channel.err + channel.validation);
    }
    return 0;
  });
  EXPECT_EQ(status, 0);
  const kovel::byte_vector kept = read_bytes(file("theirs.png"));
  EXPECT_EQ(std::string(kept.begin(), kept.end()), "another user's picture");
  EXPECT_FALSE(std::filesystem::exists(file("theirs") + "/new.png"));
}

// A screenshot written in place (its folder takes no new file from this user) over a file another program
// holds locked is waited for a bounded time, then refused with the lock named and the old file kept; the
// channel goes on to answer the next command. The run is made as an ordinary user, whom the folder's
// permissions bind.
TEST_F(control_test, a_screenshot_another_program_holds_locked_is_refused_after_a_wait) {
  std::filesystem::create_directory(file("shots"));
  const std::string path = file("shots") + "/shot.png";
  write_bytes(path, text_bytes("the previous screenshot"));
  ASSERT_EQ(::chmod(path.c_str(), 0666), 0);
  ASSERT_EQ(::chmod(file("shots").c_str(), 0555), 0);
  const int holder = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_EQ(::flock(holder, LOCK_EX), 0);
  const std::string message = "err screenshot: failed writing " + path +
                              ": cannot lock it to write it in place: another program held it locked (flock) "
                              "for 5 s";
  const int status = as_ordinary_user([&] {
    const zinta_result channel = testing::run_zinta(settings("screenshot " + path + "\nstatus\n"));
    const std::vector<std::string> replies = replies_of(channel.out);
    if (replies.size() != 2 || replies[0] != message || !replies[1].starts_with("ok status ") ||
        !channel.validation.empty())
      throw std::runtime_error(channel.out + channel.err + channel.validation);
    return 0;
  });
  ::close(holder);
  ::chmod(file("shots").c_str(), 0755);
  EXPECT_EQ(status, 0);
  const kovel::byte_vector kept = read_bytes(path);
  EXPECT_EQ(std::string(kept.begin(), kept.end()), "the previous screenshot");
}

// A warning or a "load failed:" line that cannot be written (standard error closed, or a full disk) is
// dropped, and the run goes on as it would have: a damaged default save leaves the viewer empty and its
// screenshot is written; the same save chosen in the menu leaves the menu open and the frame answered "ok".
TEST_F(control_test, a_warning_that_cannot_be_written_is_dropped) {
  const std::filesystem::path downloads = std::filesystem::path(file("home")) / "Downloads";
  std::filesystem::create_directories(downloads);
  write_bytes((downloads / "brickadia-city-ea2-2881.brdb").string(), text_bytes("not a database"));
  const std::string choose_first_download = open_downloads() + press("enter") + "frame\nstatus\n";
  for (const bool closed : {true, false}) {
    SCOPED_TRACE(closed ? "standard error closed" : "standard error on a full disk");
    zinta_run shot = settings("", {"--screenshot", file("shot.png")}, script_input::file, false);
    shot.arguments = {"--headless", "--size", "16x16", "--screenshot", file("shot.png")};
    shot.script.reset();
    zinta_run chosen = settings(choose_first_download, {}, script_input::file, false);
    for (zinta_run* settings : {&shot, &chosen}) {
      settings->error_closed = closed;
      if (!closed) settings->error_to = "/dev/full";
    }
    const zinta_result started = run(shot);
    EXPECT_EQ(started.signal, 0);
    EXPECT_EQ(started.status, 0);
    EXPECT_TRUE(started.out.ends_with("screenshot: " + file("shot.png") + "\n")) << started.out;
    EXPECT_TRUE(testing::read_png(file("shot.png")));
    std::filesystem::remove(file("shot.png"));

    const zinta_result failed = run(chosen);
    EXPECT_EQ(failed.signal, 0);
    EXPECT_EQ(failed.status, 0);
    const std::vector<std::string> replies = replies_of(failed.out);
    ASSERT_EQ(replies.size(), 16u) << failed.out;
    EXPECT_EQ(replies[14], "ok frame 1");
    EXPECT_NE(replies[15].find(" menu=open "), std::string::npos) << failed.out;
  }
}

// A home folder whose name holds a line break and an escape sequence: the default save's warning and the
// menu's "load failed:" line each stay one line, escaped as the fatal lines are.
TEST_F(control_test, warnings_quote_paths_escaped) {
  const std::string home = file("ho\nme\x1b[2J");
  std::filesystem::create_directories(std::filesystem::path(home) / "Downloads");
  write_bytes(home + "/Downloads/brickadia-city-ea2-2881.brdb", text_bytes("not a database"));
  zinta_run chosen = settings(open_downloads() + press("enter") + "frame\n", {}, script_input::file, false);
  chosen.environment[0] = {"USERPROFILE", home};
  const zinta_result r = run(chosen);
  EXPECT_EQ(r.status, 0) << r.err;
  const std::string shown = file("ho\\nme\\x1b[2J") + "/Downloads/brickadia-city-ea2-2881.brdb";
  const std::string reason = "reading " + shown + ": sqlite error: file is not a database";
  EXPECT_EQ(r.err, "warning: could not load default save " + shown + ": " + reason +
                       "\nload failed: " + reason + "\n");
}

// Windowed runs: the window system needs a display, and without one the program says so and ends.
TEST_F(control_test, a_window_without_a_display_is_one_fatal_line) {
  zinta_run run;
  run.arguments = {"--save", save_path(), "--frames", "1"};
  run.environment = {{"DISPLAY", std::nullopt}, {"WAYLAND_DISPLAY", std::nullopt}};
  run.ends_before_device = true;
  const zinta_result r = testing::run_zinta(run);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.signal, 0);
  EXPECT_TRUE(r.err.starts_with("fatal: ")) << r.err;
  EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
}

TEST_F(control_test, a_window_draws_its_frames_and_follows_a_resize) {
  const testing::virtual_display display;
  zinta_run run;
  run.arguments = {"--save",   save_path(), "--size",       "200x150",
                   "--frames", "3",         "--screenshot", file("window.png")};
  run.environment = {{"USERPROFILE", file("home")}};
  run.validate = true;
  const zinta_result framed = testing::run_zinta(run);
  EXPECT_EQ(framed.status, 0) << framed.err;
  EXPECT_EQ(framed.validation, "");
  EXPECT_TRUE(framed.out.ends_with("screenshot: " + file("window.png") + "\n")) << framed.out;
  const std::optional<testing::rgba_image> shot = testing::read_png(file("window.png"));
  ASSERT_TRUE(shot.has_value());
  EXPECT_EQ(shot->width, 200u);
  EXPECT_EQ(shot->height, 150u);

  run.arguments = {"--save", save_path(), "--size", "200x150", "--control"};
  run.script = "resize 320 240\nstatus\n";
  const zinta_result resized = testing::run_zinta(run);
  EXPECT_EQ(resized.status, 0) << resized.err;
  EXPECT_EQ(resized.validation, "");
  const std::vector<std::string> replies = replies_of(resized.out);
  ASSERT_EQ(replies.size(), 2u) << resized.out;
  EXPECT_EQ(replies[0], "ok resize 320 240");
  EXPECT_NE(replies[1].find(" render=320x240 scene=320x240 window=320x240 "), std::string::npos)
      << replies[1];
}

// A window the user makes wider than the device's largest image (here by going fullscreen, through the
// menu, on a screen that wide) is drawn at the largest size, each side clamped, and the viewer runs on:
// its frames are drawn without being shown until the window fits again. A size asked for with resize is
// still refused.
TEST_F(control_test, a_window_beyond_the_largest_image_is_drawn_at_the_largest_size) {
  const testing::virtual_display display("20000x300x24");
  zinta_run run;
  run.arguments = {"--save", save_path(), "--control"};
  run.script =
      "resize 20000 300\nkey escape down\nkey down down\nkey enter down\nkey down down\nkey enter down\n"
      "frame\nframe\nstatus\nscreenshot " +
      file("wide.png") + "\nkey enter down\nframe\nframe\nstatus\n";
  run.environment = {{"USERPROFILE", file("home")}};
  run.validate = true;
  const zinta_result r = testing::run_zinta(run);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.validation, "");
  const std::vector<std::string> replies = replies_of(r.out);
  ASSERT_EQ(replies.size(), 14u) << r.out;
  std::smatch found;
  const std::regex refused(
      "err resize: render size 20000x300 exceeds the device's largest image side of ([0-9]+) pixels");
  ASSERT_TRUE(std::regex_match(replies[0], found, refused)) << replies[0];
  const std::uint32_t limit = static_cast<std::uint32_t>(std::stoul(found[1].str()));
  if (limit >= 20000) GTEST_SKIP() << "the device makes images 20000 pixels wide";
  EXPECT_EQ(replies[7], "ok frame 2");
  const std::string clamped = std::to_string(limit) + "x300";
  EXPECT_NE(replies[8].find(" render=" + clamped + " scene=" + clamped + " window=20000x300 "),
            std::string::npos)
      << replies[8];
  const std::optional<testing::rgba_image> wide = testing::read_png(file("wide.png"));
  ASSERT_TRUE(wide.has_value());
  EXPECT_EQ(wide->width, limit);
  EXPECT_EQ(wide->height, 300u);
  // Back in the window it had: shown again, at its size.
  EXPECT_EQ(replies[12], "ok frame 4");
  EXPECT_NE(replies[13].find(" render=1280x720 scene=1280x720 window=1280x720 "), std::string::npos)
      << replies[13];
}

}  // namespace
}  // namespace zinta
