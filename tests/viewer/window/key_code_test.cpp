/*
 * Checks how key codes are named and mapped. key_name covers printable characters and the named
 * keys from 256 up. key_from_name reads names back in any letter case. key_from_glfw maps the GLFW
 * keys the viewer recognises. apply_glfw_key turns press, repeat and release events into queued
 * presses and held keys.
 */
#include "viewer/window/key_code.hpp"
#include "viewer/window/glfw_keys.hpp"

#include <GLFW/glfw3.h>
#include <gtest/gtest.h>

#include <vector>

namespace zinta {
namespace {

// Each printable character from 33 to 126 is its own name, and 32 is named "space". The table keys
// run from 256 to 268. The codes 0, 31, 127, 255 and 269 fall outside both ranges and are unknown.
TEST(key_name, names_characters_and_table_keys) {
  // clang-format off
  const std::pair<key_code, std::string> rows[] = {
      {32, "space"},   {97, "a"},      {61, "="},      {33, "!"},     {126, "~"},     {256, "escape"},
      {257, "enter"},  {258, "tab"},   {259, "backspace"}, {260, "insert"}, {261, "delete"}, {262, "right"},
      {263, "left"},   {264, "down"},  {265, "up"},    {266, "shift"}, {267, "ctrl"},  {268, "alt"},
      {0, "unknown"},  {127, "unknown"}, {255, "unknown"}, {269, "unknown"}, {31, "unknown"},
  };
  // clang-format on
  for (const auto& [code, name] : rows) EXPECT_EQ(key_name(code), name) << code;
}

// Only an exact name matches, apart from letter case. Abbreviations, trailing spaces, empty text,
// control characters and keys the viewer lacks all give nothing. "A" reads as 97, the lower-case
// key.
TEST(key_from_name, reads_names_in_any_letter_case) {
  // clang-format off
  const std::pair<std::string, std::optional<key_code>> rows[] = {
      {"A", 97},           {"a", 97},         {"escape", 256},   {"ESCAPE", 256}, {"Escape", 256},
      {"space", 32},       {"=", 61},         {"~", 126},        {"ctrl", 267},   {"delete", 261},
      {"", std::nullopt},  {" ", std::nullopt}, {"esc", std::nullopt}, {"f1", std::nullopt},
      {"kp0", std::nullopt}, {"escape ", std::nullopt}, {"\x7f", std::nullopt}, {"ab", std::nullopt},
  };
  // clang-format on
  for (const auto& [name, code] : rows) EXPECT_EQ(key_from_name(name), code) << '"' << name << '"';
}

TEST(key_from_name, every_name_reads_back_as_its_code) {
  // Codes 1 to 299 cover every character and every table key, with room past the last one at 268.
  for (key_code code = 1; code < 300; ++code) {
    const std::string name = key_name(code);
    if (name == "unknown") continue;
    // Upper-case letters are never produced as codes; their names read as the lower-case key.
    const key_code expected = code >= 'A' && code <= 'Z' ? static_cast<key_code>(code - 'A' + 'a') : code;
    // For example, code 65 is named "A", and that name reads back as 97.
    EXPECT_EQ(key_from_name(name), expected) << name;
  }
}

// GLFW letters map to lower-case characters, so GLFW_KEY_A gives 97. Only the left-hand shift,
// control and alt map to the viewer's single modifier keys.
TEST(key_from_glfw, maps_characters_editing_keys_and_left_modifiers) {
  // clang-format off
  const std::pair<int, key_code> rows[] = {
      {GLFW_KEY_SPACE, 32},         {GLFW_KEY_APOSTROPHE, 39},  {GLFW_KEY_0, 48},
      {GLFW_KEY_A, 97},             {GLFW_KEY_Z, 122},          {GLFW_KEY_GRAVE_ACCENT, 96},
      {GLFW_KEY_LEFT_BRACKET, 91},  {GLFW_KEY_EQUAL, 61},       {GLFW_KEY_ESCAPE, keys::escape},
      {GLFW_KEY_ENTER, keys::enter}, {GLFW_KEY_DELETE, keys::del}, {GLFW_KEY_UP, keys::up},
      {GLFW_KEY_LEFT_SHIFT, keys::shift}, {GLFW_KEY_LEFT_CONTROL, keys::ctrl}, {GLFW_KEY_LEFT_ALT, keys::alt},
      // No keys: right-hand modifiers, super, keypad, function and lock keys, unknown.
      {GLFW_KEY_RIGHT_SHIFT, 0},    {GLFW_KEY_RIGHT_CONTROL, 0}, {GLFW_KEY_RIGHT_ALT, 0},
      {GLFW_KEY_LEFT_SUPER, 0},     {GLFW_KEY_MENU, 0},         {GLFW_KEY_KP_0, 0},
      {GLFW_KEY_KP_ENTER, 0},       {GLFW_KEY_F1, 0},           {GLFW_KEY_PAGE_UP, 0},
      {GLFW_KEY_HOME, 0},           {GLFW_KEY_CAPS_LOCK, 0},    {GLFW_KEY_WORLD_1, 0},
      {GLFW_KEY_UNKNOWN, 0},
  };
  // clang-format on
  for (const auto& [glfw_key, code] : rows) EXPECT_EQ(key_from_glfw(glfw_key), code) << glfw_key;
}

// Feeds GLFW key events to a fresh input_state and returns the presses that were queued.
std::vector<key_code> presses_after(std::initializer_list<std::pair<int, int>> events) {
  input_state input;
  for (const auto& [key, action] : events) apply_glfw_key(input, key, action);
  return input.take_presses();
}

// A repeat adds a press only for up and down. Escape, left and 'w' queue once however often they
// repeat.
TEST(apply_glfw_key, repeats_count_only_for_up_and_down) {
  EXPECT_EQ(
      presses_after(
          {{GLFW_KEY_ESCAPE, GLFW_PRESS}, {GLFW_KEY_ESCAPE, GLFW_REPEAT}, {GLFW_KEY_ESCAPE, GLFW_REPEAT}}),
      (std::vector<key_code>{keys::escape}));
  EXPECT_EQ(presses_after(
                {{GLFW_KEY_DOWN, GLFW_PRESS}, {GLFW_KEY_DOWN, GLFW_REPEAT}, {GLFW_KEY_DOWN, GLFW_REPEAT}}),
            (std::vector<key_code>{keys::down, keys::down, keys::down}));
  EXPECT_EQ(presses_after({{GLFW_KEY_UP, GLFW_PRESS}, {GLFW_KEY_UP, GLFW_REPEAT}}),
            (std::vector<key_code>{keys::up, keys::up}));
  EXPECT_EQ(presses_after({{GLFW_KEY_LEFT, GLFW_PRESS}, {GLFW_KEY_LEFT, GLFW_REPEAT}}),
            (std::vector<key_code>{keys::left}));
  EXPECT_EQ(presses_after({{GLFW_KEY_W, GLFW_PRESS}, {GLFW_KEY_W, GLFW_REPEAT}}),
            (std::vector<key_code>{'w'}));
}

// Press and release change the held set. A release leaves the press already queued for that key in
// place.
TEST(apply_glfw_key, press_and_release_track_held_keys) {
  input_state input;
  apply_glfw_key(input, GLFW_KEY_A, GLFW_PRESS);
  apply_glfw_key(input, GLFW_KEY_LEFT_SHIFT, GLFW_PRESS);
  apply_glfw_key(input, GLFW_KEY_RIGHT_SHIFT, GLFW_PRESS);  // no key: changes nothing
  EXPECT_EQ(input.held, (std::set<key_code>{'a', keys::shift}));
  apply_glfw_key(input, GLFW_KEY_A, GLFW_RELEASE);
  EXPECT_EQ(input.held, (std::set<key_code>{keys::shift}));
  EXPECT_EQ(input.take_presses(), (std::vector<key_code>{'a', keys::shift}));
}

}  // namespace
}  // namespace zinta
