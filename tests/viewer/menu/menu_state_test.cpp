/*
 * Exercises menu_state by sending key codes through handle_key and checking the page, selection,
 * item labels, title and the returned menu_action. Pages are reached by opening the main page with
 * escape or open(), moving with arrows or w/s, and entering an item. The renderer's mode, speed
 * and fullscreen flag are passed in on every key, so a page is built from them each time it opens.
 * A menu_action with no field set means the key asked the renderer for nothing.
 */
#include "viewer/menu/menu_state.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zinta {
namespace {

// Feeds keys with the renderer state fixed: mode, speed and display mode are the renderer's.
struct menu_driver {
  menu_state menu;
  shading_mode mode = shading_mode::basic;
  float speed = 1.0f;
  bool fullscreen = false;

  // Passes the driver's current fields on each call, so changing d.fullscreen between presses
  // changes what the next press asks for.
  menu_action press(key_code key) { return menu.handle_key(key, mode, speed, fullscreen); }
  void press_all(std::initializer_list<key_code> keys) {
    for (const key_code key : keys) press(key);
  }
  std::vector<std::string> labels() const {
    std::vector<std::string> out;
    for (const menu_item& item : menu.items) out.push_back(item.label);
    return out;
  }
};

// Any set field, including quit_requested, makes the action non-empty.
bool is_empty(const menu_action& action) {
  return !action.shading_mode && !action.speed && !action.fullscreen && !action.load_path &&
         !action.quit_requested;
}

TEST(menu_state, escape_opens_and_closes_the_main_page) {
  menu_driver d;
  // While the menu is closed, enter is not acted on and leaves it closed.
  EXPECT_TRUE(is_empty(d.press(keys::enter)));
  EXPECT_FALSE(d.menu.is_open);
  d.press(keys::escape);
  ASSERT_TRUE(d.menu.is_open);
  EXPECT_EQ(d.menu.page, menu_page::main_page);
  EXPECT_EQ(d.labels(), (std::vector<std::string>{"SHADER", "SETTINGS", "LOAD", "QUIT"}));
  EXPECT_EQ(d.menu.title(), "Zinta (by Burlwood)");

  d.press(keys::down);
  d.press(keys::escape);
  EXPECT_FALSE(d.menu.is_open);
  // Closing keeps the selection, but reopening resets it to 0, as the next three checks show.
  EXPECT_EQ(d.menu.selection, 1u);  // closing from the main page keeps the selection
  d.press(keys::escape);
  EXPECT_TRUE(d.menu.is_open);
  EXPECT_EQ(d.menu.selection, 0u);
}

// With four main items, up from 0 wraps to QUIT at 3, and 's' from 3 wraps back to 0.
TEST(menu_state, up_and_down_wrap_around) {
  menu_driver d;
  d.menu.open();
  d.press(keys::up);
  EXPECT_EQ(d.menu.items[d.menu.selection].label, "QUIT");
  d.press('s');
  EXPECT_EQ(d.menu.selection, 0u);
  // 'w' moves up to 3, and down then wraps to 0 again.
  d.press('w');
  d.press(keys::down);
  EXPECT_EQ(d.menu.selection, 0u);

  d.press(keys::enter);  // SHADER
  d.press(keys::up);
  // The shader page starts on basic at 0, so up wraps to BACK at index 5 of its six items.
  EXPECT_EQ(d.menu.items[d.menu.selection].label, "BACK");
}

TEST(menu_state, ignores_keys_it_does_not_use) {
  menu_driver d;
  d.menu.open();
  d.press(keys::down);
  // Only lower-case 'w' and 's' move the selection; 'W', letters such as 'a', 'd' and 'q', digits
  // and other keys leave the page and selection as they were.
  for (key_code key : {keys::tab, keys::insert, keys::del, keys::shift, key_code{'a'}, key_code{'d'},
                       key_code{'q'}, key_code{'W'}, key_code{'1'}, key_code{'='}}) {
    EXPECT_TRUE(is_empty(d.press(key))) << key;
    EXPECT_TRUE(d.menu.is_open);
    EXPECT_EQ(d.menu.page, menu_page::main_page);
    EXPECT_EQ(d.menu.selection, 1u) << key;
  }
}

TEST(menu_state, shader_page_starts_on_the_current_mode) {
  menu_driver d;
  d.mode = shading_mode::toon;
  d.menu.open();
  // Right opens the selected item just as enter does.
  d.press(keys::right);
  EXPECT_EQ(d.menu.title(), "ZINTA > SHADER");
  EXPECT_EQ(d.labels(), (std::vector<std::string>{"basic", "retro", "dithered", "toon", "ssao", "BACK"}));
  // The page opens on the renderer's mode: toon is index 3.
  EXPECT_EQ(d.menu.selection, 3u);

  d.press(keys::down);
  // Space chooses like enter; down moved from toon to ssao at 4.
  const menu_action chosen = d.press(keys::space);
  EXPECT_EQ(chosen.shading_mode, shading_mode::ssao);
  EXPECT_EQ(d.menu.page, menu_page::shader_page);  // the menu stays where it is

  // Backspace returns to the main page with selection 0, SHADER's place there.
  d.press(keys::backspace);
  EXPECT_EQ(d.menu.page, menu_page::main_page);
  EXPECT_EQ(d.menu.selection, 0u);
}

// 3X is not among the standard speeds, so it is inserted between 2X and 4X, giving seven items
// with the current speed selected at 4.
TEST(menu_state, speed_page_lists_an_unusual_speed_in_order) {
  menu_driver d;
  d.speed = 3.0f;
  d.menu.open();
  d.press_all({keys::down, keys::enter});  // SETTINGS
  EXPECT_EQ(d.menu.title(), "ZINTA > SETTINGS");
  d.press(keys::enter);  // SPEED
  EXPECT_EQ(d.menu.title(), "ZINTA > SETTINGS > SPEED");
  EXPECT_EQ(d.labels(), (std::vector<std::string>{"SPEED 0.25X", "SPEED 0.5X", "SPEED 1X", "SPEED 2X",
                                                  "SPEED 3X", "SPEED 4X", "BACK"}));
  EXPECT_EQ(d.menu.selection, 4u);

  d.press(keys::up);
  // Up from 3X selects 2X, and choosing it returns 2.0 while the page stays open.
  EXPECT_EQ(d.press(keys::enter).speed, 2.0f);
  EXPECT_EQ(d.menu.page, menu_page::speed_page);

  // Left goes back one page, to settings, with selection 0, where SPEED sits.
  d.press(keys::left);
  EXPECT_EQ(d.menu.page, menu_page::settings_page);
  EXPECT_EQ(d.menu.selection, 0u);
}

// The standard list is 0.25, 0.5, 1, 2 and 4 plus BACK: 1.5 goes in at index 3 for seven items,
// 0.1 goes first, 4 is already present so six items stay, and 100 lands after 4X at index 5.
TEST(menu_state, speed_page_formats_speeds_in_general_notation) {
  menu_state menu;
  menu.build_speed_page(1.5f);
  EXPECT_EQ(menu.items[3].label, "SPEED 1.5X");
  EXPECT_EQ(menu.items.size(), 7u);
  menu.build_speed_page(0.1f);
  EXPECT_EQ(menu.items[0].label, "SPEED 0.1X");
  menu.build_speed_page(4.0f);
  EXPECT_EQ(menu.items.size(), 6u);
  menu.build_speed_page(100.0f);
  EXPECT_EQ(menu.items[5].label, "SPEED 100X");
}

// Down and enter open SETTINGS; down then selects its second item.
TEST(menu_state, display_mode_asks_for_the_other_state) {
  menu_driver d;
  d.menu.open();
  d.press_all({keys::down, keys::enter, keys::down});
  ASSERT_EQ(d.menu.items[d.menu.selection].kind, menu_item_kind::display_mode);
  // The action asks for the opposite of the fullscreen flag passed in.
  EXPECT_EQ(d.press(keys::enter).fullscreen, true);
  d.fullscreen = true;
  EXPECT_EQ(d.press(keys::enter).fullscreen, false);
}

TEST(menu_state, quit_asks_to_end_and_closes) {
  menu_driver d;
  d.menu.open();
  // Up from 0 wraps to QUIT.
  d.press(keys::up);
  const menu_action action = d.press(keys::enter);
  EXPECT_TRUE(action.quit_requested);
  EXPECT_FALSE(d.menu.is_open);
}

TEST(menu_state, back_items_and_keys_lead_to_the_main_page) {
  menu_driver d;
  d.menu.open();
  // LOAD is the third main item.
  d.press_all({keys::down, keys::down, keys::enter});  // LOAD
  EXPECT_EQ(d.menu.title(), "ZINTA > LOAD");
  EXPECT_EQ(d.labels(), (std::vector<std::string>{"PREFAB", "WORLD", "DOWNLOADS", "BACK"}));
  // Each source row carries its index: PREFAB 0, WORLD 1, DOWNLOADS 2.
  EXPECT_EQ(d.menu.items[2].source, std::uint8_t{2});
  // Up from PREFAB wraps to BACK; choosing it returns to the main page and the menu stays open.
  d.press_all({keys::up, keys::enter});
  EXPECT_EQ(d.menu.page, menu_page::main_page);
  EXPECT_TRUE(d.menu.is_open);
}

TEST(menu_state, load_failed_lasts_until_the_selection_moves) {
  menu_driver d;
  d.menu.open();
  // Opens SETTINGS, whose first item is SPEED.
  d.press_all({keys::down, keys::enter});
  d.menu.mark_load_failed();
  d.press(keys::enter);  // opening a page keeps the notice
  EXPECT_TRUE(d.menu.load_failed);
  d.press(keys::escape);  // back to a rebuilt page clears it
  EXPECT_FALSE(d.menu.load_failed);
  d.menu.mark_load_failed();
  // Any move of the selection clears the notice.
  d.press(keys::down);
  EXPECT_FALSE(d.menu.load_failed);
  d.menu.mark_load_failed();
  // Closing clears the notice and resets the page to main.
  d.menu.close();
  EXPECT_FALSE(d.menu.load_failed);
  EXPECT_FALSE(d.menu.is_open);
  EXPECT_EQ(d.menu.page, menu_page::main_page);
}

}  // namespace
}  // namespace zinta
