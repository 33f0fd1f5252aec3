/*
 * Lists save folders for the menu's save browser. A source number 0 to 2 selects a top folder
 * under the environment folders and which file extensions count as saves; list_folder reads one
 * folder into the menu's items, folders before saves, each group ordered case-insensitively, and
 * always ends with a BACK item. The title names the source and the path below its top folder.
 */
#include "viewer/menu/save_browser.hpp"

#include <algorithm>
#include <array>
#include <system_error>

#include "save/containers/save_extension.hpp"
#include "viewer/menu/ascii_case.hpp"
#include "viewer/menu/environment_folders.hpp"
#include "viewer/menu/menu_state.hpp"

namespace zinta {
namespace {

constexpr std::array<std::string_view, save_source_count> source_labels = {"PREFAB", "WORLD", "DOWNLOADS"};

// The last component of an entry's path, viewed in place rather than built as a new path.
std::string_view file_name_of(const std::filesystem::path& path) {
  // The view points into the path's own storage and is valid only while that path lives; a path
  // with no separator comes back whole.
  const std::string_view native = path.native();
  const std::size_t slash = native.rfind(std::filesystem::path::preferred_separator);
  return slash == std::string_view::npos ? native : native.substr(slash + 1);
}

}  // namespace

std::string_view save_source_label(std::uint8_t source) {
  // An out-of-range source gives an empty label.
  return source < save_source_count ? source_labels[source] : std::string_view();
}

std::optional<std::filesystem::path> save_source_root(std::uint8_t source) {
  switch (source) {
    case 0: return saved_folder() / "Prefabs";
    case 1: return saved_folder() / "Worlds";
    case 2: return downloads_folder();
    default: return std::nullopt;
  }
}

bool save_source_accepts(std::uint8_t source, std::string_view extension) {
  // Both checks run on every call; the source decides which of them counts.
  const bool prefab = kovel::is_brz_extension(extension);
  const bool world = kovel::is_brdb_extension(extension);
  switch (source) {
    case 0: return prefab;
    case 1: return world;
    case 2: return prefab || world;
    default: return false;
  }
}

std::string browser_title(std::uint8_t source, const std::filesystem::path& root,
                          const std::filesystem::path& current) {
  std::string title;
  // An unknown source leaves the title empty before the path part.
  if (source < save_source_count) title = "ZINTA > LOAD > " + std::string(source_labels[source]);
  const std::filesystem::path below = current.lexically_relative(root);
  // current equal to root gives ".", which adds nothing; root/a/b gives " > a/b" with forward
  // slashes on every platform.
  if (!below.empty() && below != ".") title += " > " + below.generic_string();
  return title;
}

bool browser_order(const menu_item& a, const menu_item& b) {
  const bool a_folder = a.kind == menu_item_kind::folder;
  const bool b_folder = b.kind == menu_item_kind::folder;
  // Any folder sorts before any save.
  if (a_folder != b_folder) return a_folder;
  // Byte by byte after ASCII lowering, compared unsigned so bytes above 127 sort after the
  // letters.
  return std::ranges::lexicographical_compare(a.label, b.label, [](char x, char y) {
    return static_cast<unsigned char>(ascii_lower(x)) < static_cast<unsigned char>(ascii_lower(y));
  });
}

std::string_view file_name_extension(std::string_view file_name) {
  // A dot at position 0, as in ".hidden", starts a name, not an extension; "a.b.c" gives ".c".
  if (file_name == "." || file_name == "..") return {};
  const std::size_t dot = file_name.rfind('.');
  if (dot == std::string_view::npos || dot == 0) return {};
  return file_name.substr(dot);
}

void menu_state::open_browser(std::uint8_t chosen_source) {
  source = chosen_source;
  // An unknown source keeps the previous root.
  if (auto top = save_source_root(chosen_source)) root = std::move(*top);
  folder_stack.clear();
  page = menu_page::browser_page;
  list_folder(root);
}

// One pass over the folder: nothing is allocated per entry beyond the items it keeps.
void menu_state::list_folder(std::filesystem::path folder) {
  items.clear();
  read_error = false;
  load_failed = false;
  current = std::move(folder);

  // A folder denied by permission counts as unreadable too: "no saves" would be untrue.
  std::error_code error;
  // The error_code overloads report failure in error instead of throwing; a failed open or step
  // ends the loop.
  std::filesystem::directory_iterator entry(current, error);
  for (; !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
    std::error_code type_error;  // an entry that cannot be examined is neither a folder nor a file
    const std::filesystem::path& path = entry->path();
    const std::string_view name = file_name_of(path);
    // When the entry cannot be examined this is false and it falls through to the file checks.
    if (entry->is_directory(type_error)) {
      items.push_back(make_menu_item(std::string(name), menu_item_kind::folder, path));
      continue;
    }
    const std::string_view extension = file_name_extension(name);
    // Files of an unaccepted extension are skipped before their type is examined.
    if (!save_source_accepts(source, extension)) continue;
    if (entry->is_regular_file(type_error)) {
      // The label drops the extension, so "house.ext" shows as "house".
      const std::string_view stem = name.substr(0, name.size() - extension.size());
      items.push_back(make_menu_item(std::string(stem), menu_item_kind::save_file, path));
    }
  }
  // Entries read before the error stay listed.
  if (error) read_error = true;

  std::ranges::sort(items, browser_order);
  // Only an empty listing gets the explanatory line; when an error follows some entries, no notice
  // shows.
  if (items.empty())
    items.push_back(make_menu_item(read_error ? "COULD NOT READ SAVE FOLDER" : "NO SAVES FOUND",
                                   menu_item_kind::info_line));
  items.push_back(make_menu_item("BACK", menu_item_kind::go_back));
  // Every listing starts on its first row; back() reselects afterwards when returning from a
  // sub-folder.
  selection = 0;
}

}  // namespace zinta
