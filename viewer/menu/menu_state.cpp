/*
 * Runs the menu as a small state machine: handle_key moves the selection, goes back, or chooses
 * the selected item, and choosing either switches page by rebuilding items or fills a menu_action
 * for the renderer to carry out. Each page switch sets page, rebuilds items, then sets selection,
 * in that order, because rebuilding replaces the list the selection indexes. The speed page and
 * the save browser build their own lists; the other pages come from build_page. Shading mode,
 * speed and display mode arrive as arguments and are only read.
 */
#include "viewer/menu/menu_state.hpp"

#include <algorithm>
#include <array>
#include <iterator>

#include "viewer/menu/menu_layout.hpp"
#include "viewer/menu/save_browser.hpp"

namespace zinta {
namespace {

// Ascending; build_speed_page relies on this order to insert a non-standard current speed in
// place.
constexpr std::array<float, 5> speed_choices = {0.25f, 0.5f, 1.0f, 2.0f, 4.0f};

menu_item page_item(std::string_view label, menu_item_kind kind) {
  return make_menu_item(std::string(label), kind);
}

void add_back_item(std::vector<menu_item>& items) {
  items.push_back(page_item("BACK", menu_item_kind::go_back));
}

// Shows a page other than the speed page and the browser, which build their own items.
void show_page(menu_state& menu, menu_page page) {
  // Page before build_page, which switches on it; selection after, onto the new list's first item.
  menu.page = page;
  menu.build_page();
  menu.selection = 0;
}

// Index within shading_mode_list, the same order build_page lists the shader page in; a mode not
// in the list selects the first item.
std::size_t position_of_mode(shading_mode mode) {
  const auto modes = shading_mode_list();
  const auto found = std::ranges::find(modes, mode);
  return found == modes.end() ? 0 : static_cast<std::size_t>(found - modes.begin());
}

// Exact float match; build_speed_page has always put the current speed in the list, so a speed
// choice is found before the BACK item, whose float_value also defaults to 1.
std::size_t position_of_speed(const std::vector<menu_item>& items, float speed) {
  const auto found =
      std::ranges::find_if(items, [speed](const menu_item& item) { return item.float_value == speed; });
  return found == items.end() ? 0 : static_cast<std::size_t>(found - items.begin());
}

menu_action choose(menu_state& menu, shading_mode current_mode, float current_speed, bool fullscreen) {
  menu_action action;
  // A reference into items: each case reads what it needs from item before anything rebuilds the
  // list.
  const menu_item& item = menu.items[menu.selection];
  switch (item.kind) {
    case menu_item_kind::open_shader_page:
      menu.page = menu_page::shader_page;
      menu.build_page();
      menu.selection = position_of_mode(current_mode);
      break;
    case menu_item_kind::open_settings_page: show_page(menu, menu_page::settings_page); break;
    case menu_item_kind::open_speed_page:
      menu.page = menu_page::speed_page;
      menu.build_speed_page(current_speed);
      menu.selection = position_of_speed(menu.items, current_speed);
      break;
    case menu_item_kind::open_load_page: show_page(menu, menu_page::load_page); break;
    // An item without a source passes 0xFF, which matches no save source.
    case menu_item_kind::open_source: menu.open_browser(item.source.value_or(0xFF)); break;
    case menu_item_kind::folder:
      // Remembers the row entered so back() can reselect it in the parent folder.
      menu.folder_stack.push_back(menu.selection);
      menu.list_folder(item.path);
      break;
    case menu_item_kind::shading_mode_choice:
      action.shading_mode = static_cast<shading_mode>(item.int_value);
      break;
    case menu_item_kind::speed_choice: action.speed = item.float_value; break;
    // Asks for the opposite of the current display mode.
    case menu_item_kind::display_mode: action.fullscreen = !fullscreen; break;
    case menu_item_kind::save_file:
      // Cleared before the renderer tries the load; mark_load_failed sets it again on failure.
      menu.load_failed = false;
      action.load_path = item.path;
      break;
    case menu_item_kind::quit_program:
      action.quit_requested = true;
      menu.is_open = false;
      break;
    case menu_item_kind::go_back: menu.back(); break;
    case menu_item_kind::info_line: break;
  }
  return action;
}

}  // namespace

menu_action menu_state::handle_key(key_code key, shading_mode current_mode, float current_speed,
                                   bool fullscreen) {
  // Closed: only Escape matters, and it opens the menu; no action either way.
  if (!is_open) {
    if (key == keys::escape) open();
    return {};
  }
  const std::size_t count = items.size();
  // Keeps the modulo arithmetic below away from a zero count.
  if (count == 0) return {};
  switch (key) {
    case keys::escape:
    case keys::backspace:
    case keys::left: back(); return {};
    case keys::enter:
    case keys::right:
    case keys::space: return choose(*this, current_mode, current_speed, fullscreen);
    case keys::up:
    case 'w':
      // Adding count - 1 steps up without going below zero: from 0 with 4 items, (0 + 3) % 4 = 3,
      // the last item.
      selection = (selection + count - 1) % count;
      load_failed = false;
      return {};
    case keys::down:
    case 's':
      selection = (selection + 1) % count;
      load_failed = false;
      return {};
    default: return {};
  }
}

void menu_state::open() {
  is_open = true;
  load_failed = false;
  show_page(*this, menu_page::main_page);
}

void menu_state::close() {
  is_open = false;
  // Only the page and selection are reset; items stay until open() rebuilds them.
  page = menu_page::main_page;
  selection = 0;
  load_failed = false;
}

void menu_state::mark_load_failed() { load_failed = true; }

void menu_state::back() {
  switch (page) {
    // Returns at once: closing leaves load_failed as it is.
    case menu_page::main_page: is_open = false; return;
    case menu_page::speed_page: show_page(*this, menu_page::settings_page); break;
    case menu_page::browser_page:
      // Below the source's top folder: go up one level and reselect the folder just left.
      if (current != root) {
        list_folder(current.parent_path());
        if (!folder_stack.empty()) {
          // The min keeps the index valid if the parent now lists fewer entries than when it was
          // entered.
          selection = std::min(folder_stack.back(), items.size() - 1);
          folder_stack.pop_back();
        }
        // list_folder has already cleared load_failed.
        return;
      }
      // At the top folder the history is dropped and the source list shows again.
      folder_stack.clear();
      show_page(*this, menu_page::load_page);
      break;
    default: show_page(*this, menu_page::main_page); break;
  }
  load_failed = false;
}

void menu_state::build_page() {
  items.clear();
  switch (page) {
    case menu_page::main_page:
      items.push_back(page_item("SHADER", menu_item_kind::open_shader_page));
      items.push_back(page_item("SETTINGS", menu_item_kind::open_settings_page));
      items.push_back(page_item("LOAD", menu_item_kind::open_load_page));
      items.push_back(page_item("QUIT", menu_item_kind::quit_program));
      break;
    case menu_page::shader_page:
      // Item order follows shading_mode_list, which position_of_mode depends on.
      for (const shading_mode mode : shading_mode_list()) {
        menu_item choice = page_item(shading_mode_name(mode), menu_item_kind::shading_mode_choice);
        choice.int_value = static_cast<std::int32_t>(mode);
        items.push_back(std::move(choice));
      }
      add_back_item(items);
      break;
    case menu_page::settings_page:
      items.push_back(page_item("SPEED", menu_item_kind::open_speed_page));
      items.push_back(page_item("WINDOWED", menu_item_kind::display_mode));
      add_back_item(items);
      break;
    case menu_page::load_page:
      // One item per source index from 0 to save_source_count - 1.
      for (std::uint8_t each = 0; each < save_source_count; ++each) {
        menu_item choice = page_item(save_source_label(each), menu_item_kind::open_source);
        choice.source = each;
        items.push_back(std::move(choice));
      }
      add_back_item(items);
      break;
    // Left empty: build_speed_page and list_folder fill these pages.
    case menu_page::speed_page:
    case menu_page::browser_page: break;
  }
}

void menu_state::build_speed_page(float current_speed) {
  items.clear();
  // The current speed joins the standard choices in ascending order when it is none of them.
  std::vector<float> speeds(speed_choices.begin(), speed_choices.end());
  // Current speed 3 goes before 4, giving 0.25, 0.5, 1, 2, 3, 4; a speed above 4 finds no larger
  // value and goes last.
  if (std::ranges::find(speeds, current_speed) == speeds.end())
    speeds.insert(std::ranges::find_if(speeds, [current_speed](float s) { return current_speed < s; }),
                  current_speed);
  for (const float speed : speeds) {
    menu_item choice = page_item(speed_label(speed), menu_item_kind::speed_choice);
    choice.float_value = speed;
    items.push_back(std::move(choice));
  }
  add_back_item(items);
}

std::string menu_state::title() const {
  switch (page) {
    case menu_page::shader_page: return "ZINTA > SHADER";
    case menu_page::settings_page: return "ZINTA > SETTINGS";
    case menu_page::speed_page: return "ZINTA > SETTINGS > SPEED";
    case menu_page::load_page: return "ZINTA > LOAD";
    // The source name and the path below its top folder.
    case menu_page::browser_page: return browser_title(source, root, current);
    default: return std::string(main_menu_title);
  }
}

}  // namespace zinta
