// The control commands, their replies and their line handling, against a stand-in for the renderer.
#include "viewer/app/control_channel.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "viewer/app/control_text.hpp"

namespace zinta {
namespace {

using namespace std::string_literals;

// Records what the commands asked for, one line per effect.
class recording_target : public control_target {
 public:
  void request_quit() override { quit = true; }
  bool quit_requested() const override { return quit; }
  void take_screenshot(const std::filesystem::path& path) override {
    if (path.filename().string().starts_with("refused"))
      throw std::runtime_error("cannot open " + path.string() + " for writing");
    if (path.filename().string().starts_with("huge")) throw std::bad_alloc();
    effects.push_back("screenshot " + path.string());
  }
  void resize(std::uint32_t width, std::uint32_t height) override {
    // Widths above 16384 throw, which lets resize 99999 show a renderer refusal coming back as the
    // reply.
    if (width > 16384) throw std::runtime_error("render size too large");
    effects.push_back(fmt::format("resize {} {}", width, height));
  }
  input_state& input() override { return keys; }
  void set_shading_mode(shading_mode mode) override {
    effects.push_back(fmt::format("shader {}", shading_mode_name(mode)));
  }
  float set_speed(float value) override {
    speed = value;
    // float_text is also what the replies use, so effects and replies print speeds the same way.
    effects.push_back("speed " + float_text(value));
    return speed;
  }
  std::uint64_t draw_frames(std::uint32_t count) override {
    // The count runs on from 7 and the new total is returned for the frame reply. A count of 0
    // leaves no effect but still reports the total.
    frames += count;
    if (count > 0) effects.push_back(fmt::format("frames {}", count));
    return frames;
  }
  control_status status() const override {
    control_status status;
    status.frames = frames;
    status.held_keys = keys.held_key_names();
    status.speed = speed;
    // A fixed 1/60 step, which status prints as 0.016666668.
    status.step = 1.0f / 60.0f;
    return status;
  }

  bool quit = false;
  // Starting at 7 makes each frame reply 7 plus the frames drawn by that command.
  std::uint64_t frames = 7;
  float speed = 1.0f;
  input_state keys;
  std::vector<std::string> effects;
};

// What one command line answers and does.
struct command_case {
  std::string line;
  // The empty string also stands for a reply of nullopt, which value_or maps to "".
  std::string reply;  // empty: no reply
  std::vector<std::string> effects;
};

TEST(run_control_command, answers_each_line_as_the_protocol_says) {
  const command_case cases[] = {
      {"", "", {}},
      {"    ", "", {}},
      {"Quit", "err unknown command: Quit", {}},
      // Quoted words and messages come out escaped, whatever their bytes.
      {"\tquit", "err unknown command: \\tquit", {}},
      {"bogus\x1b[31mred\x07", "err unknown command: bogus\\x1b[31mred\\x07", {}},
      {"key \xff down", "err key: unknown key \\xff", {}},
      {"shader to\xc2\x9bon\x7f", "err shader: unknown mode to\\xc2\\x9bon\\x7f", {}},
      {"shader t\xc3\xb8\xc3\xb8n", "err shader: unknown mode t\xc3\xb8\xc3\xb8n", {}},
      {"screenshot ./a\r\x1b.png", "ok screenshot ./a\\r\\x1b.png", {"screenshot ./a\r\x1b.png"}},
      {"screenshot refused\x1b.png", "err screenshot: cannot open refused\\x1b.png for writing", {}},
      {"screenshot  ./a.png ", "ok screenshot ./a.png", {"screenshot ./a.png"}},
      {"screenshot", "err screenshot: expected a path", {}},
      {"screenshot a b", "err screenshot: expected a path", {}},
      // A folder that is not there is refused before the renderer is asked for a picture.
      {"screenshot missing/shot.png",
       "err screenshot: cannot open missing/shot.png for writing: No such file or directory",
       {}},
      {"screenshot ./huge.png", "err screenshot: out of memory", {}},
      // The system would take the path only up to its NUL byte, writing another file.
      {"screenshot victim.brdb\0.png"s,
       "err screenshot: cannot write victim.brdb\\x00.png: the path holds a NUL byte",
       {}},
      {"screenshot sub\0dir/x.png"s,
       "err screenshot: cannot write sub\\x00dir/x.png: the path holds a NUL byte",
       {}},
      {"resize 800 600", "ok resize 800 600", {"resize 800 600"}},
      {"resize 0800 600", "ok resize 800 600", {"resize 800 600"}},
      {"resize 0 600", "err resize: expected two positive integers", {}},
      {"resize 800", "err resize: expected two positive integers", {}},
      {"resize 800 600 1", "err resize: expected two positive integers", {}},
      {"resize 800 -600", "err resize: expected two positive integers", {}},
      {"resize 4294967296 600", "err resize: out of range: 4294967296", {}},
      {"resize 800 99999999999", "err resize: out of range: 99999999999", {}},
      {"resize x 99999999999", "err resize: expected two positive integers", {}},
      {"resize 99999 600", "err resize: render size too large", {}},
      {"key A down", "ok key a down", {}},
      {"key escape up", "ok key escape up", {}},
      {"key f1 down", "err key: unknown key f1", {}},
      {"key f1 push", "err key: unknown key f1", {}},
      {"key a push", "err key: expected down or up", {}},
      {"key a Down", "err key: expected down or up", {}},
      {"key a", "err key: expected NAME down|up", {}},
      {"shader SSAO", "ok shader ssao", {"shader ssao"}},
      {"shader cel", "err shader: unknown mode cel", {}},
      {"shader", "err shader: expected a mode name", {}},
      {"speed 0", "ok speed 0", {"speed 0"}},
      {"speed 400000", "ok speed 4e+05", {"speed 4e+05"}},
      {"speed 0.25", "ok speed 0.25", {"speed 0.25"}},
      {"speed -1", "err speed: expected a non-negative number", {}},
      {"speed inf", "err speed: expected a non-negative number", {}},
      {"speed nan", "err speed: expected a non-negative number", {}},
      {"speed 2x", "err speed: expected a non-negative number", {}},
      {"speed 1e40", "err speed: out of range: 1e40", {}},
      {"speed 1e-50", "err speed: out of range: 1e-50", {}},
      {"speed 1e40x", "err speed: expected a non-negative number", {}},
      {"speed", "err speed: expected a multiplier", {}},
      {"speed 1 2", "err speed: expected a multiplier", {}},
      {"frame", "ok frame 8", {"frames 1"}},
      {"frame 0", "ok frame 7", {}},
      {"frame 3", "ok frame 10", {"frames 3"}},
      {"frame 1 2", "err frame: expected at most a count", {}},
      {"frame x", "err frame: expected a count", {}},
      {"frame -1", "err frame: expected a count", {}},
      {"frame 4294967296", "err frame: out of range: 4294967296", {}},
      {"status now",
       "ok status frames=7 render=0x0 scene=0x0 window=none keys=[] drawn=0 calls=0 shader=basic menu=closed "
       "speed=1 step=0.016666668",
       {}},
  };
  for (const command_case& c : cases) {
    SCOPED_TRACE(c.line);
    recording_target target;
    const std::optional<std::string> reply = run_control_command(target, c.line);
    EXPECT_EQ(reply.value_or(""), c.reply);
    EXPECT_EQ(target.effects, c.effects);
    // No line here, not even the capitalised Quit, may set quit.
    EXPECT_FALSE(target.quit);
  }
}

TEST(run_control_command, quit_ignores_extra_words) {
  recording_target target;
  // Words after quit are ignored, and the reply still comes back.
  EXPECT_EQ(run_control_command(target, "quit now"), "ok quit");
  EXPECT_TRUE(target.quit);
}

TEST(run_control_command, held_keys_stay_held_and_queue_one_press_each) {
  recording_target target;
  // a pressed twice queues two presses while staying one held key; releasing it queues nothing.
  for (const char* line : {"key shift down", "key a down", "key a down", "key escape down", "key a up"})
    run_control_command(target, line);
  // Held names come back sorted and space-separated, and the released a is gone.
  EXPECT_EQ(target.keys.held_key_names(), "escape shift");
  EXPECT_EQ(target.keys.presses, (std::vector<key_code>{keys::shift, 'a', 'a', keys::escape}));
  EXPECT_EQ(run_control_command(target, "status").value().find("keys=[escape shift]") != std::string::npos,
            true);
}

TEST(status_line, lists_every_field_in_order) {
  // drawn_instances above 2^32 checks that the status line does not cut the count to 32 bits.
  const control_status status{.frames = 12,
                              .render_width = 1280,
                              .render_height = 720,
                              .scene_width = 320,
                              .scene_height = 180,
                              .window = framebuffer_extent{1280, 720},
                              .held_keys = "w shift",
                              .drawn_instances = 5000000000,
                              .draw_calls = 21,
                              .shading_mode = shading_mode::retro,
                              .menu_open = true,
                              .speed = 2.5f,
                              .step = 1.0f / 30.0f};
  EXPECT_EQ(
      status_line(status),
      "ok status frames=12 render=1280x720 scene=320x180 window=1280x720 keys=[w shift] drawn=5000000000 "
      "calls=21 shader=retro menu=open speed=2.5 step=0.033333335");
  // A frame whose fill budget left instances out says how many, at the end.
  control_status budgeted = status;
  budgeted.left_out_instances = 7;
  // left= appears only when left_out_instances is set, after step.
  EXPECT_TRUE(status_line(budgeted).ends_with("step=0.033333335 left=7"));
}

TEST(float_text, is_the_shortest_text_that_reads_back) {
  // The cases show the shorter of fixed and exponent text winning, with fixed on a tie. 0.0001
  // becomes 1e-04 (five characters against six), 0.001 stays fixed, and exponents keep at least
  // two digits.
  const std::pair<float, std::string> cases[] = {
      {1.0f, "1"},
      {0.25f, "0.25"},
      {1.0f / 60.0f, "0.016666668"},
      {400000.0f, "4e+05"},
      {0.0f, "0"},
      {100.0f, "100"},
      {123456.0f, "123456"},
      {1e-05f, "1e-05"},
      {0.0001f, "1e-04"},
      {0.001f, "0.001"},
      {3e38f, "3e+38"},
      {16777216.0f, "16777216"},
      {std::numeric_limits<float>::denorm_min(), "1e-45"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(float_text(value), text);
}

TEST(split_words, splits_at_spaces_only) {
  using words = std::vector<std::string_view>;
  // Only spaces split; tabs and carriage returns stay inside the word.
  EXPECT_EQ(split_words(""), words{});
  EXPECT_EQ(split_words("   "), words{});
  EXPECT_EQ(split_words("  a  bc d "), (words{"a", "bc", "d"}));
  EXPECT_EQ(split_words("a\tb\rc"), words{"a\tb\rc"});
}

// The channel with its buffer filled by hand, as a read of standard input would.
struct buffered_channel {
  // Appends to the channel's buffer as a read would, records whether input has ended, and returns
  // what run_buffered_lines printed to standard output.
  std::string run(std::string input, bool closed) {
    channel.buffer += input;
    channel.input_closed = closed;
    ::testing::internal::CaptureStdout();
    channel.run_buffered_lines(target);
    return ::testing::internal::GetCapturedStdout();
  }

  // true enables the channel; the disabled form is tested at the end.
  control_channel channel{true};
  recording_target target;
};

TEST(control_channel, runs_complete_lines_and_keeps_the_rest_for_later) {
  buffered_channel c;
  // CR LF and LF both end a line, and the empty line gets no reply. The unfinished spe waits in
  // the buffer until the next read completes it as speed 2.
  EXPECT_EQ(c.run("frame\r\n\nshader toon\nspe", false), "ok frame 8\nok shader toon\n");
  EXPECT_EQ(c.channel.buffer, "spe");
  EXPECT_EQ(c.run("ed 2\n", false), "ok speed 2\n");
  EXPECT_EQ(c.channel.buffer, "");
  EXPECT_FALSE(c.target.quit);
}

TEST(control_channel, the_end_of_input_runs_the_last_line_then_quits) {
  buffered_channel c;
  // With input closed, the unterminated speed 3 still runs with its carriage return dropped, and
  // the channel quits afterwards. frame 2 from 7 gives 9.
  EXPECT_EQ(c.run("frame 2\nspeed 3\r", true), "ok frame 9\nok speed 3\n");
  EXPECT_TRUE(c.target.quit);
  EXPECT_EQ(c.channel.buffer, "");

  buffered_channel empty;
  // Closing with nothing buffered prints nothing but still quits.
  EXPECT_EQ(empty.run("", true), "");
  EXPECT_TRUE(empty.target.quit);
}

TEST(control_channel, lines_after_quit_never_run) {
  buffered_channel c;
  // Lines after quit stay in the buffer and never run.
  EXPECT_EQ(c.run("quit now\nframe\nstatus\n", false), "ok quit\n");
  EXPECT_EQ(c.target.effects, std::vector<std::string>{});
  EXPECT_EQ(c.channel.buffer, "frame\nstatus\n");
}

// "speed 00...02" of `length` bytes.
std::string speed_command(std::size_t length) { return "speed " + std::string(length - 7, '0') + "2"; }

// The longest line runs; a longer one is answered once, when its end has come, and is never held whole.
TEST(control_channel, a_line_beyond_the_limit_is_dropped_as_it_comes_and_answered_once) {
  // speed_command(n) is n bytes long: 6 for the word and its space, n - 7 zeros, and the 2. So a
  // line of max_line_bytes, 65536, still runs and one byte more is refused.
  const auto speed_line = [](std::size_t length) { return speed_command(length) + "\n"; };
  buffered_channel c;
  EXPECT_EQ(c.run(speed_line(max_line_bytes) + speed_line(max_line_bytes + 1) + "frame\n", false),
            "ok speed 2\nerr line too long: 65537 bytes (the limit is 65536)\nok frame 8\n");

  // 40000 bytes fit under the limit and are held. The next 40000 pass it, so the held bytes are
  // dropped and only a count is carried on.
  EXPECT_EQ(c.run(std::string(40000, 'y'), false), "");
  EXPECT_EQ(c.channel.buffer.size(), 40000u);
  EXPECT_EQ(c.run(std::string(40000, 'y'), false), "");
  EXPECT_EQ(c.channel.buffer, "");
  EXPECT_EQ(c.run(std::string(40000, 'y'), false), "");
  EXPECT_EQ(c.channel.buffer, "");
  // The count takes every byte of the line, its ending (here CR LF) left out.
  EXPECT_EQ(c.run("yy\r\nframe\n", false),
            "err line too long: 120002 bytes (the limit is 65536)\nok frame 9\n");
  EXPECT_FALSE(c.target.quit);

  // At the end of the input the unterminated rest is answered, and the program ends.
  buffered_channel last;
  EXPECT_EQ(last.run(std::string(70000, 'z'), false), "");
  // The 70000 bytes were dropped while arriving, yet closing the input still answers for them once
  // and then quits.
  EXPECT_EQ(last.run("", true), "err line too long: 70000 bytes (the limit is 65536)\n");
  EXPECT_TRUE(last.target.quit);
  EXPECT_EQ(last.channel.buffer, "");
}

// The limit is on the line without its ending, so a CR LF line counts as the LF one, however the reads
// cut it: the carriage return may come later than the line's bytes, and the newline later than it.
TEST(control_channel, a_carriage_return_ending_a_line_never_counts_towards_the_limit) {
  const std::string longest = speed_command(max_line_bytes);
  const std::string too_long = speed_command(max_line_bytes + 1);
  const std::string runs = "ok speed 2\nok frame 8\n";
  const std::string refused = "err line too long: 65537 bytes (the limit is 65536)\nok frame 8\n";
  struct pieces_case {
    std::vector<std::string> reads;  // then "frame\n"
    std::string replies;
  };
  const pieces_case cases[] = {
      {{longest + "\n"}, runs},
      {{longest + "\r\n"}, runs},
      {{longest, "\r\n"}, runs},
      {{longest + "\r", "\n"}, runs},
      {{longest, "\r", "\n"}, runs},
      {{too_long + "\n"}, refused},
      {{too_long + "\r\n"}, refused},
      {{too_long, "\r\n"}, refused},
      {{too_long + "\r", "\n"}, refused},
      {{too_long, "\r", "\n"}, refused},
      // Followed by more than a newline, the carriage return is part of the line.
      {{longest + "\r", "0\n"}, "err line too long: 65538 bytes (the limit is 65536)\nok frame 8\n"},
      {{too_long + "\r", "\r\n"}, "err line too long: 65538 bytes (the limit is 65536)\nok frame 8\n"},
  };
  for (const pieces_case& p : cases) {
    // The pointer difference gives the case's index for the trace message.
    SCOPED_TRACE(::testing::Message() << "case " << &p - cases);
    buffered_channel c;
    std::string replies;
    for (const std::string& read : p.reads) replies += c.run(read, false);
    replies += c.run("frame\n", false);
    EXPECT_EQ(replies, p.replies);
    EXPECT_EQ(c.channel.buffer, "");
    // No overlong state may be left behind to spill into the next line.
    EXPECT_FALSE(c.channel.overlong_line.has_value());
  }

  // At the end of the input a last carriage return ends the line too.
  for (const std::string& last : {longest, too_long}) {
    buffered_channel c;
    // A carriage return at the end of a read may still be followed by a newline, so the line
    // waits.
    EXPECT_EQ(c.run(last + "\r", false), "");
    EXPECT_EQ(c.run("", true),
              last == longest ? "ok speed 2\n" : "err line too long: 65537 bytes (the limit is 65536)\n");
    EXPECT_TRUE(c.target.quit);
  }
}

TEST(control_channel, a_disabled_channel_does_nothing) {
  // Built disabled, poll touches neither the target nor the input: quit stays false and
  // input_closed unset.
  control_channel channel(false);
  recording_target target;
  channel.poll(target, 0);
  EXPECT_FALSE(target.quit);
  EXPECT_FALSE(channel.input_closed);
}

}  // namespace
}  // namespace zinta
