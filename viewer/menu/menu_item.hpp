#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include "viewer/menu/shading_mode.hpp"

namespace zinta {

enum class menu_page : std::uint8_t {
  main_page = 0,
  shader_page = 1,
  settings_page = 2,
  speed_page = 3,
  load_page = 4,
  browser_page = 5,
};

// What choosing an item does. The first six lead to another page or folder and show a ">" marker.
enum class menu_item_kind : std::uint8_t {
  open_shader_page = 0,
  open_settings_page = 1,
  open_speed_page = 2,
  open_load_page = 3,
  open_source = 4,  // opens the save browser on the item's source
  folder = 5,       // a sub-folder in the save browser
  shading_mode_choice = 6,
  speed_choice = 7,
  display_mode = 8,  // switches between fullscreen and windowed
  save_file = 9,
  quit_program = 10,
  go_back = 11,
  info_line = 12,  // a dim line that does nothing
};

// One line of a menu page.
struct menu_item {
  std::string label;  // drawn in the bitmap font, so lower case shows as capitals
  menu_item_kind kind = menu_item_kind::info_line;
  std::int32_t int_value = 0;          // the shading mode of a shading_mode_choice
  float float_value = 1.0f;            // the camera speed of a speed_choice
  std::optional<std::uint8_t> source;  // the save source of an open_source item
  std::filesystem::path path;          // the folder or save file of a browser item
};

inline menu_item make_menu_item(std::string label, menu_item_kind kind, std::filesystem::path path = {}) {
  menu_item item;
  item.label = std::move(label);
  item.kind = kind;
  item.path = std::move(path);
  return item;
}

// What one key press asks of the renderer; the menu never changes renderer state itself.
struct menu_action {
  std::optional<zinta::shading_mode> shading_mode;
  std::optional<float> speed;
  std::optional<bool> fullscreen;  // the requested state
  std::optional<std::filesystem::path> load_path;
  bool quit_requested = false;
};

}  // namespace zinta
