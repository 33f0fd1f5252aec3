#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "viewer/menu/menu_item.hpp"
#include "viewer/menu/overlay_batch.hpp"
#include "viewer/menu/shading_mode.hpp"
#include "viewer/window/key_code.hpp"

namespace zinta {

inline constexpr std::string_view main_menu_title = "Zinta (by Burlwood)";

// The keyboard-driven menu drawn over the picture. Key codes go in and menu_actions come out; the
// shading mode, camera speed and display mode stay with the renderer and are passed in on every key press
// and draw. While open, `items` is never empty and `selection` indexes it.
struct menu_state {
  bool is_open = false;
  menu_page page = menu_page::main_page;
  std::size_t selection = 0;
  // The save browser: the source it shows, that source's top folder, the folder listed, and the
  // selection remembered for each folder entered below the top one.
  std::uint8_t source = 0;
  std::filesystem::path root;
  std::filesystem::path current;
  std::vector<std::size_t> folder_stack;
  std::vector<menu_item> items;
  bool read_error = false;   // the last folder listing met an error
  bool load_failed = false;  // the last save chosen here failed to load

  menu_action handle_key(key_code key, shading_mode current_mode, float current_speed, bool fullscreen);

  // Opens on the main page with a fresh item list.
  void open();
  // After a save chosen here has loaded; the items stay until the next opening.
  void close();
  // A save chosen here failed to load: a notice shows under the list until the selection moves.
  void mark_load_failed();
  void back();

  void build_page();
  void build_speed_page(float current_speed);
  std::string title() const;

  // The save browser on a source's top folder (0 prefabs, 1 worlds, 2 downloads).
  void open_browser(std::uint8_t source);
  // Makes `folder` the current one and lists it. Taken by value: callers pass a copy of a path the
  // listing is about to destroy with the old items.
  void list_folder(std::filesystem::path folder);

  // The menu's rectangles for an output of width x height pixels; nothing while closed.
  void draw(overlay_batch& batch, std::uint32_t width, std::uint32_t height, shading_mode current_mode,
            float current_speed, bool fullscreen) const;
};

}  // namespace zinta
