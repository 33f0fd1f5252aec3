/*
 * Tests input_state and mouse_tracker with hand-written event sequences. Key presses queue in
 * order up to a bound, held keys form a set, and mouse movement and scrolling add up until they
 * are taken.
 */
#include "viewer/window/input_state.hpp"
#include "viewer/window/mouse_input.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace zinta {
namespace {

TEST(input_state, keeps_64_presses_in_order_and_drops_the_rest) {
  input_state input;
  std::vector<key_code> expected;
  // Sends 65 presses with codes 33 to 97. The 65th is missing from the queue, though its key still
  // counts as held.
  for (key_code i = 0; i < 65; ++i) {
    const key_code code = static_cast<key_code>(33 + i);
    input.key_down(code);
    if (i < 64) expected.push_back(code);
  }
  EXPECT_EQ(input.take_presses(), expected);
  EXPECT_TRUE(input.held.contains(33 + 64));  // the dropped press's key is still held
  EXPECT_TRUE(input.take_presses().empty());
  // Once take_presses has emptied the queue, new presses are accepted again.
  input.key_down('w');
  EXPECT_EQ(input.take_presses(), (std::vector<key_code>{'w'}));
}

TEST(input_state, held_keys_repeat_presses_and_release_leaves_the_queue) {
  input_state input;
  input.key_down('w');
  input.key_down('w');
  input.key_up('w');
  EXPECT_TRUE(input.held.empty());
  EXPECT_EQ(input.take_presses(), (std::vector<key_code>{'w', 'w'}));
}

TEST(input_state, no_key_and_unheld_releases_change_nothing) {
  input_state input;
  input.key_down('q');
  input.key_down(keys::none);
  input.key_up('x');
  EXPECT_EQ(input.held, (std::set<key_code>{'q'}));
  EXPECT_EQ(input.presses, (std::vector<key_code>{'q'}));
}

TEST(input_state, names_held_keys_in_code_order) {
  input_state input;
  EXPECT_EQ(input.held_key_names(), "");
  input.key_down(keys::shift);
  input.key_down('w');
  // Names come in code order: 'w' (119) comes before shift (266), and space (32) comes before
  // both.
  EXPECT_EQ(input.held_key_names(), "w shift");
  input.key_down(keys::space);
  EXPECT_EQ(input.held_key_names(), "space w shift");
}

TEST(mouse_tracker, first_cursor_event_only_records_the_position) {
  mouse_tracker mouse;
  mouse.button_changed(1, true);
  mouse.cursor_moved(100, 50);
  EXPECT_EQ(mouse.take(), mouse_input{});
  mouse.cursor_moved(110, 50);
  // The first move set no delta even with button 1 held. This second move, 110 minus 100, gives
  // the 10 in the second field.
  EXPECT_EQ(mouse.take(), (mouse_input{{}, {10, 0}, 0}));
}

TEST(mouse_tracker, drags_follow_held_buttons) {
  mouse_tracker mouse;
  mouse.cursor_moved(0, 0);
  mouse.cursor_moved(5, 5);  // no button: moves the cursor only
  mouse.button_changed(0, true);
  mouse.cursor_moved(8, 1);
  mouse.button_changed(1, true);
  mouse.cursor_moved(10, 2);
  mouse.button_changed(0, false);
  mouse.button_changed(2, true);  // other buttons are ignored
  mouse.cursor_moved(11, 2);
  mouse.scrolled(1.5);
  mouse.scrolled(-0.5);
  // Button 0 was held for (5,5) to (8,1) and (8,1) to (10,2), a sum of (5,-3). Button 1 was held
  // for (8,1) to (10,2) and (10,2) to (11,2), a sum of (3,1). The scrolls add to 1.0.
  EXPECT_EQ(mouse.take(), (mouse_input{{5, -3}, {3, 1}, 1.0f}));
  // take leaves the tracker with nothing pending.
  EXPECT_EQ(mouse.take(), mouse_input{});
}

}  // namespace
}  // namespace zinta
